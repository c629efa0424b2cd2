# Cross build for another Debian architecture with Debian's cross toolchain
# and the target's multiarch -dev packages (scripts/install-deps arm64):
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/debian-cross.cmake
# ZENDRIK_TARGET_ARCH picks the Debian architecture: arm64 (the default) or
# armhf. Its binaries run here under qemu's user-mode emulation.
set(ZENDRIK_TARGET_ARCH arm64 CACHE STRING "Debian architecture to build for")

if(ZENDRIK_TARGET_ARCH STREQUAL arm64)
    set(CMAKE_SYSTEM_PROCESSOR aarch64)
    set(_zendrik_triplet aarch64-linux-gnu)
    set(_zendrik_qemu qemu-aarch64-static)
elseif(ZENDRIK_TARGET_ARCH STREQUAL armhf)
    set(CMAKE_SYSTEM_PROCESSOR armv7l)
    set(_zendrik_triplet arm-linux-gnueabihf)
    set(_zendrik_qemu qemu-arm-static)
else()
    message(FATAL_ERROR "ZENDRIK_TARGET_ARCH: ${ZENDRIK_TARGET_ARCH} is not arm64 or armhf")
endif()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${_zendrik_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${_zendrik_triplet}-g++)
# Multiarch: the target's libraries live in /usr/lib/TRIPLET beside this
# machine's, and the headers they share in /usr/include.
set(CMAKE_LIBRARY_ARCHITECTURE ${_zendrik_triplet})
set(CMAKE_FIND_ROOT_PATH /)
# Programs (msgfmt, rsvg-convert, gzip) are this machine's; libraries and
# packages only the target's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The toolkit's flags come from the target's own wx-config, not this
# machine's /usr/bin/wx-config.
set(wxWidgets_CONFIG_EXECUTABLE
    /usr/lib/${_zendrik_triplet}/wx/config/gtk3-unicode-3.2 CACHE FILEPATH "wx-config of the target")
# pkg-config answers for the target's .pc files only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${_zendrik_triplet}/pkgconfig:/usr/share/pkgconfig)

# -L / finds the target's dynamic loader and libraries where multiarch put
# them; a binfmt registration is not needed.
set(CMAKE_CROSSCOMPILING_EMULATOR ${_zendrik_qemu} -L /)
# The package is for the target, not for this machine.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${ZENDRIK_TARGET_ARCH})
