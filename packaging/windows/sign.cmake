# Signs the Windows packages with a maintainer's code-signing certificate
# (Authenticode, SHA-256, osslsigncode): the program first, then the MSI and
# the .zip built anew around the signed program, the MSI signed in turn,
# both signatures verified, and the winget manifest written for them. Run by `make windows-sign`:
#   cmake -D SETTINGS=.../settings.cmake -D OUT_DIR=DIR
#         (-D PKCS12=FILE | -D CERT=FILE -D KEY=FILE) [-D PASS_FILE=FILE]
#         [-D TIMESTAMP_URL=URL] [-D CA_FILE=FILE] [-D TSA_CA_FILE=FILE]
#         -P sign.cmake
# CERT may hold the chain up to the root; PASS_FILE holds the key's
# password, so that it is on no command line. With TIMESTAMP_URL an RFC 3161
# time-stamping authority vouches for the time of signing, and the
# signatures stay valid after the certificate expires; there is none by
# default, since it needs the network. CA_FILE and TSA_CA_FILE are the
# roots that verify trusts (the system's by default).
cmake_policy(VERSION 3.18)
include("${SETTINGS}")
if(NOT ZENDRIK_OSSLSIGNCODE)
    message(FATAL_ERROR "osslsigncode is not installed (scripts/install-deps windows)")
endif()
if(NOT OUT_DIR)
    message(FATAL_ERROR "OUT_DIR names no folder")
endif()
if(PKCS12)
    set(credentials -pkcs12 "${PKCS12}")
elseif(CERT AND KEY)
    set(credentials -certs "${CERT}" -key "${KEY}")
else()
    message(FATAL_ERROR "no certificate: give PKCS12=FILE, or CERT=FILE and KEY=FILE")
endif()
if(PASS_FILE)
    list(APPEND credentials -readpass "${PASS_FILE}")
endif()
set(timestamp)
if(TIMESTAMP_URL)
    set(timestamp -ts "${TIMESTAMP_URL}")
endif()
set(trust)
if(CA_FILE)
    list(APPEND trust -CAfile "${CA_FILE}")
endif()
if(TSA_CA_FILE)
    list(APPEND trust -TSA-CAfile "${TSA_CA_FILE}")
endif()

get_filename_component(out "${OUT_DIR}" ABSOLUTE)
file(MAKE_DIRECTORY "${out}")
set(exe "${out}/zendrik.exe")
set(msi "${out}/zendrik-${ZENDRIK_VERSION}-x64.msi")
set(zip "${out}/zendrik-${ZENDRIK_VERSION}-windows-x64.zip")
file(REMOVE "${exe}" "${msi}" "${zip}" "${msi}.unsigned")

# An MSI's signature covers its tables' and streams' metadata too (the
# MsiDigitalSignatureEx stream), not only their content.
function(sign input output)
    set(extra)
    if(input MATCHES "[.]msi")
        set(extra -add-msi-dse)
    endif()
    execute_process(COMMAND "${ZENDRIK_OSSLSIGNCODE}" sign ${credentials} -h sha256
            -n "Zendrik" ${timestamp} ${extra} -in "${input}" -out "${output}"
        OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE failed)
    if(failed)
        file(REMOVE "${output}")
        message(FATAL_ERROR "could not sign ${input}:\n${log}")
    endif()
endfunction()
function(verify file)
    execute_process(COMMAND "${ZENDRIK_OSSLSIGNCODE}" verify ${trust} -in "${file}"
        OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "the signature of ${file} does not verify:\n${log}")
    endif()
    message(STATUS "verified: ${file}")
endfunction()

sign("${ZENDRIK_PROGRAM}" "${exe}")
# The packages around the signed program, as the build makes them.
file(WRITE "${out}/settings.cmake"
    "include(\"${SETTINGS}\")\nset(ZENDRIK_PROGRAM \"${exe}\")\n")
set(packages msi zip)
set(outputs "${msi}.unsigned" "${zip}")
foreach(package output IN ZIP_LISTS packages outputs)
    execute_process(COMMAND "${CMAKE_COMMAND}" -D "SETTINGS=${out}/settings.cmake"
            -D "OUTPUT=${output}" -P "${CMAKE_CURRENT_LIST_DIR}/${package}.cmake"
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "could not build the ${package} around the signed program")
    endif()
endforeach()
sign("${msi}.unsigned" "${msi}")
file(REMOVE "${msi}.unsigned" "${out}/settings.cmake")
verify("${exe}")
verify("${msi}")
# Signing changes the packages' hashes: the winget manifest for these.
execute_process(COMMAND "${CMAKE_COMMAND}" -D "SETTINGS=${SETTINGS}" -D "MSI=${msi}" -D "ZIP=${zip}"
        -D "URL=${ZENDRIK_RELEASE_URL}" -D "OUT_DIR=${out}/winget" -P "${CMAKE_CURRENT_LIST_DIR}/winget.cmake"
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "could not write the winget manifest of the signed packages")
endif()
