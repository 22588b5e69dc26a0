# Shared build settings and the two helpers every module uses.

add_library(zorvel_options INTERFACE)
target_compile_options(zorvel_options INTERFACE -Wall -Wextra -Wpedantic)
if(ZORVEL_WERROR)
  target_compile_options(zorvel_options INTERFACE -Werror)
endif()
if(ZORVEL_SANITIZE)
  target_compile_options(zorvel_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined)
  target_link_options(zorvel_options INTERFACE -fsanitize=address,undefined)
endif()

# zorvel_module(NAME DEPS dep... [EXCLUDE path...]): a library from every .cpp in the calling folder but those
# under the excluded paths (a program's main file, a folder built as a target of its own).
function(zorvel_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(excluded ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${excluded}")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC zorvel_options ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE zorvel_options ${ARG_DEPS})
  endif()
endfunction()

# zorvel_tests(NAME DEPS dep...): one GoogleTest binary from every .cpp in the calling folder.
function(zorvel_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE zorvel_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  # Leaks that system libraries keep for the process's life (fonts of the views' tests) are suppressed.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
endfunction()
