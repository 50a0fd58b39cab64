# problab_tests(NAME SOURCES... LIBS lib...): one GoogleTest executable of a folder's tests/.
function(problab_tests name)
  if(NOT PROBLAB_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    PROBLAB_SOURCE_DIR="${PROJECT_SOURCE_DIR}" PROBLAB_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30 PROPERTIES TIMEOUT 120)
endfunction()

# problab_library(NAME SOURCES... LIBS lib...): a layer or unit library; includes are rooted
# at the project folder ("runtime/cp866.h").
function(problab_library name)
  cmake_parse_arguments(L "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_LIBS})
endfunction()

# problab_program(NAME SOURCES... LIBS lib...): one of the suite's programs, built into bin/
# and installed into the private program folder; every program takes its command line through
# the suite library.
function(problab_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${P_LIBS} suite)
  set_property(GLOBAL APPEND PROPERTY PROBLAB_PROGRAMS ${name})
endfunction()
