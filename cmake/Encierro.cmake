# Helpers shared by every CMakeLists of the project.

# encierro_engine_module(NAME SOURCES... [PUBLIC_DEPS ...] [PRIVATE_DEPS ...])
# Declares the shared library engine_NAME. Modules register component classes and subsystems from
# static objects; a shared library runs them when it loads, whether or not the program names anything
# in it (the global --no-as-needed keeps the linker from dropping such a library). Include paths
# start at the repository root:
#   #include "engine/physics/RigidBody.h"
function(encierro_engine_module name)
  cmake_parse_arguments(M "" "" "SOURCES;PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(engine_${name} SHARED ${M_SOURCES})
  target_include_directories(engine_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(engine_${name} PUBLIC ${M_PUBLIC_DEPS} PRIVATE ${M_PRIVATE_DEPS})
  set_property(GLOBAL APPEND PROPERTY ENCIERRO_ENGINE_MODULES engine_${name})
endfunction()

# encierro_test(NAME SOURCES... [LIBS ...])
# One GoogleTest executable; every case is registered with ctest. Tests run from the repository
# root so that content/ paths resolve, and never touch the user's own settings or data folders.
# Cases of a table are named by their index or by the suite's name generator, never by the printed
# value: a case that holds a string or a pointer prints as raw bytes, addresses included, and its
# name would change from one build to the next.
function(encierro_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} encierro_test_support GTest::gmock GTest::gtest)
  gtest_discover_tests(${name}
    NO_PRETTY_VALUES
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "ENCIERRO_CONTENT=${PROJECT_SOURCE_DIR}/content;ALSOFT_DRIVERS=null;SDL_VIDEODRIVER=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

# encierro_bench(NAME SOURCES... [LIBS ...])
function(encierro_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
endfunction()

# Adds every SUBDIR/CMakeLists.txt found below DIR, in a fixed order.
function(encierro_add_present_subdirs)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
