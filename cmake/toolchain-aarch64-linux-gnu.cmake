# Cross-builds for 64-bit ARM Linux with Debian's cross compiler
# (crossbuild-essential-arm64) against the multiarch :arm64 packages, which
# live beside the native ones under /usr (lib/aarch64-linux-gnu, and headers
# shared by both). tools/test-arm64 installs them and runs the tests under
# qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(perch_cross aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${perch_cross}-gcc)
set(CMAKE_CXX_COMPILER ${perch_cross}-g++)
# The exports test and the size report read the target's objects.
find_program(CMAKE_NM ${perch_cross}-nm REQUIRED)
find_program(CMAKE_STRIP ${perch_cross}-strip REQUIRED)
find_program(CMAKE_OBJCOPY ${perch_cross}-objcopy REQUIRED)
# pkgconf:arm64 answers with the arm64 libraries' flags.
find_program(PKG_CONFIG_EXECUTABLE ${perch_cross}-pkg-config REQUIRED)

# Without binfmt the tests' programs are started through the emulator: ctest
# does so for the test programs, and the tests that start programs of the
# build themselves take it from tests/CMakeLists.txt. The static emulator
# leaves LD_PRELOAD to the emulated program (a dynamic one would try to preload
# the arm64 shims of the desktop tests into itself). libc6:arm64 puts the
# loader at /lib/ld-linux-aarch64.so.1, so no sysroot prefix is needed.
find_program(PERCH_QEMU_AARCH64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PERCH_QEMU_AARCH64})

# The multiarch layout has no separate root: the packages' files are found
# where the native build finds them, and the compiler itself keeps to the arm64
# ones through its multiarch search paths. Programs (javac, python3, the
# emulator) are the build machine's own.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
