# The phone's build: the host library configured without the desktop program,
# the tests or the benchmarks, which must then ask for nothing of theirs (Xlib
# above all, which a phone has not). Run with -DSOURCE=... -DBINARY=...
# -DGENERATOR=...; configures only (the library's objects are the ones every
# other build compiles).
file(REMOVE_RECURSE "${BINARY}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -S "${SOURCE}" -B "${BINARY}" -G "${GENERATOR}"
          -DPERCH_BUILD_DESKTOP=OFF -DPERCH_BUILD_TESTS=OFF -DPERCH_BUILD_BENCHMARKS=OFF
  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the host library alone does not configure:\n${output}")
endif()
file(READ "${BINARY}/CMakeCache.txt" cache)
if(cache MATCHES "X11_")
  message(FATAL_ERROR "the host library alone still looks for Xlib")
endif()
if(EXISTS "${BINARY}/desktop")
  message(FATAL_ERROR "the host library alone still configures the desktop program")
endif()
file(READ "${BINARY}/build.ninja" ninja)
if(NOT ninja MATCHES "jni/libperch.so")
  message(FATAL_ERROR "the host library alone has no libperch.so to build")
endif()
file(REMOVE_RECURSE "${BINARY}")
message(STATUS "the host library configures alone")
