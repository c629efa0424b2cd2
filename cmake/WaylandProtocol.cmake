# Client header and glue code for a Wayland protocol's XML, made by
# wayland-scanner: wayland_protocol(XML_FILE NAME) sets NAME_sources, and the
# header lands in the current binary folder.
find_package(PkgConfig REQUIRED)
pkg_get_variable(wayland_scanner wayland-scanner wayland_scanner)

function(wayland_protocol xml name)
    set(header "${CMAKE_CURRENT_BINARY_DIR}/${name}-client-protocol.h")
    set(code "${CMAKE_CURRENT_BINARY_DIR}/${name}-protocol.c")
    add_custom_command(OUTPUT "${header}"
        COMMAND "${wayland_scanner}" client-header "${xml}" "${header}" DEPENDS "${xml}")
    add_custom_command(OUTPUT "${code}"
        COMMAND "${wayland_scanner}" private-code "${xml}" "${code}" DEPENDS "${xml}")
    set(${name}_sources "${header}" "${code}" PARENT_SCOPE)
endfunction()
