# project_library(<name> [DEPS <project libraries>] [EXTERNAL <imported targets>]
#                 [PCH <headers>] [TEST_PCH <headers>]
#                 [UNITY <KiB>] [TEST_UNITY <KiB>] [RECORD_UNITY <KiB>] [TEST_RECORD_UNITY <KiB>]
#                 [CLANG_UNITY <KiB>] [CLANG_TEST_UNITY <KiB>] [CLANG_RECORD_UNITY <KiB>]
#                 [CLANG_TEST_RECORD_UNITY <KiB>] [RECORD_PART <KiB>]
#                 [TEST_BATCH_STARTS <file names>] [OWN_DISPLAY])
#
# Makes one static library from every .cpp below the calling folder (tests/ excluded) and,
# when the folder has tests/, one GoogleTest executable registered with ctest.
#
# PCH and TEST_PCH name headers (as <dir/File.h>) that the library's sources or its tests
# compile once, as a precompiled header. They must be headers of lower layers (or of the
# library itself for TEST_PCH): a record header of the library in its own PCH would hide its
# records from their generated source, which fails to link.
# PCH_FROM <library> and TEST_PCH_FROM <library> use that library's precompiled header (PCH) or
# its tests' one (TEST_PCH) instead of compiling one more of the same headers: a precompiled
# header costs as much as several batches of the libraries above the model, and most of them
# need the same state headers. PCH_FROM names a library in DEPS (its PCH is built with it);
# TEST_PCH_FROM names any library with a TEST_PCH (its tests' PCH is built by the small target
# <library>_tests_pch, not by the test program).
#
# TEST_LABELS names ctest labels for every test; the label screen (tests that open a window)
# and OWN_DISPLAY (a library only some of whose tests open one) run the tests through
# scripts/own-display.sh, which gives each test a virtual display of its own in the parallel
# screen stage of scripts/test.sh.
#
# Layering: a library's headers are reachable as "<name>/File.h" only through an include
# folder of its own (build/include/<name>/<name> links to the source folder), and only a target
# that links the library gets that folder. Including a layer that is not a stated dependency
# therefore fails the build.
# UNITY, TEST_UNITY and RECORD_UNITY (TORVANE_UNITY, default on) compile the library's sources,
# its tests and its record headers in batches: consecutive files, in name order, of at most
# that many KiB of source text share one translation unit, so the headers, the inline code and
# the template instances they all use are compiled once per batch instead of once per file.
# The budget is chosen per library so that no batch takes more than about 20 s in the checked
# build (scripts/build-report.sh shows the batches as unity_*.cxx / records/*/batch_*.cpp).
# A file above the budget stays alone. Files of one batch must not define the same file-local
# name (anonymous namespace, static) and must not rely on a using-directive or a macro of
# their own staying local; a source that declares records stays out of batches (its records
# are defined at include level 0). TEST_RECORD_UNITY does for the record headers of the tests
# (tests/*.h) what RECORD_UNITY does for the library's.
# RECORD_PART <KiB>: a record header of the library that is not batched and holds more than
# that many KiB of text has its records spread over several generated sources of about that
# share of the header each (see _project_record_parts): for headers of many component records,
# whose one source would take 10-20 s.
# TEST_BATCH_STARTS names test sources (file names, e.g. events_text_tests.cpp) that begin a new
# batch even where the budget has room: the size of a source's text is a rough measure of its
# compile time (a test of records that compiles their JSON and object-graph round trips costs
# twice as much per KiB as a test of plain queries), so a library whose tests differ that much
# places its batch boundaries by hand and keeps a larger budget for the rest.
#
# Headers in dependency order: a header comes after every header of the library that it
# includes, directly or through others (the longest include chain below it, then the name).
# The library's headers are included as "<include_prefix>File.h" ("model/..."; the tests' own
# headers without a prefix).
function(_project_headers_in_include_order out include_prefix base_dir headers)
  foreach(header IN LISTS headers)
    file(STRINGS ${header} lines REGEX "^#include [<\"]${include_prefix}")
    set(deps_${header})
    foreach(line IN LISTS lines)
      if(line MATCHES "^#include [<\"]${include_prefix}([^>\"]+)[>\"]")
        list(APPEND deps_${header} ${base_dir}/${CMAKE_MATCH_1})
      endif()
    endforeach()
    set(depth_${header} 0)
  endforeach()
  list(LENGTH headers rounds)
  set(changed TRUE)
  while(changed AND rounds GREATER 0)
    set(changed FALSE)
    math(EXPR rounds "${rounds} - 1")
    foreach(header IN LISTS headers)
      foreach(dep IN LISTS deps_${header})
        if(DEFINED depth_${dep} AND NOT "${depth_${dep}}" LESS "${depth_${header}}")
          math(EXPR depth_${header} "${depth_${dep}} + 1")
          set(changed TRUE)
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(keyed)
  foreach(header IN LISTS headers)
    math(EXPR key "100000 + ${depth_${header}}")
    list(APPEND keyed "${key}|${header}")
  endforeach()
  list(SORT keyed)
  list(TRANSFORM keyed REPLACE "^[0-9]+\\|" "")
  set(${out} ${keyed} PARENT_SCOPE)
