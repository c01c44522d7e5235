# Fuzz targets for the readers of outside files.
#
# kavlor_fuzz_target(<name> SOURCES <file>... LIBS <target>... [CORPUS <file or dir>...] [RUNS <n>])
#
# A target defines LLVMFuzzerTestOneInput. In the normal build it is linked with
# our own mutation driver and runs as the test fuzz.<name>: a fixed number of
# seeded mutations of its corpus, so CI gets a short, repeatable run. With
# -DKAVLOR_FUZZ=ON (a clang build, see scripts/fuzz) the same source is linked
# with libFuzzer for coverage-guided runs of any length.
option(KAVLOR_FUZZ "Build the fuzz targets with libFuzzer (needs clang)" OFF)
if(KAVLOR_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

function(kavlor_fuzz_target name)
  cmake_parse_arguments(F "" "RUNS" "SOURCES;LIBS;CORPUS" ${ARGN})
  if(NOT F_RUNS)
    set(F_RUNS 20000)
  endif()
  if(KAVLOR_FUZZ)
    add_executable(${name} ${F_SOURCES})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(${name} ${F_SOURCES} ${PROJECT_SOURCE_DIR}/tests/fuzz/mutation_driver.cpp)
  endif()
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  # scripts/fuzz finds the program and its seed corpus through these files.
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/fuzz/${name}.path CONTENT "$<TARGET_FILE:${name}>\n")
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/fuzz/${name}.corpus CONTENT "$<JOIN:${F_CORPUS},\n>\n")
  if(NOT KAVLOR_FUZZ)
    add_test(NAME fuzz.${name} COMMAND ${name} --runs ${F_RUNS} --seed 1 ${F_CORPUS})
    set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 300 LABELS fuzz)
  endif()
endfunction()
