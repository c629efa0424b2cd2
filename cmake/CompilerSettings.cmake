# Language level, warnings and Debian's default hardening for our own targets.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_library(zendrik_compiler_settings INTERFACE)
add_library(zendrik::compiler_settings ALIAS zendrik_compiler_settings)

target_compile_features(zendrik_compiler_settings INTERFACE cxx_std_17)
target_compile_options(zendrik_compiler_settings INTERFACE
    -Wall -Wextra -Wpedantic
    -fstack-protector-strong -Wformat -Werror=format-security)
# Fortify needs the optimiser; a Debug build would only warn about it.
target_compile_definitions(zendrik_compiler_settings INTERFACE
    $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
if(WIN32)
    # MinGW's runtime for the stack protector is a library of its own, and
    # a static C++ runtime leaves the .exe needing system DLLs alone.
    target_link_options(zendrik_compiler_settings INTERFACE
        -fstack-protector-strong -static)
else()
    # RELRO and immediate binding exist only for ELF.
    target_link_options(zendrik_compiler_settings INTERFACE
        -Wl,-z,relro -Wl,-z,now)
endif()

include(Sanitizers)
