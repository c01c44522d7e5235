# Installs the build into a scratch folder and checks that the game, its data,
# its home page, its desktop entry, its icons, its software centre metadata and
# its manual pages land where the desktop, the software centre and man look.
# Usage: cmake -DBUILD_DIR=... -DAPPSTREAMCLI=... -DCHECK_MIME=... -DDEST=... -P check_install.cmake
file(REMOVE_RECURSE "${DEST}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${DEST}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  bin/kavlor
  lib/kavlor/kavlor lib/kavlor/Zarvo44INI.dat lib/kavlor/Kavlor.hlp lib/kavlor/Kavlor.html
  share/applications/kavlor.desktop share/mime/packages/kavlor-war.xml
  share/icons/hicolor/scalable/apps/kavlor.svg
  share/metainfo/org.example.kavlor.metainfo.xml
  share/kavlor/screenshots/setup-panel.png share/kavlor/screenshots/war.png
  share/man/man6/kavlor.6.gz share/man/man1/kavlor-machine.1.gz share/man/man1/kavlor-setup.1.gz
  share/man/man1/kavlor-uninstall.1.gz share/man/man1/mksetup.1.gz
  bin/kavlor-setup bin/kavlor-uninstall bin/kavlor-machine bin/mksetup
  share/doc/kavlor/copyright share/doc/kavlor/changelog.gz share/doc/kavlor-setup-tools/copyright)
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

# The software centre finds the metainfo, the desktop entry it launches and the
# entry's icon together in the installed tree.
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net --strict "${DEST}"
                RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate-tree: ${result}\n${report}")
endif()

# The desktop knows a saved war as the game's and opens it with the game.
execute_process(COMMAND bash "${CHECK_MIME}" "${DEST}/share" "${DEST}/bin/kavlor" "${DEST}-mime"
                RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the war type in the installed tree: ${result}\n${report}")
endif()

# man finds each page by its name and section in the installed tree.
foreach(page kavlor.6 kavlor-machine.1 kavlor-setup.1 kavlor-uninstall.1 mksetup.1)
  string(REGEX REPLACE "^(.*)\\.([0-9])$" "\\2;\\1" section_name ${page})
  execute_process(COMMAND man --manpath=${DEST}/share/man -w ${section_name}
                  RESULT_VARIABLE result OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  list(GET section_name 0 section)
  if(NOT result EQUAL 0 OR NOT found STREQUAL "${DEST}/share/man/man${section}/${page}.gz")
    message(FATAL_ERROR "man does not find ${page} where it is installed: ${found}")
  endif()
endforeach()
file(REMOVE_RECURSE "${DEST}")
