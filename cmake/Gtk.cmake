# The native layer under the toolkit's GTK port, for what the toolkit does
# not reach itself: accessible names, and the Wayland connection whose loss
# the program reports. Only the libraries called directly are
# linked; --as-needed keeps the rest of GTK's pkg-config list out of the
# binary's dependencies.
find_package(PkgConfig REQUIRED)
pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0 atk glib-2.0 wayland-client)

add_library(gtk_native INTERFACE)
add_library(zendrik::gtk ALIAS gtk_native)
target_link_libraries(gtk_native INTERFACE PkgConfig::GTK3)
target_link_options(gtk_native INTERFACE -Wl,--as-needed)
