/*
 * Brings the game up in two stages that share one Game object: startUp prepares layout, sound and
 * frame, then the scene manager gets a load and an entry callback and opens the scene. The load
 * goes from language and random seed through texts and rule tables to bars and hooks, and only
 * then starts play. Later steps use what earlier ones left in Game, so the order of calls matters.
 */
#include "game/app/scene.h"

#include <ctime>

#include "game/bar/bottom_bar.h"
#include "game/actions/commands/all_commands.h"
#include "game/actions/commands/escape_start.h"
#include "game/actions/commands/tunnel_digging.h"
#include "game/actions/random_event.h"
#include "game/actions/roll_resolution.h"
#include "game/actions/roll_tutorial.h"
#include "game/app/frame_loop.h"
#include "game/core/scene_ids.h"
#include "game/interface/top_relation_panel.h"
#include "game/stage/tutorial.h"
#include "game/game.h"
#include "game/interface/top_bar.h"
#include "game/pages/pages_load.h"
#include "game/escape/escape_map.h"
#include "game/stage/relation_change.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "game/rules/tables/texts.h"
#include "game/roll/roll_hooks.h"
#include "game/shell/borders.h"
#include "game/shell/history.h"
#include "game/shell/layout.h"
#include "game/shell/settings.h"
#include "game/shell/sounds.h"
#include "game/stage/arrival_rules.h"
#include "game/stage/change_scene.h"
#include "game/stage/clock.h"
#include "game/stage/crowd_frame.h"
#include "game/stage/figure_kit.h"
#include "game/stage/game_start.h"
#include "game/interface/head_photo.h"
#include "game/stage/main_menu.h"
#include "game/stage/schedule.h"
#include "game/stage/screen_effect.h"
#include "game/stage/locations/execution_room.h"
#include "platform/runtime.h"

namespace game {

namespace {

// A seed option makes the draws repeatable; without one the clock's whole seconds serve, so two
// loads in the same second start alike. The first two draws are thrown away.
void seedRandom(Game& game) {
    game.random.seed(game.options.seed.value_or(static_cast<std::uint64_t>(std::time(nullptr))));
    game.random.random();
    game.random.random();
}

}  // namespace

void startUp(Game& game) {
    const auto area = game.runtime.contentArea();
    // The layout has to exist before the load, as createBtmNavGrp places the bar by its
    // layoutHeight.
    game.layout = makeLayout(area.width, area.height);
    game.audio.reserveChannels(kLastMusicChannel);
    loadSounds(game);
    createTabletFrame(game);
    bringBordersToFront(game);
}

void loadGameScene(Game& game) {
    createTallScreenBorders(game);
    game.language = readLanguage(game);
    // Comes before the table builders, which are handed this generator; a draw added in between
    // shifts what a given seed yields.
    seedRandom(game);
    // Needs the language read above, and settles the wrap mode: Chinese text breaks between
    // characters, other text between words.
    game.texts = Texts::load(game.options.dataDir / "content", game.language);
    game.textMode = game.texts.chinese() ? WrapMode::characters : WrapMode::words;
    shuffleVoiceClips(game);
    game.root = std::make_shared<platform::Group>();
    loadHistory(game);
    loadMusicSetting(game);
    applySoundSettings(game);
    buildRuleTables(game.table, game.texts, game.random);
    loadRoster(game);
    buildItemTables(game.table, game.texts, game.random);
    setTutorialHooks(game);
    setCrowdHooks(game);
    createScreenEffectGrp(game);
    createTopNavGrp(game);
    createBtmNavGrp(game);
    createTopRelationGrp(game);
    setFigureKitHooks(game);
    setArrivalRulesHook(game);
    loadPages(game);
    setMainMenuHooks(game);
    setRollHooks(game);
    setRollResolutionHooks(game);
    setRollTutorialHooks(game);
    loadCommandTable(game);
    setClockHooks(game);
    setRelationHooks(game);
    setChangeSceneHooks(game);
    setExecutionRoomHooks(game);
    loadEscape(game);
    setRandomEventHooks(game);
    setTunnelDiggingHooks(game);
    game.currentLocationArray = areaScenes(scenes::kOutdoorPrefix);
    // Play starts only after the hooks above are installed, and the frame listener comes last, so
    // no frame duty runs on a half-built scene.
    startGame(game, true, {}, true);
    attachBackKey(game);
    startFrameLoop(game);
}

std::shared_ptr<platform::Group> enterGameScene(Game& game) {
    bringBordersToFront(game);
    return game.root;
}

void openGame(Game& game, platform::Scenes& scenes) {
    startUp(game);
    // Both callbacks hold the game by reference, so it must outlive their use by the scene
    // manager.
    scenes.add(kGameSceneName,
               {.load = [&game] { loadGameScene(game); }, .entry = [&game] { return enterGameScene(game); }});
    scenes.open(kGameSceneName);
}

}  // namespace game