endfunction()

# A header of record views can hold dozens of records, and its one generated source then
# compiles the engines and the component making of all of them (10-20 s in the checked build).
# With RECORD_PART, a header of more than `part_kib` KiB that is not batched with others is
# therefore spread over several generated sources (build/records/<name>/<header>.<n>.cpp),
# each defining the records of about `part_kib` KiB of the header's text, in the header's
# order. Each source includes the header at level 1 as usual, and a test of the record's type
# name (whether the source defines TORVANE_RECORD_PART_<type>) makes TORVANE_RECORD define the
# records of its part and only declare the others. Records that the header's own macros
# declare (not found at the start of a line) are defined by the first part. Writes the
# generated sources to `out`, or leaves it empty when the header stays whole (small, or a
# TORVANE_RECORD line whose type does not stand on it).
function(_project_record_parts out name base_dir include_prefix header part_kib)
  set(${out} "" PARENT_SCOPE)
  if(NOT part_kib)
    return()
  endif()
  file(SIZE ${header} size)
  math(EXPR part_bytes "${part_kib} * 1024")
  if(size LESS_EQUAL part_bytes)
    return()
  endif()
  file(READ ${header} text)
  set(names)
  set(ends)  # offsets of the records' TORVANE_RECORD lines: a record's class stands before it
  set(offset 0)
  while(TRUE)
    string(FIND "${text}" "\nTORVANE_RECORD(" at)
    if(at EQUAL -1)
      break()
    endif()
    math(EXPR start "${at} + 16")
    string(SUBSTRING "${text}" ${start} 160 head)
    if(NOT head MATCHES "^([A-Za-z_][A-Za-z_0-9]*)[ \t]*,")
      return()
    endif()
    list(APPEND names ${CMAKE_MATCH_1})
    math(EXPR offset "${offset} + ${start}")
    list(APPEND ends ${offset})
    string(SUBSTRING "${text}" ${start} -1 text)
  endwhile()
  set(unique ${names})
  list(REMOVE_DUPLICATES unique)
  list(LENGTH names count)
  list(LENGTH unique unique_count)
  math(EXPR parts "(${size} + ${part_bytes} - 1) / ${part_bytes}")
  if(count LESS 2 OR NOT unique_count EQUAL count)
    return()
  endif()
  if(parts GREATER count)
    set(parts ${count})
  endif()
  # Each record goes to the part that holds the middle of its text.
  math(EXPR last "${count} - 1")
  list(GET ends ${last} total)
  set(previous 0)
  foreach(i RANGE ${last})
    list(GET names ${i} record)
    list(GET ends ${i} end)
    math(EXPR part "((${previous} + ${end}) / 2) * ${parts} / (${total} + 1)")
    list(APPEND part_${part} ${record})
    set(previous ${end})
  endforeach()
  file(RELATIVE_PATH rel ${base_dir} ${header})
  set(generated)
  math(EXPR last_part "${parts} - 1")
  foreach(p RANGE ${last_part})
    if(NOT part_${p})
      continue()
    endif()
    # Part 1 defines every record no other part lists (those a macro of the header declares
    # too); the others define only their own.
    set(marks)
    foreach(q RANGE ${last_part})
      if((p EQUAL 0 AND NOT q EQUAL 0) OR (NOT p EQUAL 0 AND q EQUAL p))
        foreach(record IN LISTS part_${q})
          string(APPEND marks "#define TORVANE_RECORD_PART_${record} TORVANE_RECORD_PART_MARK(~)\n")
        endforeach()
      endif()
    endforeach()
    if(p EQUAL 0)
      set(unmarked TORVANE_RECORD_DEFINE)
      set(marked TORVANE_RECORD_DECLARE_ONLY)
    else()
      set(unmarked TORVANE_RECORD_DECLARE_ONLY)
      set(marked TORVANE_RECORD_DEFINE)
    endif()
    math(EXPR number "${p} + 1")
    set(source ${CMAKE_BINARY_DIR}/records/${name}/${rel}.${number}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT
"// Generated by the build: part ${number} of ${parts} of the record engines of the header below.
// A record whose TORVANE_RECORD_PART_<type> is defined here: ${marked};
// every other record: ${unmarked}.
#define TORVANE_RECORD_SOURCE 1
#include \"data_keepers/serialize/Record.h\"
#define TORVANE_RECORD_PART_CAT2(a, b) a##b
#define TORVANE_RECORD_PART_CAT(a, b) TORVANE_RECORD_PART_CAT2(a, b)
#define TORVANE_RECORD_PART_MARK(x) x, 1
#define TORVANE_RECORD_PART_SECOND(a, b, ...) b
#define TORVANE_RECORD_PART_MARKED(...) TORVANE_RECORD_PART_SECOND(__VA_ARGS__, 0, )
#define TORVANE_RECORD_PART_MODE_0 ${unmarked}
#define TORVANE_RECORD_PART_MODE_1 ${marked}
#undef TORVANE_RECORD_AT_LEVEL_1
#define TORVANE_RECORD_AT_LEVEL_1(TYPE, BASE, CLASS_NAME, MODULE_NAME) TORVANE_RECORD_PART_CAT(TORVANE_RECORD_PART_MODE_, TORVANE_RECORD_PART_MARKED(TORVANE_RECORD_PART_CAT(TORVANE_RECORD_PART_, TYPE)))(TYPE, BASE, CLASS_NAME, MODULE_NAME)
${marks}#include \"data_keepers/serialize/Codec.h\"
#include \"${include_prefix}${rel}\"
" @ONLY)
    list(APPEND generated ${source})
  endforeach()
  set(${out} ${generated} PARENT_SCOPE)
endfunction()

# Record engines: every header that declares records with TORVANE_RECORD gets one generated
# source (build/records/<name>/<header>.cpp) that instantiates the engines of exactly that
# header's records (the header, included there at level 1, defines them); elsewhere the header
# only declares them (data_keepers/serialize/Record.h).
# Headers are configure dependencies, so a header that gains or loses records regenerates the
# list; unchanged generated sources are not rewritten.
# With RECORD_UNITY, one generated source (build/records/<name>/batch_<n>.cpp) defines the
# records of several headers: it includes them in include order, so each header of the batch is
# first reached at include level 1 (the batch's headers that it includes came before it).
function(_project_record_sources out name base_dir include_prefix headers budget part_kib)
  set(record_headers)
  foreach(header IN LISTS headers)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
    file(STRINGS ${header} hits REGEX "^TORVANE_(LINK_)?RECORD\\(" LIMIT_COUNT 1)
    if(hits)
      list(APPEND record_headers ${header})
      set(is_record_${header} TRUE)
    endif()
  endforeach()
  if(budget AND TORVANE_UNITY)
    _project_headers_in_include_order(ordered "${include_prefix}" ${base_dir} "${headers}")
    set(record_headers)
    foreach(header IN LISTS ordered)
      if(is_record_${header})
        list(APPEND record_headers ${header})
      endif()
    endforeach()
  else()
    set(budget 0)
  endif()
  set(generated)
  set(batch)
  set(filled 0)
  set(index 0)
  foreach(header IN LISTS record_headers ITEMS <end>)  # <end> closes the last batch
    if(NOT header STREQUAL "<end>")
      file(SIZE ${header} size)
      math(EXPR kib "(${size} + 1023) / 1024")
      math(EXPR total "${filled} + ${kib}")
    endif()
    if(batch AND (header STREQUAL "<end>" OR total GREATER budget))
      list(LENGTH batch count)
      set(parts)
      if(count EQUAL 1 AND NOT budget)
        _project_record_parts(parts ${name} ${base_dir} "${include_prefix}" ${batch} "${part_kib}")
      endif()
      if(count EQUAL 1)
        file(RELATIVE_PATH rel ${base_dir} ${batch})
        set(source ${CMAKE_BINARY_DIR}/records/${name}/${rel}.cpp)
      else()
        set(source ${CMAKE_BINARY_DIR}/records/${name}/batch_${index}.cpp)
        math(EXPR index "${index} + 1")
      endif()
      set(includes)
      foreach(member IN LISTS batch)
        file(RELATIVE_PATH rel ${base_dir} ${member})
        string(APPEND includes "#include \"${include_prefix}${rel}\"\n")
      endforeach()
      if(parts)
        list(APPEND generated ${parts})
      else()
        file(CONFIGURE OUTPUT ${source} CONTENT
"// Generated by the build: the record engines of the headers below.
#define TORVANE_RECORD_SOURCE 1
#include \"data_keepers/serialize/Record.h\"
#undef TORVANE_RECORD_AT_LEVEL_1
#define TORVANE_RECORD_AT_LEVEL_1 TORVANE_RECORD_DEFINE
#include \"data_keepers/serialize/Codec.h\"
${includes}" @ONLY)
        list(APPEND generated ${source})
      endif()
      set(batch)
      set(filled 0)
    endif()
    if(NOT header STREQUAL "<end>")
      list(APPEND batch ${header})
      math(EXPR filled "${filled} + ${kib}")
    endif()
  endforeach()
  set_source_files_properties(${generated} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON
                                                   COMPILE_OPTIONS "${TORVANE_LEAN_DEBUG_FLAGS}")
  set(${out} ${generated} PARENT_SCOPE)
endfunction()

# Puts the target's sources into unity batches of at most `budget` KiB each (see above). A run of
# sources between two batch starts (or a source above the budget) is cut into as few batches as
# the budget allows, of about equal size: filling each batch to the budget would leave a small
# last batch, which pays the shared headers and instances again for little code of its own.
function(_project_unity target budget)
  set(starts ${ARGN})  # file names that begin a new batch
  if(NOT budget OR NOT TORVANE_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  # The sources that may share a batch, their sizes, and the runs they form.
  set(runs)
  set(run 0)
  set(run_kib_0 0)
  set(run_sources_0)
  set(last_alone FALSE)  # the source before stays alone (above the budget)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_source_file_property(skip ${source} SKIP_UNITY_BUILD_INCLUSION)
    file(STRINGS ${source} records REGEX "TORVANE_(LINK_)?RECORD\\(" LIMIT_COUNT 1)
    if(skip OR records)
      continue()
    endif()
    file(SIZE ${source} size)
    math(EXPR kib "(${size} + 1023) / 1024")
    set(kib_${source} ${kib})
    get_filename_component(file_name ${source} NAME)
    if(run_sources_${run} AND (file_name IN_LIST starts OR kib GREATER budget OR last_alone))
      math(EXPR run "${run} + 1")
      set(run_kib_${run} 0)
      set(run_sources_${run})
    endif()
    set(last_alone FALSE)
    if(kib GREATER budget)
      set(last_alone TRUE)
    endif()
    list(APPEND run_sources_${run} ${source})
    math(EXPR run_kib_${run} "${run_kib_${run}} + ${kib}")
  endforeach()
  set(index 0)
  foreach(r RANGE ${run})
    # As many batches as the budget needs, each filled to an equal share of the run.
    math(EXPR count "(${run_kib_${r}} + ${budget} - 1) / ${budget}")
    if(count LESS 1)
      set(count 1)
    endif()
    math(EXPR share "(${run_kib_${r}} + ${count} - 1) / ${count}")
    set(batch)
    set(filled 0)
    foreach(source IN LISTS run_sources_${r} ITEMS <end>)  # <end> closes the last batch
      if(NOT source STREQUAL "<end>")
        math(EXPR total "${filled} + ${kib_${source}}")
      endif()
      if(batch AND (source STREQUAL "<end>" OR total GREATER budget OR NOT filled LESS share))
        list(LENGTH batch members)
        if(members GREATER 1)
          set_source_files_properties(${batch} PROPERTIES UNITY_GROUP ${target}_${index})
          math(EXPR index "${index} + 1")
        endif()
        set(batch)
        set(filled 0)
      endif()
      if(NOT source STREQUAL "<end>")
        list(APPEND batch ${source})
        math(EXPR filled "${filled} + ${kib_${source}}")
      endif()
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # In a batch every source is an included file, so GCC takes a lambda or class of a source that
  # uses the source's anonymous-namespace types for one of a header.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# CLANG_UNITY, CLANG_TEST_UNITY, CLANG_RECORD_UNITY and CLANG_TEST_RECORD_UNITY replace UNITY,
# TEST_UNITY, RECORD_UNITY and TEST_RECORD_UNITY when clang compiles a Debug build (the checked build; not the fuzz build, which
# optimises). There a batch costs about half of what GCC's -O2 takes, and every batch pays the
# precompiled header, the shared instantiations and the weak code of the headers again, so
# fewer, larger batches cost less CPU in all; GCC's builds keep the batches sized for GCC.
macro(_project_clang_budgets)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_BUILD_TYPE STREQUAL "Debug" AND NOT TORVANE_FUZZ)
    foreach(kind UNITY TEST_UNITY RECORD_UNITY TEST_RECORD_UNITY)
      if(DEFINED ARG_CLANG_${kind})
        set(ARG_${kind} ${ARG_CLANG_${kind}})
      endif()
    endforeach()
  endif()
endmacro()

# The tests that draw in a window run through scripts/own-display.sh, which gives each its own
# virtual display when the screen stage runs them in parallel (TORVANE_OWN_DISPLAY) and runs them
# as they are otherwise. CTest prefixes a target's tests, and their discovery, with its emulator.
function(torvane_on_own_display target)
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/own-display.sh)
endfunction()

function(project_library name)
  cmake_parse_arguments(ARG "OWN_DISPLAY"
                        "UNITY;TEST_UNITY;RECORD_UNITY;TEST_RECORD_UNITY;CLANG_UNITY;CLANG_TEST_UNITY;CLANG_RECORD_UNITY;CLANG_TEST_RECORD_UNITY;RECORD_PART;PCH_FROM;TEST_PCH_FROM"
                        "DEPS;EXTERNAL;TEST_LABELS;PCH;TEST_PCH;TEST_BATCH_STARTS" ${ARGN})
  # The checked build (clang, no optimisation) takes larger batches than GCC's builds and the
  # fuzz build: see _project_clang_budgets.
  _project_clang_budgets()
  set(src_dir ${CMAKE_CURRENT_SOURCE_DIR})
  set(inc_root ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${inc_root})
  if(NOT EXISTS ${inc_root}/${name})
    # A link left by a build of the tree when the folder stood elsewhere goes first.
    file(REMOVE ${inc_root}/${name})
    file(CREATE_LINK ${src_dir} ${inc_root}/${name} SYMBOLIC)
  endif()
  _torvane_check_layer(${name} "${ARG_DEPS}")

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${src_dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/tests/")
  list(FILTER sources EXCLUDE REGEX "/fuzz/")
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${src_dir}/*.h)
  set(test_headers ${headers})
  list(FILTER headers EXCLUDE REGEX "/tests/")
  list(FILTER test_headers INCLUDE REGEX "/tests/")
  _project_record_sources(record_sources ${name} ${src_dir} "${name}/" "${headers}" "${ARG_RECORD_UNITY}" "${ARG_RECORD_PART}")
  if(sources OR record_sources)
    if(NOT sources)
      # A library of records only: its archive holds an empty source, the records stand beside it.
      set(sources ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
      file(CONFIGURE OUTPUT ${sources} CONTENT "// Generated by the build: the library's records are linked whole.\n")
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${inc_root})
    target_compile_options(${name} PRIVATE ${TORVANE_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} ${ARG_EXTERNAL})
    if(ARG_PCH AND TORVANE_PCH)
      target_precompile_headers(${name} PRIVATE ${ARG_PCH})
    elseif(ARG_PCH_FROM AND TORVANE_PCH)
      target_precompile_headers(${name} REUSE_FROM ${ARG_PCH_FROM})
    endif()
    # The record sources are linked whole into every program that links the library (an object
    # library on its link interface, not members of its archive): each registers its records
    # before main, so a program has every record type of the libraries it links, whether or not
    # one of its sources names the type. An archive member nothing refers to would be dropped.
    if(record_sources)
      add_library(${name}_records OBJECT ${record_sources})
      target_include_directories(${name}_records PRIVATE ${inc_root})
      target_compile_options(${name}_records PRIVATE ${TORVANE_WARNINGS})
      target_link_libraries(${name}_records PRIVATE ${ARG_DEPS} ${ARG_EXTERNAL})
      if(ARG_PCH AND TORVANE_PCH)
        target_precompile_headers(${name}_records REUSE_FROM ${name})
      elseif(ARG_PCH_FROM AND TORVANE_PCH)
        target_precompile_headers(${name}_records REUSE_FROM ${ARG_PCH_FROM})
      endif()
      target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}_records>)
      set_target_properties(${name}_records PROPERTIES TORVANE_LAYER ${TORVANE_CURRENT_LAYER})
    endif()
    _project_unity(${name} "${ARG_UNITY}")
    set_target_properties(${name} PROPERTIES TORVANE_LAYER ${TORVANE_CURRENT_LAYER})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${inc_root})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} ${ARG_EXTERNAL})
    set_target_properties(${name} PROPERTIES TORVANE_LAYER ${TORVANE_CURRENT_LAYER})
  endif()

  set_property(GLOBAL APPEND PROPERTY TORVANE_LIBRARIES ${name})

  file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${src_dir}/tests/*.cpp)
  if(test_sources AND TORVANE_TESTS)
    _project_record_sources(test_record_sources ${name}_tests ${src_dir}/tests "" "${test_headers}" "${ARG_TEST_RECORD_UNITY}" "")
    add_executable(${name}_tests ${test_sources} ${test_record_sources})
    target_compile_options(${name}_tests PRIVATE ${TORVANE_WARNINGS} ${TORVANE_LEAN_DEBUG_FLAGS})
    target_include_directories(${name}_tests PRIVATE ${src_dir}/tests)
    target_link_libraries(${name}_tests PRIVATE ${name} GTest::gtest GTest::gmock GTest::gtest_main)
    if(ARG_TEST_PCH AND TORVANE_PCH)
      # The tests' precompiled header is built by a target of its own, so that the tests of
      # other libraries can use it (TEST_PCH_FROM) without building these tests.
      set(pch_source ${CMAKE_CURRENT_BINARY_DIR}/${name}_tests_pch.cpp)
      file(CONFIGURE OUTPUT ${pch_source} CONTENT "// Generated by the build: hosts the tests' precompiled header.\n")
      add_library(${name}_tests_pch OBJECT ${pch_source})
      target_compile_options(${name}_tests_pch PRIVATE ${TORVANE_WARNINGS} ${TORVANE_LEAN_DEBUG_FLAGS})
      target_include_directories(${name}_tests_pch PRIVATE ${src_dir}/tests)
      target_link_libraries(${name}_tests_pch PRIVATE ${name} GTest::gtest GTest::gmock)
      target_precompile_headers(${name}_tests_pch PRIVATE ${ARG_TEST_PCH})
      target_precompile_headers(${name}_tests REUSE_FROM ${name}_tests_pch)
    elseif(ARG_TEST_PCH_FROM AND TORVANE_PCH)
      target_precompile_headers(${name}_tests REUSE_FROM ${ARG_TEST_PCH_FROM}_tests_pch)
    endif()
    _project_unity(${name}_tests "${ARG_TEST_UNITY}" ${ARG_TEST_BATCH_STARTS})
    # Before discovery, which reads the launcher when it is called.
    if(ARG_OWN_DISPLAY OR ARG_TEST_LABELS MATCHES "(^|;)screen(;|$)")
      torvane_on_own_display(${name}_tests)
    endif()
    include(GoogleTest)
    gtest_discover_tests(${name}_tests
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      PROPERTIES LABELS ${name}
      DISCOVERY_TIMEOUT 60)
    if(ARG_TEST_LABELS)
      # Discovery cannot pass a list of labels through, so a second ctest include, read after
      # the discovered tests, labels them all.
      # Screen tests run the layout audit of their frames (StoredFrames.h) and fail on a finding,
      # unless TORVANE_LAYOUT_AUDIT says otherwise.
      set(label_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_tests_labels.cmake)
      set(label_environment "")
      if(ARG_TEST_LABELS MATCHES "(^|;)screen(;|$)")
        set(label_environment " ENVIRONMENT TORVANE_LAYOUT_AUDIT_DEFAULT=fail")
      endif()
      file(WRITE ${label_file}
        "if(${name}_tests_TESTS)\n  set_tests_properties(\${${name}_tests_TESTS} PROPERTIES LABELS \"${name};${ARG_TEST_LABELS}\"${label_environment})\nendif()\n")
      set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${label_file})
    endif()
  endif()
endfunction()
