# Pictures of the game for software centres, made by the program itself:
# setup-panel.png is the window as it opens, war.png a war played by the
# headless console from war.txt on a seeded generator, so that every build
# makes the same pictures.
# Usage: cmake -DKAVLOR=... -DWAR_SCRIPT=... -DOUT=DIR -P make_screenshots.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../man/scratch_home.cmake)
set(scratch "${OUT}.home")
file(REMOVE_RECURSE "${scratch}")
file(MAKE_DIRECTORY "${OUT}")
kavlor_scratch_home("${scratch}")

# The software centre shows the English screenshots, whatever the builder speaks.
set(ENV{LC_ALL} C.UTF-8)
execute_process(COMMAND "${KAVLOR}" --screenshot "${OUT}/setup-panel.png"
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "kavlor --screenshot failed (${result}): ${errors}")
endif()

file(REMOVE "${OUT}/war.png")
execute_process(COMMAND "${KAVLOR}" --headless --seed 1 INPUT_FILE "${WAR_SCRIPT}" WORKING_DIRECTORY "${OUT}"
                RESULT_VARIABLE result OUTPUT_VARIABLE answers ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR answers MATCHES "\"error\"" OR NOT EXISTS "${OUT}/war.png")
  message(FATAL_ERROR "the war for war.png went wrong (${result}): ${errors}\n${answers}")
endif()
file(REMOVE_RECURSE "${scratch}")
