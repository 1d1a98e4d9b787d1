# Every package the build uses, found once here at the top so that the imported
# targets are seen by every folder below. tools/install-deps installs them.

find_package(PkgConfig REQUIRED)

# The engine: property lists, OpenGL ES 2.0 and EGL, SDL2 with its image, mixer
# and TrueType parts.
pkg_check_modules(PLIST REQUIRED IMPORTED_TARGET libplist-2.0)
if(ANDROID)
  # The NDK's sysroot has the two libraries but no pkg-config files for them.
  foreach(gl GLESv2 EGL)
    string(TOUPPER ${gl} prefix)
    find_library(PERCH_${prefix}_LIBRARY ${gl} REQUIRED)
    add_library(PkgConfig::${prefix} INTERFACE IMPORTED)
    target_link_libraries(PkgConfig::${prefix} INTERFACE ${PERCH_${prefix}_LIBRARY})
  endforeach()
else()
  pkg_check_modules(GLESV2 REQUIRED IMPORTED_TARGET glesv2)
  pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
endif()
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image REQUIRED)

# SDL2_mixer and SDL2_ttf ship CMake packages on Debian; elsewhere pkg-config
# may be all there is. Either way `variable` names the target to link.
function(perch_find_sdl2_part name variable)
  find_package(${name} CONFIG QUIET)
  if(TARGET ${name}::${name})
    set(${variable} ${name}::${name} PARENT_SCOPE)
  else()
    string(TOUPPER ${name} prefix)
    pkg_check_modules(${prefix} REQUIRED IMPORTED_TARGET ${name})
    set(${variable} PkgConfig::${prefix} PARENT_SCOPE)
  endif()
endfunction()
perch_find_sdl2_part(SDL2_mixer PERCH_SDL2_MIXER)
perch_find_sdl2_part(SDL2_ttf PERCH_SDL2_TTF)

# The desktop program: Xlib, for what SDL does not report of its window.
if(PERCH_BUILD_DESKTOP)
  pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
endif()

# The game: save files are msgpack records.
find_package(msgpack CONFIG REQUIRED)

# The host library that the Java host app loads: only the JNI headers, found
# beside the JDK's javac (the virtual machine loads the library, so nothing
# links libjvm); its JVM test compiles the Java host and runs it. The Android
# NDK has the headers in its sysroot, and a phone's build needs no JDK.
if(ANDROID)
  find_path(PERCH_JNI_INCLUDE jni.h REQUIRED)
  set(PERCH_JNI_MD_INCLUDE "${PERCH_JNI_INCLUDE}")
else()
  find_package(Java 17 REQUIRED COMPONENTS Development Runtime)
  get_filename_component(perch_javac "${Java_JAVAC_EXECUTABLE}" REALPATH)
  get_filename_component(perch_jdk "${perch_javac}" DIRECTORY)
  get_filename_component(perch_jdk "${perch_jdk}" DIRECTORY)
  find_path(PERCH_JNI_INCLUDE jni.h HINTS "${perch_jdk}/include" REQUIRED)
  find_path(PERCH_JNI_MD_INCLUDE jni_md.h HINTS "${PERCH_JNI_INCLUDE}/linux" REQUIRED)
endif()

if(PERCH_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(PERCH_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
