# Debian ships no CMake package for wxWidgets, and the find module defines no
# imported target; wrap what it finds in one.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base)

add_library(wx_core INTERFACE)
add_library(wx::core ALIAS wx_core)
# SYSTEM keeps our warning flags off the toolkit's headers.
target_include_directories(wx_core SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(wx_core INTERFACE ${wxWidgets_DEFINITIONS})
separate_arguments(_wx_cxx_flags UNIX_COMMAND "${wxWidgets_CXX_FLAGS}")
target_compile_options(wx_core INTERFACE ${_wx_cxx_flags})
target_link_libraries(wx_core INTERFACE ${wxWidgets_LIBRARIES})
