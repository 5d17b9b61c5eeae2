# The phone's compiler and standard library on the desktop: clang with libc++ (Debian's
# libc++-dev, libc++abi-dev). C++ libraries the build links must be built with libc++ too:
# GoogleTest is built from its sources (RPS_GTEST_SOURCE_DIR), cpp-httplib is compiled from its
# header (RPS_HTTPLIB_HEADER_ONLY), the benchmarks are left out.
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_FLAGS_INIT "-stdlib=libc++")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-stdlib=libc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-stdlib=libc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-stdlib=libc++")
set(RPS_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "")
set(RPS_BENCHMARKS OFF CACHE BOOL "")
set(RPS_HTTPLIB_HEADER_ONLY ON CACHE BOOL "")
