# Shared build settings and the helpers every module uses.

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

# Each library and test binary compiles its files in batches, a few files to one compiler run (a unity build):
# each run reads the same large headers (the standard library, JSON, Qt, GoogleTest) once for the batch rather
# than once a file, which halves the CPU time of a build. A file's batch follows from a hash of its path: the
# folder's files are dealt into 2^k batches of at most about eight files, so that a file added to the folder only
# ever splits batches and never puts two files that are already there into one. The files of a batch share one
# translation unit: a name of a file's own (in its anonymous namespace, or static) must differ from the names of
# the other files of its batch. ZORVEL_UNITY=OFF compiles each file alone (quicker to rebuild after an edit).
option(ZORVEL_UNITY "Compile each target's files in batches" ON)
function(zorvel_batches target)
  if(NOT ZORVEL_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  set(batches 1)
  math(EXPR room "${batches} * 8")
  while(count GREATER room)
    math(EXPR batches "${batches} * 2")
    math(EXPR room "${batches} * 8")
  endwhile()
  foreach(source ${sources})
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
    string(MD5 hash ${path})
    string(SUBSTRING ${hash} 0 7 hash)
    math(EXPR batch "0x${hash} % ${batches}")
    set_property(SOURCE ${source} PROPERTY UNITY_GROUP ${batch})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC takes a file included into another for a header, and so warns of every coroutine frame and lambda of a
  # batch's files that its fields have no linkage, which holds only for types declared in headers.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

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
    zorvel_batches(${name})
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
  zorvel_batches(${name})
  # Leaks that system libraries keep for the process's life (fonts of the views' tests) are suppressed.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
endfunction()
