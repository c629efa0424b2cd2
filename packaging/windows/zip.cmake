# Builds the portable .zip: a folder zendrik-VERSION holding the program,
# its licence and its translation catalogues, with the same dates, modes and
# order in every build (zip.py; `cmake -E tar` would store each file's
# change time, which no build can set).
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
execute_process(COMMAND "${ZENDRIK_PYTHON}" "${ZENDRIK_ZIP_WRITER}" "${OUTPUT}.new" "${epoch}" "${work}" ${members}
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "could not write ${OUTPUT}")
endif()
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
file(REMOVE_RECURSE "${work}")
