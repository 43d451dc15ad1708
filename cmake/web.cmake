# The game for a web page (Emscripten): site/ holds our page, quarnel.js, quarnel.wasm and
# quarnel.data (the game's files, which the page loads into its file system before it starts).
# The same quarnel.js runs in node, on the files it packs and a script (tests/web/run_node.js).
set(QUARNEL_WEB_ASSETS "" CACHE PATH
    "The rendered assets folder to pack: pictures, sounds and fonts (a native build tree's assets/)")
if(NOT IS_DIRECTORY "${QUARNEL_WEB_ASSETS}/images")
  message(FATAL_ERROR "QUARNEL_WEB_ASSETS: no rendered assets at '${QUARNEL_WEB_ASSETS}' (build a native tree first)")
endif()
set(WEB_SITE ${CMAKE_BINARY_DIR}/site)
set(WEB_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/web)

# The game's files at the places the binary looks for them beside itself (/).
# (SHELL: keeps each flag with its value, which CMake would otherwise fold as a repeated flag.)
set(packed "SHELL:--preload-file ${QUARNEL_WEB_ASSETS}@/assets" "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content")
file(GLOB_RECURSE packed_files CONFIGURE_DEPENDS ${QUARNEL_WEB_ASSETS}/* ${CMAKE_SOURCE_DIR}/content/*)

set_target_properties(quarnel PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${WEB_SITE}
                      LINK_DEPENDS "${WEB_SOURCES}/documents.js;${packed_files}")
target_link_options(quarnel PRIVATE
  -sMODULARIZE=1 -sEXPORT_NAME=createQuarnel
  -sALLOW_MEMORY_GROWTH=1
  -sEXIT_RUNTIME=1
  -sEXPORTED_RUNTIME_METHODS=FS
  # SDL's audio resumes the browser's audio on the first touch or key through these (read from a
  # file: their names start with a $, which the shell would take).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${WEB_SOURCES}/library_functions.json
  -lidbfs.js
  --pre-js ${WEB_SOURCES}/documents.js
  ${packed})

# Our own page (emscripten's generated one crashes its compiler above -O0).
configure_file(${WEB_SOURCES}/index.html ${WEB_SITE}/index.html COPYONLY)
