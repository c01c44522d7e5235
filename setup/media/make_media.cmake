# Makes Kavlor's medium: DISK1 (the script, Setup and the first data file) and
# DISK2 (the second), the game's files spanning the two, and the single-file
# form, which is Setup with the medium appended. Run by the build target
# kavlor-media with -DMKSETUP= -DDESCRIPTION= -DSETUP_PROGRAM= -DSTRIP= -DOUT=.
set(scratch ${OUT}/scratch)
file(REMOVE_RECURSE ${scratch} ${OUT}/DISK1 ${OUT}/DISK2)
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
file(COPY ${SETUP_PROGRAM} DESTINATION ${OUT}/DISK1)
file(REMOVE_RECURSE ${scratch})
# Setup goes out without its debugging information (most of its size);
# the symbols stay, so a crash report still names the functions.
get_filename_component(setup_name ${SETUP_PROGRAM} NAME)
if(STRIP)
  execute_process(COMMAND ${STRIP} --strip-debug ${OUT}/DISK1/${setup_name} COMMAND_ERROR_IS_FATAL ANY)
endif()
execute_process(COMMAND ${MKSETUP} ${DESCRIPTION} --single-file ${OUT}/kavlor-setup-${VERSION}.run
                        --start-program ${OUT}/DISK1/${setup_name} COMMAND_ERROR_IS_FATAL ANY)
