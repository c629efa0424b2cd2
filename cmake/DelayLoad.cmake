# Windows looks for a DLL that is not one of its KnownDLLs in the program's
# own folder before System32: a DLL of that name beside the .exe (in a
# Downloads folder the .zip was unpacked to) would run as the program. The
# static imports of such DLLs are delay-loaded instead: each is loaded at its
# first call, after the program has restricted the search to System32
# (app/msw/Platform.cpp). The delay-import libraries are made here from the
# toolchain's own import libraries with dlltool, once, at configure time.
# COMCTL32 stays a static import: the manifest's common controls 6 make
# Windows take it from its side-by-side store, never from beside the .exe.
set(ZENDRIK_DELAY_LOADED oleacc uxtheme version winmm)

find_program(ZENDRIK_DLLTOOL NAMES ${_zendrik_triplet}-dlltool x86_64-w64-mingw32-dlltool dlltool
    REQUIRED)
set(_delay_dir "${CMAKE_BINARY_DIR}/delay-load")
file(MAKE_DIRECTORY "${_delay_dir}")
foreach(_dll IN LISTS ZENDRIK_DELAY_LOADED)
    find_library(ZENDRIK_IMPORT_LIB_${_dll} NAMES ${_dll} REQUIRED)
    execute_process(COMMAND "${CMAKE_NM}" "${ZENDRIK_IMPORT_LIB_${_dll}}"
        OUTPUT_VARIABLE _symbols RESULT_VARIABLE _failed)
    if(_failed)
        message(FATAL_ERROR "${CMAKE_NM} could not read ${ZENDRIK_IMPORT_LIB_${_dll}}")
    endif()
    # Functions only: an interface's IID is data, which a delayed import
    # cannot give (none of these is used for its data).
    string(REGEX MATCHALL " I __imp_[A-Za-z0-9_@]+" _imports "${_symbols}")
    list(TRANSFORM _imports REPLACE " I __imp_" "")
    list(FILTER _imports EXCLUDE REGEX "^(IID|LIBID|CLSID|DIID)_")
    list(REMOVE_DUPLICATES _imports)
    list(JOIN _imports "\n" _exports)
    set(_def "${_delay_dir}/${_dll}.def")
    set(_lib "${_delay_dir}/lib${_dll}-delay.a")
    set(_wanted "LIBRARY ${_dll}.dll\nEXPORTS\n${_exports}\n")
    set(_written "")
    if(EXISTS "${_def}")
        file(READ "${_def}" _written)
    endif()
    if(NOT _written STREQUAL _wanted)
        file(WRITE "${_def}" "${_wanted}")
    endif()
    if(NOT EXISTS "${_lib}" OR "${_def}" IS_NEWER_THAN "${_lib}")
        execute_process(COMMAND "${ZENDRIK_DLLTOOL}" --input-def "${_def}" --dllname ${_dll}.dll
                --output-delaylib "${_lib}"
            RESULT_VARIABLE _failed)
        if(_failed)
            message(FATAL_ERROR "${ZENDRIK_DLLTOOL} could not make ${_lib}")
        endif()
    endif()
    add_library(zendrik_delay_${_dll} STATIC IMPORTED)
    set_target_properties(zendrik_delay_${_dll} PROPERTIES IMPORTED_LOCATION "${_lib}")
    add_library(zendrik::${_dll} ALIAS zendrik_delay_${_dll})
endforeach()

# The toolkit's own imports of them, in its link line, go the same way.
get_target_property(_wx_libraries wx_core INTERFACE_LINK_LIBRARIES)
list(JOIN ZENDRIK_DELAY_LOADED "|" _delayed)
list(TRANSFORM _wx_libraries REPLACE "^-l(${_delayed})$" "${_delay_dir}/lib\\1-delay.a")
set_target_properties(wx_core PROPERTIES INTERFACE_LINK_LIBRARIES "${_wx_libraries}")
