# kov_layer(NAME DEPS ...): a static library kov_NAME from every .cpp file of
# the calling folder, with src/ as include root.
function(kov_layer name)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(kov_${name} STATIC ${sources})
    target_include_directories(kov_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(kov_${name} PUBLIC ${L_DEPS})
  else()
    add_library(kov_${name} INTERFACE)
    target_include_directories(kov_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(kov_${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# kov_test_suite(NAME LIBS ...): one GoogleTest program from tests/NAME/*.cpp.
function(kov_test_suite name)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE kov_test_support ${T_LIBS} GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name}_tests PRIVATE
    KOV_SOURCE_DIR="${PROJECT_SOURCE_DIR}" KOV_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 30
    PROPERTIES ENVIRONMENT "KOV_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
