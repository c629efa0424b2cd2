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
    # What Debian 13 builds every package with besides: stack probes, so
    # that no large frame jumps the guard page below the stack, and the
    # processor's control-flow protection where it has one (Intel CET's
    # indirect branch tracking and shadow stack on amd64, pointer
    # authentication and branch targets on arm64); armhf has neither.
    include(CheckCXXCompilerFlag)
    set(_hardening -fstack-clash-protection)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86)$")
        list(APPEND _hardening -fcf-protection)
    elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
        list(APPEND _hardening -mbranch-protection=standard)
    endif()
    foreach(_flag IN LISTS _hardening)
        string(MAKE_C_IDENTIFIER "ZENDRIK_HAS${_flag}" _known)
        check_cxx_compiler_flag(${_flag} ${_known})
        if(${_known})
            target_compile_options(zendrik_compiler_settings INTERFACE ${_flag})
        endif()
    endforeach()
endif()

include(Sanitizers)
