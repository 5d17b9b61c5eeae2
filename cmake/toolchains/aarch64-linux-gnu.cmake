# The phone's processor family on the desktop: a cross build for 64-bit ARM with Debian's
# cross compiler against its multiarch arm64 libraries, its programs run under qemu-aarch64
# (the arm64 loader and libraries are found from / as on an arm64 system).
# pkg-config must look at the arm64 libraries: scripts/run-tests sets PKG_CONFIG_LIBDIR.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /)
set(RPS_BENCHMARKS OFF CACHE BOOL "")
