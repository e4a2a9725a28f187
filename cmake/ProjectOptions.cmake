# Build kinds: checked (Debug + ASan/UBSan), tsan (ThreadSanitizer), release.
set(TORVANE_SANITIZE "" CACHE STRING "Sanitizers: empty, 'address' (ASan+UBSan) or 'thread'")
option(TORVANE_BENCHMARKS "Build the Google Benchmark programs in bench/" OFF)
option(TORVANE_TESTS "Build the test programs" ON)
option(TORVANE_PCH "Precompile the headers that the libraries name (PCH, TEST_PCH)" ON)
option(TORVANE_UNITY "Compile sources in the batches that the libraries name (UNITY, TEST_UNITY, RECORD_UNITY)" ON)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # ccache refuses compiles that use a precompiled header unless told that the PCH's macros and the
  # time macros are not to be hashed; without this almost every compile here bypasses the cache.
  set(CCACHE_PROGRAM ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()
# Each compile's time and peak memory go to compile-stats.log for scripts/build-report.sh.
option(TORVANE_COMPILE_STATS "Record the peak memory of every compile" ON)
if(TORVANE_COMPILE_STATS AND EXISTS /usr/bin/time)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/scripts/compile-stats.sh
      ${CMAKE_BINARY_DIR}/compile-stats.log ${CCACHE_PROGRAM})
endif()

set(TORVANE_WARNINGS -Wall -Wextra -Wpedantic -Werror)

# A link of one of the large test programs holds up to 4.5 GB (the checked build's), and a build
# ends with dozens of them: the links run in a pool of their own, which scripts/build.sh sizes
# from the free memory (0: no pool, as many links as the build has jobs).
set(TORVANE_LINK_JOBS 0 CACHE STRING "Links run at once (0: no limit of their own)")
if(TORVANE_LINK_JOBS GREATER 0)
  set_property(GLOBAL APPEND PROPERTY JOB_POOLS torvane_link=${TORVANE_LINK_JOBS})
  set(CMAKE_JOB_POOL_LINK torvane_link)
endif()

# The sanitizer builds' programs are large (each test program links most of the libraries,
# unoptimised and instrumented: 200-600 MB each, 12 GB for the checked build), and the disk the
# whole run must fit on is shared. Packed relative relocations (glibc 2.36 and binutils 2.38 read
# and write them) and compressed line tables take about 30 % off each program for some 20 % more
# link time.
macro(torvane_lean_link)
  add_link_options(-Wl,-z,pack-relative-relocs -Wl,--compress-debug-sections=zlib)
endmacro()

if(TORVANE_SANITIZE STREQUAL "address")
  # UBSan without its alignment and pointer-overflow checks: at -O0 they instrument nearly every
  # member access and pointer step of the template code for little gain (the readers copy bytes
  # rather than load unaligned values, and ASan catches the objects an overflowed pointer would
  # reach). The vptr check stays: a downcast to the wrong record or event type is caught only by it.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=alignment,pointer-overflow
                      -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  torvane_lean_link()
elseif(TORVANE_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
  torvane_lean_link()
elseif(NOT TORVANE_SANITIZE STREQUAL "")
  message(FATAL_ERROR "Unknown TORVANE_SANITIZE value '${TORVANE_SANITIZE}'")
endif()

# Rules and the turn engine must not depend on the machine: no fused multiply-add contraction.
add_compile_options(-ffp-contract=off)

find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(libdeflate REQUIRED IMPORTED_TARGET libdeflate)
find_package(nlohmann_json 3.11 REQUIRED)

# The programs and the benchmarks allocate through jemalloc wherever no sanitizer brings its own
# allocator: a turn makes and frees millions of small records (the bots' working copies, the
# events, the path searches), and glibc's malloc and free were a fifth of a whole turn.
option(TORVANE_JEMALLOC "Link the programs and the benchmarks with jemalloc (builds without sanitizers)" ON)
if(TORVANE_JEMALLOC AND TORVANE_SANITIZE STREQUAL "" AND NOT TORVANE_FUZZ)
  pkg_check_modules(jemalloc REQUIRED IMPORTED_TARGET jemalloc)
endif()
# Links target's allocator: jemalloc where it is on, else the C library's.
function(torvane_link_allocator target)
  if(TARGET PkgConfig::jemalloc)
    target_link_libraries(${target} PRIVATE PkgConfig::jemalloc)
  endif()
endfunction()
find_package(GTest REQUIRED)

# Release is -O2: -O3 gains nothing measurable here and multiplies the compile time and memory
# of the sources that instantiate the record engines.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "" FORCE)
# The checked build keeps line tables only (enough for sanitizer reports and stack traces):
# full debug information nearly doubles what the compiler writes for the record engines.
# -DTORVANE_FULL_DEBUG_INFO=ON gives -g for a debugger session.
option(TORVANE_FULL_DEBUG_INFO "Full debug information in Debug builds" OFF)
if(TORVANE_FULL_DEBUG_INFO)
  set(CMAKE_CXX_FLAGS_DEBUG "-g" CACHE STRING "" FORCE)
else()
  set(CMAKE_CXX_FLAGS_DEBUG "-g1" CACHE STRING "" FORCE)
endif()
# Line tables are written for the libraries' and programs' own sources, where the faulting frame
# of a sanitizer report is. The test programs and the generated record sources are compiled
# without debug information: a test's failure names its file and line itself, a sanitizer report
# still names every function (from the symbol table), and their line tables cost 10-20 % of
# their compile time, which is most of the checked build. The fuzz build keeps them everywhere;
# -DTORVANE_LEAN_DEBUG_INFO=OFF (or TORVANE_FULL_DEBUG_INFO) gives them to every source.
option(TORVANE_LEAN_DEBUG_INFO "No debug information for tests and record sources in Debug builds" ON)
set(TORVANE_LEAN_DEBUG_FLAGS)
if(TORVANE_LEAN_DEBUG_INFO AND NOT TORVANE_FULL_DEBUG_INFO AND NOT TORVANE_FUZZ)
  set(TORVANE_LEAN_DEBUG_FLAGS $<$<CONFIG:Debug>:-g0>)
endif()
