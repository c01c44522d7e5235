# Installs the build into a scratch folder and checks that the game, its data,
# its home page, its desktop entry and its icons land where the desktop looks.
# Usage: cmake -DBUILD_DIR=... -DDEST=... -P check_install.cmake
file(REMOVE_RECURSE "${DEST}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${DEST}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  bin/kavlor
  lib/kavlor/kavlor lib/kavlor/Zarvo44INI.dat lib/kavlor/Kavlor.hlp lib/kavlor/Kavlor.html
  share/applications/kavlor.desktop
  share/icons/hicolor/scalable/apps/kavlor.svg)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/kavlor.png)
endforeach()
foreach(file ${expected})
  if(NOT EXISTS "${DEST}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# The entry names its icon by theme name, so that every size and the drawing serve.
file(STRINGS "${DEST}/share/applications/kavlor.desktop" icon REGEX "^Icon=")
if(NOT icon STREQUAL "Icon=kavlor")
  message(FATAL_ERROR "the desktop entry's icon is \"${icon}\", not Icon=kavlor")
endif()
file(REMOVE_RECURSE "${DEST}")
