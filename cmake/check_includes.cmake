# Fails when an include of the game runs against the layers, lowest first:
#   core, the context (game.h), rules, shell, interface, then the
#   peers of layer 6 in their own order (bar, roll, pages, stage, escape,
#   actions: a peer includes only the peers before it, but for the listed
#   exceptions), then app, the assembly. A subsystem's state.h is included by game.h and
#   its own folder only, and includes only core and its own folder; so does its
#   state.cpp, which is compiled into the context.
# Run as: cmake -DSOURCE_DIR=<src> -DSTAMP=<file> -P check_includes.cmake
cmake_policy(SET CMP0057 NEW)
set(layer_core 1)
set(layer_context 2)
set(layer_rules 3)
set(layer_shell 4)
set(layer_interface 5)
set(layer_bar 6)
set(layer_stage 6)
set(layer_roll 6)
set(layer_actions 6)
set(layer_pages 6)
set(layer_escape 6)
set(layer_app 7)
set(peer_order bar roll pages stage escape actions)

# The includes that still run backwards among the peers: "<file>|<include>", each with its reason.
set(peer_exceptions
  # The bar reads the figure that is selected: whom its row and relation panel are for, and what he holds.
  "game/bar/action_bar.cpp|game/stage/char_figure.h"
  "game/bar/bar_buttons.cpp|game/stage/char_figure.h"
  # The roll panel shows the roller's head and follows his figure; a roll's situation names the
  # selected figure and the gang table's (number, side, gang).
  "game/roll/roll_panel.cpp|game/stage/char_figure.h"
  "game/roll/panel_situation.cpp|game/stage/char_figure.h"
  # The boxing bet and the shop read the number of the player's or the selected figure.
  "game/pages/boxing_bet_page.cpp|game/stage/char_figure.h"
  "game/pages/shop_lists.cpp|game/stage/char_figure.h"
  # The back key presses the left walk arrow.
  "game/pages/pages_load.cpp|game/stage/walk_arrow.h"
  # The row rules read the figure whose row they show, and hide the walk arrows when time is up.
  "game/bar/row_rules.cpp|game/stage/char_figure.h"
  "game/bar/row_rules.cpp|game/stage/walk_arrow.h"
  # The prisoner pages select and describe the figure that was tapped.
  "game/pages/menu_prisoner_page.cpp|game/stage/char_figure.h"
  "game/pages/prisoner_info_page.cpp|game/stage/char_figure.h"
  "game/pages/char_page.cpp|game/stage/char_figure.h")

# The unit of a path under src/: platform, main, context, state:<folder> or a folder.
function(unit_of path out)
  if(path MATCHES "^platform/")
    set(${out} platform PARENT_SCOPE)
  elseif(path STREQUAL "main.cpp")
    set(${out} main PARENT_SCOPE)
  elseif(path MATCHES "^game/(game\\.h|game\\.cpp)$")
    set(${out} context PARENT_SCOPE)
  elseif(path MATCHES "^game/([^/]+)/state\\.(h|cpp)$")
    set(${out} "state:${CMAKE_MATCH_1}" PARENT_SCOPE)
  elseif(path MATCHES "^game/([^/]+)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} unknown PARENT_SCOPE)
  endif()
endfunction()

# Empty when allowed, else the reason.
function(refusal from to out)
  set(reason "")
  if(from STREQUAL "platform")
    set(reason "the platform includes nothing of the game")
  elseif(from STREQUAL "main")
    if(NOT to STREQUAL "app")
      set(reason "main.cpp includes only game/app/")
    endif()
  elseif(to MATCHES "^state:(.*)$")
    set(owner "${CMAKE_MATCH_1}")
    if(NOT from STREQUAL "context" AND NOT from STREQUAL owner AND NOT from STREQUAL "state:${owner}")
      set(reason "a state header is included by game.h only; read the state through Game&")
    endif()
  elseif(from MATCHES "^state:(.*)$")
    if(NOT to STREQUAL "core" AND NOT to STREQUAL "${CMAKE_MATCH_1}")
      set(reason "a folder's state (state.h, state.cpp) includes only core and its own folder")
    endif()
  elseif(NOT DEFINED layer_${to} OR NOT DEFINED layer_${from})
    set(reason "folder not in the layer table of cmake/check_includes.cmake")
  elseif(NOT from STREQUAL to AND layer_${to} GREATER layer_${from})
    set(reason "${from} may not include ${to}")
  elseif(NOT from STREQUAL to AND from IN_LIST peer_order AND to IN_LIST peer_order)
    list(FIND peer_order "${from}" from_rank)
    list(FIND peer_order "${to}" to_rank)
    if(to_rank GREATER from_rank)
      string(REPLACE ";" " < " order "${peer_order}")
      set(reason "${from} comes before ${to} among the peers (${order}) and may not include it")
    endif()
  elseif(from STREQUAL "context" AND NOT to STREQUAL "core" AND NOT to STREQUAL "context")
    set(reason "game.h includes core and the state headers only")
  endif()
  set(${out} "${reason}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(faults "")
set(used_exceptions "")
foreach(source IN LISTS sources)
  unit_of("${source}" from)
  file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]game/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*$" "\\1" target "${line}")
    unit_of("${target}" to)
    refusal("${from}" "${to}" reason)
    if(reason AND "${source}|${target}" IN_LIST peer_exceptions)
      list(APPEND used_exceptions "${source}|${target}")
    elseif(reason)
      string(APPEND faults "src/${source}: includes ${target}: ${reason}\n")
    endif()
  endforeach()
endforeach()

# An exception the code no longer needs goes from the list.
foreach(exception IN LISTS peer_exceptions)
  if(NOT exception IN_LIST used_exceptions)
    string(APPEND faults "${exception}: listed as an exception but no longer included backwards\n")
  endif()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes against the layers:\n${faults}")
endif()
file(TOUCH "${STAMP}")
