# project_library(<name> [DEPS <project libraries>] [EXTERNAL <imported targets>])
#
# Makes one static library from every .cpp below the calling folder (tests/ excluded) and,
# when the folder has tests/, one GoogleTest executable registered with ctest.
#
# Layering: a library's headers are reachable as "<name>/File.h" only through an include
# folder of its own (build/include/<name>/<name> links to the source folder), and only a target
# that links the library gets that folder. Including a layer that is not a stated dependency
# therefore fails the build.
function(project_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXTERNAL;TEST_LABELS" ${ARGN})
  set(src_dir ${CMAKE_CURRENT_SOURCE_DIR})
  set(inc_root ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${inc_root})
  if(NOT EXISTS ${inc_root}/${name})
    file(CREATE_LINK ${src_dir} ${inc_root}/${name} SYMBOLIC)
  endif()

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${src_dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/tests/")
  list(FILTER sources EXCLUDE REGEX "/fuzz/")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${inc_root})
    target_compile_options(${name} PRIVATE ${TORVANE_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} ${ARG_EXTERNAL})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${inc_root})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} ${ARG_EXTERNAL})
  endif()

  file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${src_dir}/tests/*.cpp)
  if(test_sources)
    add_executable(${name}_tests ${test_sources})
    target_compile_options(${name}_tests PRIVATE ${TORVANE_WARNINGS})
    target_include_directories(${name}_tests PRIVATE ${src_dir}/tests)
    target_link_libraries(${name}_tests PRIVATE ${name} GTest::gtest GTest::gmock GTest::gtest_main)
    include(GoogleTest)
    gtest_discover_tests(${name}_tests
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      PROPERTIES LABELS "${name};${ARG_TEST_LABELS}"
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
