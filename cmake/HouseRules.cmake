# The house rule of game and installer code: time and chance come from the
# form's Environment, never from the system. Every source of game/ and setup/
# includes runtime/forbidden.h after all its other headers, which makes the
# system's clocks and random generators a compile error there. This build step
# checks that each source does, so a new file cannot forget it.
#
# The second rule keeps the game's layers apart: the rules of a war
# (game/war, game/computer, game/rules) and its network core (game/net)
# include nothing of a window, a form or what shows them.
#
# The third keeps Qt behind its seams: no file of game/ or setup/ includes a
# Qt header, but the programs' main files and Setup's one Qt binding. The
# windows have the presenter (runtime/qt), the network its transport
# (runtime/net, bound in runtime/qt/network.h).
#
# As a script (cmake -P): checks the files listed in the files SOURCE_LIST, LAYER_LIST and QT_LIST.

if(CMAKE_SCRIPT_MODE_FILE)
  file(STRINGS "${SOURCE_LIST}" sources)
  set(faults "")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^#include ")
    list(LENGTH includes count)
    if(count EQUAL 0)
      string(APPEND faults "\n  ${source}: includes nothing")
      continue()
    endif()
    list(GET includes -1 last)
    if(NOT last STREQUAL "#include \"runtime/forbidden.h\"")
      string(APPEND faults "\n  ${source}: its last include is not \"runtime/forbidden.h\"")
    endif()
  endforeach()
  if(faults)
    message(FATAL_ERROR "Game and installer sources must include runtime/forbidden.h last:${faults}")
  endif()
  file(STRINGS "${LAYER_LIST}" rules_sources)
  foreach(source IN LISTS rules_sources)
    file(STRINGS "${source}" includes REGEX "^#include \"(runtime/(forms|qt|win32)|game/(window|board|console|shell|art))/")
    foreach(line IN LISTS includes)
      string(APPEND faults "\n  ${source}: ${line}")
    endforeach()
  endforeach()
  if(faults)
    message(FATAL_ERROR "The rules of a war see no window, form or screen:${faults}")
  endif()
  file(STRINGS "${QT_LIST}" qt_sources)
  foreach(source IN LISTS qt_sources)
    if(source MATCHES "/(game|setup|setup/uninstall)/main\\.cpp$" OR source MATCHES "/setup/qt_setup\\.(cpp|h)$")
      continue()
    endif()
    file(STRINGS "${source}" includes REGEX "^#include <Q")
    foreach(line IN LISTS includes)
      string(APPEND faults "\n  ${source}: ${line}")
    endforeach()
  endforeach()
  if(faults)
    message(FATAL_ERROR "Qt is seen only through the runtime's seams (runtime/qt):${faults}")
  endif()
  file(TOUCH "${STAMP}")
  return()
endif()

file(GLOB_RECURSE kavlor_ruled_sources CONFIGURE_DEPENDS
     "${PROJECT_SOURCE_DIR}/game/*.cpp" "${PROJECT_SOURCE_DIR}/setup/*.cpp")
string(REPLACE ";" "\n" kavlor_ruled_list "${kavlor_ruled_sources}")
file(WRITE "${PROJECT_BINARY_DIR}/house_rules_sources.txt" "${kavlor_ruled_list}\n")
file(GLOB_RECURSE kavlor_rules_sources CONFIGURE_DEPENDS
     "${PROJECT_SOURCE_DIR}/game/war/*" "${PROJECT_SOURCE_DIR}/game/computer/*" "${PROJECT_SOURCE_DIR}/game/rules/*"
     "${PROJECT_SOURCE_DIR}/game/net/*")
string(REPLACE ";" "\n" kavlor_rules_list "${kavlor_rules_sources}")
file(WRITE "${PROJECT_BINARY_DIR}/house_rules_layers.txt" "${kavlor_rules_list}\n")
file(GLOB_RECURSE kavlor_qt_free_sources CONFIGURE_DEPENDS
     "${PROJECT_SOURCE_DIR}/game/*.cpp" "${PROJECT_SOURCE_DIR}/game/*.h"
     "${PROJECT_SOURCE_DIR}/setup/*.cpp" "${PROJECT_SOURCE_DIR}/setup/*.h")
string(REPLACE ";" "\n" kavlor_qt_free_list "${kavlor_qt_free_sources}")
file(WRITE "${PROJECT_BINARY_DIR}/house_rules_qt.txt" "${kavlor_qt_free_list}\n")
add_custom_command(
  OUTPUT "${PROJECT_BINARY_DIR}/house_rules.stamp"
  COMMAND "${CMAKE_COMMAND}" -DSOURCE_LIST=${PROJECT_BINARY_DIR}/house_rules_sources.txt
          -DLAYER_LIST=${PROJECT_BINARY_DIR}/house_rules_layers.txt
          -DQT_LIST=${PROJECT_BINARY_DIR}/house_rules_qt.txt -DSTAMP=${PROJECT_BINARY_DIR}/house_rules.stamp -P "${CMAKE_CURRENT_LIST_FILE}"
  DEPENDS ${kavlor_ruled_sources} ${kavlor_rules_sources} ${kavlor_qt_free_sources} "${CMAKE_CURRENT_LIST_FILE}"
  COMMENT "Checking that game and installer sources keep the system's clocks and chance out, and the rules their windows")
add_custom_target(house_rules ALL DEPENDS "${PROJECT_BINARY_DIR}/house_rules.stamp")
