# Fails when an include of the game runs against the layers, lowest first:
#   core, the context (game.h), rules, shell, interface, the figure
#   (the stage's typed nodes that every peer reads), then the peers of layer 7
#   in their own order (bar, roll, pages, stage, escape, actions: a peer
#   includes only the peers before it, but for the listed exceptions), then app,
#   the assembly. A file in a sub-folder (rules/logic/, stage/locations/) is of
#   its top folder. A subsystem's state.h is included by game.h and its own folder
#   only, and includes only core, its own folder and the figure's handles; so
#   does its state.cpp, which is compiled into the context.
# Run as: cmake -DSOURCE_DIR=<src> -DSTAMP=<file> -P check_includes.cmake
cmake_policy(SET CMP0057 NEW)
set(layer_core 1)
set(layer_context 2)
set(layer_rules 3)
set(layer_shell 4)
set(layer_interface 5)
set(layer_figure 6)
set(layer_bar 7)
set(layer_stage 7)
set(layer_roll 7)
set(layer_actions 7)
set(layer_pages 7)
set(layer_escape 7)
set(layer_app 8)
set(peer_order bar roll pages stage escape actions)

# Besides core and its own folder, a state may include these: the figures' handles and the walk
# point, which include nothing of the game.
set(state_may_include game/figure/figure_ptrs.h game/figure/walk_point.h)

# The includes that may run backwards among the peers: "<file>|<include>", each with its reason.
# None is left; one added needs its reason beside it.
set(peer_exceptions)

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
function(refusal from to target out)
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
    if(NOT to STREQUAL "core" AND NOT to STREQUAL "${CMAKE_MATCH_1}" AND NOT target IN_LIST state_may_include)
      set(reason "a folder's state (state.h, state.cpp) includes only core, its own folder and the figure's handles")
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
    refusal("${from}" "${to}" "${target}" reason)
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
