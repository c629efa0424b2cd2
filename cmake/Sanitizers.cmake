# ZENDRIK_SANITIZE=ON builds our own targets with AddressSanitizer and
# UndefinedBehaviorSanitizer. Every target of ours links
# zendrik::compiler_settings, so that is where the flags go; the toolkit's
# libraries stay as Debian built them.
option(ZENDRIK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(ZENDRIK_SANITIZE)
    set(_zendrik_sanitize_flags
        -fsanitize=address,undefined
        # Any finding ends the process with a failure instead of a warning.
        -fno-sanitize-recover=all
        # Full stacks for findings and leak reports.
        -fno-omit-frame-pointer)
    target_compile_options(zendrik_compiler_settings INTERFACE ${_zendrik_sanitize_flags} -g)
    target_link_options(zendrik_compiler_settings INTERFACE ${_zendrik_sanitize_flags})
endif()
