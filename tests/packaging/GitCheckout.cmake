# Sets VARIABLE to TRUE when the project's folder is a git checkout of its
# own, with git there to read it: not an unpacked archive, even one that
# lies inside some other repository.
function(zendrik_is_git_checkout variable)
    set(${variable} FALSE PARENT_SCOPE)
    find_program(ZENDRIK_GIT git)
    if(NOT ZENDRIK_GIT)
        return()
    endif()
    execute_process(COMMAND "${ZENDRIK_GIT}" -C "${PROJECT_SOURCE_DIR}" rev-parse --show-toplevel
        OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
    get_filename_component(top "${top}" REALPATH)
    get_filename_component(here "${PROJECT_SOURCE_DIR}" REALPATH)
    if(status EQUAL 0 AND top STREQUAL here)
        set(${variable} TRUE PARENT_SCOPE)
    endif()
endfunction()
