# Makes Kavlor's medium: DISK1 (the script, Setup and the first data file) and
# DISK2 (the second), the game's files spanning the two, and the single-file
# form, which is Setup with the medium appended. Run by the build target
# kavlor-media with -DMKSETUP= -DDESCRIPTION= -DSETUP_PROGRAM= -DOBJCOPY= -DREADELF= -DOUT=
# and -DPROGRAMS= (the medium's other programs, separated by commas).
#
# The programs go out without their debugging information, as distributions
# ship them: each is copied into ${OUT}/programs (where the description takes
# them from) without it, with a debug link to it, and the information stays
# beside the build in ${OUT}/debug, filed under the program's build ID. A
# debugger told that folder (gdb: set debug-file-directory) finds it for a
# crash of an installed copy, wherever that lies. The symbols stay in the
# programs (7% of what is left), so a crash report still names the functions.
set(scratch ${OUT}/scratch)
file(REMOVE_RECURSE ${scratch} ${OUT}/DISK1 ${OUT}/DISK2 ${OUT}/programs ${OUT}/debug)
file(MAKE_DIRECTORY ${OUT}/programs ${OUT}/debug)
function(strip_program program)
  get_filename_component(name ${program} NAME)
  execute_process(COMMAND ${READELF} -n ${program} OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
  if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    message(FATAL_ERROR "${program} has no build ID")
  endif()
  set(debug ${OUT}/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug)
  get_filename_component(debug_folder ${debug} DIRECTORY)
  file(MAKE_DIRECTORY ${debug_folder})
  execute_process(COMMAND ${OBJCOPY} --only-keep-debug ${program} ${debug} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${OBJCOPY} --strip-debug --add-gnu-debuglink=${debug} ${program} ${OUT}/programs/${name}
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()
string(REPLACE "," ";" PROGRAMS "${PROGRAMS}")
foreach(program IN LISTS PROGRAMS SETUP_PROGRAM)
  strip_program(${program})
endforeach()
# One disk first, to learn how much data there is; then disks of 60 % of it,
# so that the data runs from the first disk onto the second.
execute_process(COMMAND ${MKSETUP} ${DESCRIPTION} -o ${scratch} --disk-size unlimited COMMAND_ERROR_IS_FATAL ANY)
file(SIZE ${scratch}/SETUP.1 total)
math(EXPR disk "${total} * 6 / 10")
file(REMOVE_RECURSE ${scratch})
execute_process(COMMAND ${MKSETUP} ${DESCRIPTION} -o ${scratch} --disk-size ${disk} COMMAND_ERROR_IS_FATAL ANY)
if(NOT EXISTS ${scratch}/SETUP.2 OR EXISTS ${scratch}/SETUP.3)
  message(FATAL_ERROR "Kavlor's medium should take exactly two disks")
endif()
file(MAKE_DIRECTORY ${OUT}/DISK1 ${OUT}/DISK2)
file(RENAME ${scratch}/SETUP.0 ${OUT}/DISK1/SETUP.0)
file(RENAME ${scratch}/SETUP.1 ${OUT}/DISK1/SETUP.1)
file(RENAME ${scratch}/SETUP.2 ${OUT}/DISK2/SETUP.2)
get_filename_component(setup_name ${SETUP_PROGRAM} NAME)
file(COPY ${OUT}/programs/${setup_name} DESTINATION ${OUT}/DISK1)
file(REMOVE_RECURSE ${scratch})
execute_process(COMMAND ${MKSETUP} ${DESCRIPTION} --single-file ${OUT}/kavlor-setup-${VERSION}.run
                        --start-program ${OUT}/DISK1/${setup_name} COMMAND_ERROR_IS_FATAL ANY)
