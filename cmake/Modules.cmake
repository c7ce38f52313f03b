# Helpers that turn the folder layout into targets.
#
# Include roots: engine code sees only `engine/` (through a folder holding a link to it), so an
# include of client code cannot resolve; a layering check also runs on every build.

set(PAV_ENGINE_INCLUDE "${CMAKE_BINARY_DIR}/include/engine_root")
set(PAV_DEVSERVER_INCLUDE "${CMAKE_BINARY_DIR}/include/devserver_root")
file(MAKE_DIRECTORY "${PAV_ENGINE_INCLUDE}" "${PAV_DEVSERVER_INCLUDE}")
file(CREATE_LINK "${CMAKE_SOURCE_DIR}/engine" "${PAV_ENGINE_INCLUDE}/engine" SYMBOLIC)
file(CREATE_LINK "${CMAKE_SOURCE_DIR}/devserver" "${PAV_DEVSERVER_INCLUDE}/devserver" SYMBOLIC)

add_custom_target(pav_layering ALL
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayering.cmake
  COMMENT "Checking that engine/ and devserver/ include no client code")

# Sources of a set of folders, split into library sources and test sources.
function(pav_collect out_lib out_test)
  set(lib)
  set(tst)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
    foreach(f IN LISTS found)
      if(f MATCHES "_test\\.cpp$")
        list(APPEND tst "${f}")
      else()
        list(APPEND lib "${f}")
      endif()
    endforeach()
  endforeach()
  set(${out_lib} "${lib}" PARENT_SCOPE)
  set(${out_test} "${tst}" PARENT_SCOPE)
endfunction()

# A test executable registered with ctest. LONG: its suites run whole roads or battles, so a
# parallel ctest starts them first rather than last (a fresh build has no timings to go by).
function(pav_test_executable name)
  cmake_parse_arguments(T "LONG" "" "SOURCES;LIBS" ${ARGN})
  if(NOT PAV_BUILD_TESTS OR NOT T_SOURCES)
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main)
  # Test code is not where the time goes when tests run, but optimising its many template
  # instantiations is a third of the sanitizer build: the libraries keep -O1, the tests take -O0.
  if(PAV_SANITIZE)
    target_compile_options(${name} PRIVATE -O0)
  endif()
  # One ctest test per suite (`ctest -R Suite`; `<executable> --gtest_filter=Suite.Test` runs one).
  set(suites "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake")
  set(cost 0)
  if(T_LONG)
    set(cost 100)
  endif()
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:${name}> -DNAME=${name} -DOUT=${suites}
      -DWORKDIR=${CMAKE_CURRENT_BINARY_DIR} -DTIMEOUT=300 -DCOST=${cost}
      -P ${CMAKE_SOURCE_DIR}/cmake/GTestSuites.cmake
    BYPRODUCTS ${suites} VERBATIM)
  set(include "${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake")
  file(WRITE "${include}"
    "if(EXISTS [==[${suites}]==])\n  include([==[${suites}]==])\nelse()\n"
    "  add_test([==[${name}_NOT_BUILT]==] [==[${name}_NOT_BUILT]==])\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include}")
endfunction()

# engine_module(NAME n DIRS d... [DEPS engine_x...] [LIBS ext...])
# Builds engine_<n> from engine/<d>/ and engine_<n>_test from the *_test.cpp files beside it.
function(engine_module)
  cmake_parse_arguments(M "" "NAME" "DIRS;DEPS;LIBS;TEST_LIBS" ${ARGN})
  set(dirs)
  foreach(d IN LISTS M_DIRS)
    list(APPEND dirs "${CMAKE_SOURCE_DIR}/engine/${d}")
  endforeach()
  pav_collect(lib tst ${dirs})
  set(target engine_${M_NAME})
  if(lib)
    add_library(${target} ${PAV_LIBRARY_TYPE} ${lib})
    target_include_directories(${target} PUBLIC "${PAV_ENGINE_INCLUDE}")
    target_link_libraries(${target} PUBLIC ${M_DEPS} ${M_LIBS})
    add_dependencies(${target} pav_layering)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PAV_ENGINE_INCLUDE}")
    target_link_libraries(${target} INTERFACE ${M_DEPS} ${M_LIBS})
  endif()
  set_property(GLOBAL APPEND PROPERTY PAV_ENGINE_MODULES ${target})
  pav_test_executable(${target}_test SOURCES ${tst} LIBS ${target} ${M_TEST_LIBS})
endfunction()
