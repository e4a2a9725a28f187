# Coverage-guided fuzz targets (libFuzzer), built only with -DTORVANE_FUZZ=ON and clang
# (scripts/build.sh fuzz configures build/fuzz that way; scripts/fuzz.sh builds and runs them).
#
# torvane_fuzz_target(<name> SOURCE <file.cpp> DEPS <libs...> CORPUS <dir>)
#
# Makes the fuzzer <name> from SOURCE (which defines LLVMFuzzerTestOneInput) linked with DEPS.
# CORPUS is the seed corpus folder (by convention <lib>/fuzz/corpus/<name>/); the inputs that
# once crashed are kept in <lib>/fuzz/regressions/<name>/ next to it. Paths are relative to the
# calling folder. Every target is listed in <build>/fuzz_targets.txt (name, program, corpus,
# regressions; tab-separated) for scripts/fuzz.sh, and belongs to the target `fuzzers`.
option(TORVANE_FUZZ "Build the libFuzzer targets of <lib>/fuzz/ (clang only)" OFF)

set(TORVANE_FUZZ_MANIFEST ${CMAKE_BINARY_DIR}/fuzz_targets.txt)

if(TORVANE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TORVANE_FUZZ needs clang (found ${CMAKE_CXX_COMPILER_ID})")
  endif()
  if(NOT TORVANE_SANITIZE STREQUAL "")
    message(FATAL_ERROR "TORVANE_FUZZ brings its own sanitizers: leave TORVANE_SANITIZE empty")
  endif()
  # Every library a fuzzer links carries the coverage instrumentation and the sanitizers; only
  # the fuzzer programs themselves link the libFuzzer driver.
  add_compile_options(-O1 -g -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  torvane_lean_link()
  # clang's extra warning on typeid(*p) (evaluated on purpose: the run-time class is wanted).
  list(APPEND TORVANE_WARNINGS -Wno-potentially-evaluated-expression)
  file(WRITE ${TORVANE_FUZZ_MANIFEST} "")
  add_custom_target(fuzzers)
endif()

function(torvane_fuzz_target name)
  if(NOT TORVANE_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "SOURCE;CORPUS" "DEPS" ${ARGN})
  if(NOT ARG_SOURCE OR NOT ARG_CORPUS)
    message(FATAL_ERROR "torvane_fuzz_target(${name}) needs SOURCE and CORPUS")
  endif()
  get_filename_component(source ${ARG_SOURCE} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(corpus ${ARG_CORPUS} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(corpus_root ${corpus} DIRECTORY)
  get_filename_component(fuzz_dir ${corpus_root} DIRECTORY)
  set(regressions ${fuzz_dir}/regressions/${name})

  add_executable(${name} ${source})
  target_compile_options(${name} PRIVATE ${TORVANE_WARNINGS} -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
  add_dependencies(fuzzers ${name})
  file(APPEND ${TORVANE_FUZZ_MANIFEST} "${name}\t${CMAKE_BINARY_DIR}/fuzzers/${name}\t${corpus}\t${regressions}\n")
endfunction()
