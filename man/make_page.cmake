# Writes one manual page with help2man from a program's own --help (and
# --version), then its gzipped copy for installing.
# Usage: cmake -DHELP2MAN=... -DPROGRAM=... -DSECTION=N -DINCLUDE=FILE
#              [-DVERSION_STRING=...] -DSCRATCH=DIR -DDATE_EPOCH=SECONDS
#              -DGZIP=... -DOUT=FILE -P make_page.cmake
#
# The program runs by its bare name from PATH, so that its usage line names it
# as a user types it and no build folder shows in the page, and with a home of
# its own in SCRATCH.
include(${CMAKE_CURRENT_LIST_DIR}/scratch_home.cmake)
get_filename_component(program_dir "${PROGRAM}" DIRECTORY)
get_filename_component(program_name "${PROGRAM}" NAME)
set(ENV{PATH} "${program_dir}:$ENV{PATH}")
file(REMOVE_RECURSE "${SCRATCH}")
kavlor_scratch_home("${SCRATCH}")
# The page carries the release's month, not the day it was built.
set(ENV{SOURCE_DATE_EPOCH} "${DATE_EPOCH}")
set(ENV{LC_ALL} C.UTF-8)

set(version_option)
if(VERSION_STRING)
  set(version_option "--version-string=${VERSION_STRING}")
endif()
execute_process(
  COMMAND "${HELP2MAN}" --no-info --section=${SECTION} --include=${INCLUDE} ${version_option}
          --output=${OUT} ${program_name}
  RESULT_VARIABLE result ERROR_VARIABLE errors)
# help2man says little when it fails; a word on standard error is a fault too.
if(NOT result EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "help2man ${program_name} failed (${result}): ${errors}")
endif()
# -n keeps the name and time out of the archive: the same page, the same bytes.
execute_process(COMMAND "${GZIP}" -9nc "${OUT}" OUTPUT_FILE "${OUT}.gz" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "gzip ${OUT} failed: ${result}")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
