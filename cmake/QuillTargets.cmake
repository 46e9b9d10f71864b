# Shared helpers for the project's targets.

# Warnings every target of ours compiles with.
function(quill_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(QUILL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# quill_module(NAME SOURCES ... [DEPS ...] [PUBLIC_DEPS ...])
# One static library per engine module or game subsystem, named quill_<NAME>.
# Includes are rooted at the repository top: #include "engine/core/Entity.h".
function(quill_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
  add_library(quill_${name} STATIC ${M_SOURCES})
  target_include_directories(quill_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(quill_${name} PUBLIC ${M_PUBLIC_DEPS} PRIVATE ${M_DEPS})
  target_compile_definitions(quill_${name} PUBLIC QUILL_CONTENT_DIR="${QUILL_CONTENT_DIR}")
  quill_warnings(quill_${name})
endfunction()

# quill_test(NAME LABEL SOURCES ... [DEPS ...])
# A GoogleTest executable whose cases are registered with CTest under LABEL. Cases of programs
# naming the same RESOURCE_LOCK never run at the same time (CTest still runs everything else
# beside them).
function(quill_test name)
  cmake_parse_arguments(T "" "LABEL;RESOURCE_LOCK" "SOURCES;DEPS" ${ARGN})
  if(NOT T_SOURCES)
    return()  # a globbed test folder with no tests yet
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE quill_test_support ${T_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_precompile_headers(${name} REUSE_FROM quill_test_support)
  quill_warnings(${name})
  set(lock)
  if(T_RESOURCE_LOCK)
    set(lock RESOURCE_LOCK ${T_RESOURCE_LOCK})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS "${T_LABEL}" ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" ${lock}
    DISCOVERY_TIMEOUT 30)
endfunction()
