# Builds the MSI, run by the build (and by the upgrade test, for an older
# version of the same package):
#   cmake -D SETTINGS=.../settings.cmake -D OUTPUT=zendrik.msi [-D VERSION=0.9.0] -P msi.cmake
# SETTINGS, which packaging/windows/CMakeLists.txt writes, names the tools and
# the files; VERSION defaults to the project's.
include("${SETTINGS}")
if(NOT DEFINED VERSION)
    set(VERSION ${ZENDRIK_VERSION})
endif()
zendrik_product_code(${VERSION} product_code)
zendrik_source_date_epoch(epoch)

get_filename_component(work "${OUTPUT}.parts" ABSOLUTE)
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}/Icon" "${work}/files")
# wixl reads its files by names relative to the folder it runs in.
file(COPY_FILE "${ZENDRIK_PROGRAM}" "${work}/files/zendrik.exe")
file(COPY_FILE "${ZENDRIK_LICENCE}" "${work}/files/LICENSE.txt")

# The translation catalogues, each in locale\LL\LC_MESSAGES beside the
# program: a fragment that the main source refers to as "Catalogues".
set(directories "")
set(references "")
if(ZENDRIK_CATALOGUES)
    string(APPEND directories "      <Directory Id=\"locale\" Name=\"locale\">\n")
    foreach(language catalogue IN ZIP_LISTS ZENDRIK_CATALOGUE_LANGUAGES ZENDRIK_CATALOGUES)
        string(MAKE_C_IDENTIFIER "${language}" id)
        set(staged files/locale/${language}/LC_MESSAGES/zendrik.mo)
        file(MAKE_DIRECTORY "${work}/files/locale/${language}/LC_MESSAGES")
        file(COPY_FILE "${catalogue}" "${work}/${staged}")
        string(APPEND directories
            "        <Directory Id=\"locale_${id}\" Name=\"${language}\">\n"
            "          <Directory Id=\"messages_${id}\" Name=\"LC_MESSAGES\">\n"
            "            <Component Id=\"catalogue_${id}\" Guid=\"*\" Win64=\"yes\">\n"
            "              <File Id=\"catalogue_${id}\" Name=\"zendrik.mo\" Source=\"${staged}\" KeyPath=\"yes\"/>\n"
            "            </Component>\n"
            "          </Directory>\n"
            "        </Directory>\n")
        string(APPEND references "      <ComponentRef Id=\"catalogue_${id}\"/>\n")
    endforeach()
    string(APPEND directories "      </Directory>\n")
endif()
file(WRITE "${work}/catalogues.wxs"
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">\n"
    "  <Fragment>\n"
    "    <DirectoryRef Id=\"INSTALLDIR\">\n${directories}    </DirectoryRef>\n"
    "    <ComponentGroup Id=\"Catalogues\">\n${references}    </ComponentGroup>\n"
    "  </Fragment>\n"
    "</Wix>\n")

# The cabinet inside carries each file's time, in local time.
file(GLOB_RECURSE staged_files "${work}/files/*")
execute_process(COMMAND touch "--date=@${epoch}" ${staged_files} COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env TZ=UTC "${ZENDRIK_WIXL}" --arch x64
        -D "Version=${VERSION}" -D "ProductCode=${product_code}" -D "UpgradeCode=${ZENDRIK_UPGRADE_CODE}"
        -D "Description=${ZENDRIK_DESCRIPTION}"
        -D "Program=files/zendrik.exe" -D "Licence=files/LICENSE.txt"
        -o package.msi "${ZENDRIK_WXS}" catalogues.wxs
    WORKING_DIRECTORY "${work}" RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "wixl failed")
endif()
# The uninstall entry's icon.
file(COPY_FILE "${ZENDRIK_ICO}" "${work}/Icon/zendrik.ico")
file(WRITE "${work}/Icon.idt" "Name\tData\ns72\tv0\nIcon\tName\nzendrik.ico\tzendrik.ico\n")
execute_process(COMMAND "${ZENDRIK_MSIBUILD}" package.msi -i Icon.idt
    WORKING_DIRECTORY "${work}" RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "msibuild could not add the Icon table")
endif()
execute_process(COMMAND "${ZENDRIK_PYTHON}" "${ZENDRIK_MSI_SUMMARY}" "${work}/package.msi" "${epoch}"
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "msi-summary.py failed")
endif()
file(RENAME "${work}/package.msi" "${OUTPUT}")
file(REMOVE_RECURSE "${work}")
