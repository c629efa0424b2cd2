# Builds the portable .zip: a folder zendrik-VERSION holding the program,
# its licence and its translation catalogues, with the same dates, modes and
# order in every build.
#   cmake -D SETTINGS=.../settings.cmake -D OUTPUT=zendrik.zip -P zip.cmake
include("${SETTINGS}")
zendrik_source_date_epoch(epoch)

get_filename_component(work "${OUTPUT}.parts" ABSOLUTE)
set(top zendrik-${ZENDRIK_VERSION})
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}/${top}")
set(members ${top}/zendrik.exe ${top}/LICENSE.txt)
file(COPY_FILE "${ZENDRIK_PROGRAM}" "${work}/${top}/zendrik.exe")
file(COPY_FILE "${ZENDRIK_LICENCE}" "${work}/${top}/LICENSE.txt")
foreach(language catalogue IN ZIP_LISTS ZENDRIK_CATALOGUE_LANGUAGES ZENDRIK_CATALOGUES)
    set(member ${top}/locale/${language}/LC_MESSAGES/zendrik.mo)
    file(MAKE_DIRECTORY "${work}/${top}/locale/${language}/LC_MESSAGES")
    file(COPY_FILE "${catalogue}" "${work}/${member}")
    list(APPEND members ${member})
endforeach()
foreach(member IN LISTS members)
    file(CHMOD "${work}/${member}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()

# string(TIMESTAMP) reads SOURCE_DATE_EPOCH; the zip's DOS times are local
# times, hence TZ.
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
string(TIMESTAMP stamp "%Y-%m-%d %H:%M:%S UTC" UTC)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env TZ=UTC
        ${CMAKE_COMMAND} -E tar cf "${work}/package.zip" --format=zip "--mtime=${stamp}" ${members}
    WORKING_DIRECTORY "${work}" RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "could not write ${OUTPUT}")
endif()
file(RENAME "${work}/package.zip" "${OUTPUT}")
file(REMOVE_RECURSE "${work}")
