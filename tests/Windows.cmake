# The Windows build's tests: the in-process tests, the entry and the
# end-to-end behaviours of the Linux build where they fit, each under Wine on
# an Xvfb with a window manager and a Wine prefix of its own (support/wine-exec).
# The X clients that drive and read the program run on this machine, as in
# any cross build; what is about GTK or X itself stays with the Linux build.
set(WINE_EXEC "${CMAKE_CURRENT_SOURCE_DIR}/support/wine-exec")

# Every test's prefix is a copy of one set up once per build folder, by the
# fixture below or by whichever run comes first (the tests' discovery at
# build time); wine-exec finds it through WINE_PREFIX_TEMPLATE, which every
# test of this build inherits from ctest.
set(WINE_PREFIX_TEMPLATE "${CMAKE_CURRENT_BINARY_DIR}/wine-prefix")
set(WINE_PREFIX_FIXTURE wine_prefix)
file(CONFIGURE OUTPUT wine-environment.cmake
    CONTENT "set(ENV{WINE_PREFIX_TEMPLATE} \"${WINE_PREFIX_TEMPLATE}\")\n")
set_property(DIRECTORY APPEND PROPERTY
    TEST_INCLUDE_FILES "${CMAKE_CURRENT_BINARY_DIR}/wine-environment.cmake")
# A program started in a copy, its status handed back through wine.
add_test(NAME wine.prefix_template
    COMMAND "${WINE_EXEC}" bash -c "wine cmd.exe /c exit 7 && exit 1 || test $? -eq 7")
set_tests_properties(wine.prefix_template PROPERTIES
    FIXTURES_SETUP ${WINE_PREFIX_FIXTURE} TIMEOUT 300 LABELS windows)
# Runs a Windows binary of this build under Wine on a display of its own.
set(WINE_RUNNER "${WINE_EXEC};--template;${WINE_PREFIX_TEMPLATE};${CMAKE_CROSSCOMPILING_EMULATOR}")

include(ExternalProject)
set(host_tools_dir "${CMAKE_CURRENT_BINARY_DIR}/host-tools")
ExternalProject_Add(host_test_tools
    SOURCE_DIR "${CMAKE_CURRENT_SOURCE_DIR}/support"
    BINARY_DIR "${host_tools_dir}"
    # Wine's windows are X windows: the Wayland clients are not needed.
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DZENDRIK_WAYLAND_TEST_TOOLS=OFF
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON)
set(E2E_TOOLS_ENV
    "X_CLOSE_REQUEST=${host_tools_dir}/x-close-request"
    "X_KEYS=${host_tools_dir}/x-keys"
    "X_INK_TRACE=${host_tools_dir}/x-ink-trace"
    "ZENDRIK_RUNNER=${CMAKE_CROSSCOMPILING_EMULATOR}"
    "WX_VERSION=${wxWidgets_VERSION_STRING}"
    "RIGHT_TO_LEFT_LANGUAGES=${RIGHT_TO_LEFT_LIST}"
    "PLANTED_DLL=$<TARGET_FILE:planted-dll>"
    "MSAA_CLIENT=$<TARGET_FILE:msaa-client>")

# What a test plants beside the program as a system DLL (e2e/windows/planted_files.sh).
add_library(planted-dll MODULE "${CMAKE_CURRENT_SOURCE_DIR}/support/planted-dll.cpp")
target_link_libraries(planted-dll PRIVATE zendrik::compiler_settings)

# GoogleTest from Debian's sources, built with the cross compiler.
find_path(GOOGLETEST_SOURCE_DIR googletest/include/gtest/gtest.h
    PATHS /usr/src/googletest NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory("${GOOGLETEST_SOURCE_DIR}" googletest EXCLUDE_FROM_ALL SYSTEM)
include(GoogleTest)

add_subdirectory(unit)
add_subdirectory(entry)
add_subdirectory(e2e)
