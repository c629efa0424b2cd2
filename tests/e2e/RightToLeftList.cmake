# The shipped languages written right to left, the program's own decision
# (IsWrittenRightToLeft) on the languages of po/LINGUAS, written at build time
# where the end-to-end steps read it (RIGHT_TO_LEFT_LANGUAGES) and the tests
# take their variants from when ctest starts: writes RIGHT_TO_LEFT_LIST.
add_executable(right-to-left-languages "${CMAKE_CURRENT_LIST_DIR}/right-to-left-languages.cpp")
target_link_libraries(right-to-left-languages PRIVATE zendrik_lib zendrik::compiler_settings)
set(list_runner ${CMAKE_CROSSCOMPILING_EMULATOR})
if(ZENDRIK_PORT STREQUAL "msw")
    set(list_runner ${WINE_RUNNER})
endif()
# Under Wine a path of this machine is no Windows path: it is written in
# its folder, by a name relative to it. Leaks at exit are the sanitizer
# tests' to find, under their suppressions.
get_filename_component(list_dir "${RIGHT_TO_LEFT_LIST}" DIRECTORY)
get_filename_component(list_name "${RIGHT_TO_LEFT_LIST}" NAME)
add_custom_command(
    OUTPUT "${RIGHT_TO_LEFT_LIST}"
    COMMAND "${CMAKE_COMMAND}" -E env ASAN_OPTIONS=detect_leaks=0
        ${list_runner} $<TARGET_FILE:right-to-left-languages> ${list_name} ${ZENDRIK_LANGUAGES}
    DEPENDS right-to-left-languages "${PROJECT_SOURCE_DIR}/po/LINGUAS"
    WORKING_DIRECTORY "${list_dir}"
    COMMENT "Listing the shipped languages written right to left"
    VERBATIM)
add_custom_target(right_to_left_list ALL DEPENDS "${RIGHT_TO_LEFT_LIST}")
