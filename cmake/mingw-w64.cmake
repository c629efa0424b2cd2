# Cross build for 64-bit Windows with Debian's MinGW-w64 and the toolkit that
# scripts/build-wx-msw builds into the user's cache:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#       -DZENDRIK_WX_MSW_PREFIX="$(scripts/build-wx-msw)"
# Its binaries run here under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(_zendrik_triplet x86_64-w64-mingw32)

# The POSIX thread model, as the toolkit was built with.
set(CMAKE_C_COMPILER ${_zendrik_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_zendrik_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${_zendrik_triplet}-windres)

set(ZENDRIK_WX_MSW_PREFIX "" CACHE PATH "Where scripts/build-wx-msw installed the toolkit")
# CMake's own trial builds read this file too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZENDRIK_WX_MSW_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${_zendrik_triplet} ${ZENDRIK_WX_MSW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Forced, so that a build folder follows the toolkit to a new folder when its
# version or options change.
set(wxWidgets_CONFIG_EXECUTABLE ${ZENDRIK_WX_MSW_PREFIX}/bin/wx-config CACHE FILEPATH "wx-config of the Windows toolkit" FORCE)

set(CMAKE_CROSSCOMPILING_EMULATOR wine)
