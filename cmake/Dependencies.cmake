# Every package the build uses, found once here at the top so that the imported
# targets are seen by every folder below. tools/install-deps installs them.

find_package(PkgConfig REQUIRED)

# The engine: property lists, OpenGL ES 2.0 and EGL, SDL2 with its image, mixer
# and TrueType parts.
pkg_check_modules(PLIST REQUIRED IMPORTED_TARGET libplist-2.0)
pkg_check_modules(GLESV2 REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image REQUIRED)

# SDL2_mixer and SDL2_ttf ship CMake packages on Debian; elsewhere pkg-config
# may be all there is. Either way the target to link is in a variable.
find_package(SDL2_mixer CONFIG QUIET)
if(TARGET SDL2_mixer::SDL2_mixer)
  set(PERCH_SDL2_MIXER SDL2_mixer::SDL2_mixer)
else()
  pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
  set(PERCH_SDL2_MIXER PkgConfig::SDL2_MIXER)
endif()
find_package(SDL2_ttf CONFIG QUIET)
if(TARGET SDL2_ttf::SDL2_ttf)
  set(PERCH_SDL2_TTF SDL2_ttf::SDL2_ttf)
else()
  pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
  set(PERCH_SDL2_TTF PkgConfig::SDL2_TTF)
endif()

# The game: save files are msgpack records.
find_package(msgpack CONFIG REQUIRED)

if(PERCH_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(PERCH_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
