# Debian ships no CMake package for wxWidgets, and the find module defines no
# imported target; wrap what it finds in one.
if(CMAKE_SYSTEM_NAME STREQUAL "Windows" AND NOT EXISTS "${wxWidgets_CONFIG_EXECUTABLE}")
    message(FATAL_ERROR "No wx-config for Windows at '${wxWidgets_CONFIG_EXECUTABLE}': "
        "set ZENDRIK_WX_MSW_PREFIX to the folder that scripts/build-wx-msw prints")
endif()
find_package(wxWidgets 3.0 REQUIRED COMPONENTS core base)

add_library(wx_core INTERFACE)
add_library(wx::core ALIAS wx_core)
# SYSTEM keeps our warning flags off the toolkit's headers.
target_include_directories(wx_core SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(wx_core INTERFACE ${wxWidgets_DEFINITIONS})
separate_arguments(_wx_cxx_flags UNIX_COMMAND "${wxWidgets_CXX_FLAGS}")
target_compile_options(wx_core INTERFACE ${_wx_cxx_flags})
target_link_libraries(wx_core INTERFACE ${wxWidgets_LIBRARIES})

# The toolkit's port, which picks the port's own sources.
if("__WXGTK__" IN_LIST wxWidgets_DEFINITIONS OR wxWidgets_CXX_FLAGS MATCHES "__WXGTK__")
    set(ZENDRIK_PORT gtk)
elseif("__WXMSW__" IN_LIST wxWidgets_DEFINITIONS OR wxWidgets_CXX_FLAGS MATCHES "__WXMSW__")
    set(ZENDRIK_PORT msw)
else()
    message(FATAL_ERROR "The toolkit's port is neither GTK nor MSW: ${wxWidgets_DEFINITIONS} ${wxWidgets_CXX_FLAGS}")
endif()
