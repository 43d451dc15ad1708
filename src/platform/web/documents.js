// The documents folder in the browser's IndexedDB (Emscripten's IDBFS). A page that sets
// Module.documentsDir has the folder loaded from it before the game starts, and handed back to it
// on every write (persistDocuments). Module.onStorageProblem(message) tells the page of a failure.
Module['preRun'] = [].concat(Module['preRun'] || []);
Module['preRun'].push(function () {
  var dir = Module['documentsDir'];
  if (!dir) return;
  var state = (Module['documents'] = { dir: dir, refused: false, failed: false, busy: false, again: false, saved: 0 });
  var tell = function (message) {
    if (Module['onStorageProblem']) Module['onStorageProblem'](message);
  };
  FS.mkdir(dir);
  if (typeof indexedDB === 'undefined') {
    state.refused = true;
    tell('This browser keeps no storage: progress is lost when the page closes.');
    return;
  }
  FS.mount(IDBFS, {}, dir);
  addRunDependency('documents');
  FS.syncfs(true, function (error) {
    if (error) {
      state.refused = true;
      tell('The browser refused its storage: progress is lost when the page closes.');
    }
    removeRunDependency('documents');
  });
  // One hand-over at a time; a write during one is handed over right after it.
  state.save = function () {
    if (state.busy) {
      state.again = true;
      return;
    }
    state.busy = true;
    FS.syncfs(false, function (error) {
      state.busy = false;
      state.failed = !!error;
      if (error) tell('The game could not be saved: the browser\'s storage is full or refused.');
      else state.saved++;
      if (state.again) {
        state.again = false;
        state.save();
      }
    });
  };
});

// 0: handed over (or not a persistent folder); 1: the browser refused its storage; 2: the last
// hand-over failed, this one is tried all the same.
Module['persistDocuments'] = function (dir) {
  var state = Module['documents'];
  if (!state || dir.replace(/\/+$/, '') !== state.dir) return 0;
  if (state.refused) return 1;
  var lastFailed = state.failed;
  state.save();
  return lastFailed ? 2 : 0;
};
