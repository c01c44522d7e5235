# Renders a manual page and fails on any warning, and on a page where help2man
# no longer understood the program's --help (no name, usage or description).
# Usage: cmake -DGROFF=... -DMAN=... -DPAGE=FILE -P check_page.cmake
set(ENV{LC_ALL} C.UTF-8)
set(ENV{MANWIDTH} 80)
set(ENV{MANROFFSEQ} "")
execute_process(COMMAND ${GROFF} -man -ww -z -t "${PAGE}"
                RESULT_VARIABLE result ERROR_VARIABLE groff_errors)
if(NOT result EQUAL 0 OR NOT groff_errors STREQUAL "")
  message(FATAL_ERROR "groff: ${result}\n${groff_errors}")
endif()
execute_process(COMMAND ${MAN} --warnings -E UTF-8 -l -Tutf8 -Z "${PAGE}"
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE man_errors)
if(NOT result EQUAL 0 OR NOT man_errors STREQUAL "")
  message(FATAL_ERROR "man: ${result}\n${man_errors}")
endif()

execute_process(COMMAND ${MAN} -l "${PAGE}" RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_QUIET)
foreach(section NAME SYNOPSIS DESCRIPTION)
  if(NOT text MATCHES "\n${section}\n")
    message(FATAL_ERROR "${PAGE} has no ${section} section")
  endif()
endforeach()
