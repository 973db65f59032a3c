# CMake toolchain file for 64-bit Windows with Debian's mingw-w64 (posix thread model, so that
# std::thread and std::mutex work). The program is linked statically against libgcc, libstdc++ and
# winpthread, so it needs only Windows' own DLLs.
#
# The Windows builds of the libraries come from scripts/windows-deps.sh, which prints their
# prefix on its last line:
#   cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#     -DTESSEL_WINDOWS_DEPS="$(scripts/windows-deps.sh | tail -n 1)"
# TESSEL_WINDOWS_DEPS may also be a list of prefixes, or come from the environment variable of the
# same name.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TESSEL_MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${TESSEL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TESSEL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TESSEL_MINGW_TRIPLET}-windres)

if(NOT TESSEL_WINDOWS_DEPS AND DEFINED ENV{TESSEL_WINDOWS_DEPS})
  set(TESSEL_WINDOWS_DEPS "$ENV{TESSEL_WINDOWS_DEPS}")
endif()
set(TESSEL_WINDOWS_DEPS "${TESSEL_WINDOWS_DEPS}" CACHE STRING
  "Prefix (or list of prefixes) holding the Windows builds of the libraries (scripts/windows-deps.sh)")
# try_compile() projects read this file again: hand the prefix on to them.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TESSEL_WINDOWS_DEPS)

# Libraries, headers and package files come only from the dependency prefix and from the
# toolchain's own sysroot (which holds Debian's zlib for mingw); programs come from the host.
set(CMAKE_FIND_ROOT_PATH ${TESSEL_WINDOWS_DEPS} /usr/${TESSEL_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config must not hand out the host's .pc files. The .pc files hold absolute paths, so no
# sysroot is prepended.
set(_tessel_pkg_config_path "")
foreach(_tessel_prefix IN LISTS TESSEL_WINDOWS_DEPS)
  list(APPEND _tessel_pkg_config_path "${_tessel_prefix}/lib/pkgconfig" "${_tessel_prefix}/share/pkgconfig")
endforeach()
string(REPLACE ";" ":" _tessel_pkg_config_path "${_tessel_pkg_config_path}")
set(ENV{PKG_CONFIG_LIBDIR} "${_tessel_pkg_config_path}")
set(ENV{PKG_CONFIG_PATH} "")
unset(ENV{PKG_CONFIG_SYSROOT_DIR})

# Only Windows' own DLLs at run time: libgcc, libstdc++ and winpthread go into the executable.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")

# Lets ctest (and gtest_discover_tests) run the Windows executables under Wine when it is there.
find_program(TESSEL_WINE NAMES wine64 wine)
if(TESSEL_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TESSEL_WINE})
endif()
