# Writes the winget manifest (schema 1.9.0: a version, a default-locale and
# an installer file) for the MSI and the portable .zip, with their SHA-256
# and the MSI's ProductCode and UpgradeCode, as a submission to winget's
# package repository takes it:
#   cmake -D SETTINGS=.../settings.cmake -D MSI=... -D ZIP=... -D URL=... -D OUT_DIR=... -P winget.cmake
# URL is the folder the two packages are published in.
cmake_policy(VERSION 3.18)
include("${SETTINGS}")
set(id Zendrik.Zendrik)
set(version ${ZENDRIK_VERSION})
set(manifest_version 1.9.0)
zendrik_product_code(${version} product_code)
file(SHA256 "${MSI}" msi_sha256)
file(SHA256 "${ZIP}" zip_sha256)
string(TOUPPER "${msi_sha256}" msi_sha256)
string(TOUPPER "${zip_sha256}" zip_sha256)
get_filename_component(msi_name "${MSI}" NAME)
get_filename_component(zip_name "${ZIP}" NAME)
string(REGEX REPLACE "/+$" "" url "${URL}")
# The package's date, as the packages carry it.
zendrik_source_date_epoch(epoch)
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
string(TIMESTAMP release_date "%Y-%m-%d" UTC)

set(header "# Written by the build (packaging/windows/winget.cmake).\n")

file(MAKE_DIRECTORY "${OUT_DIR}")
file(WRITE "${OUT_DIR}/${id}.yaml" "${header}PackageIdentifier: ${id}
PackageVersion: ${version}
DefaultLocale: en-US
ManifestType: version
ManifestVersion: ${manifest_version}
")

file(WRITE "${OUT_DIR}/${id}.locale.en-US.yaml" "${header}PackageIdentifier: ${id}
PackageVersion: ${version}
PackageLocale: en-US
Publisher: Zendrik developers
PublisherUrl: https://zendrik.github.io/
PackageName: Zendrik
PackageUrl: https://zendrik.github.io/
License: MIT
Copyright: Copyright 2026 Zendrik developers
ShortDescription: ${ZENDRIK_DESCRIPTION}
Description: One window with a Start button and a panel on which the word \"Testing\" bounces up and down.
Moniker: zendrik
Tags:
- demo
- animation
- wxwidgets
ManifestType: defaultLocale
ManifestVersion: ${manifest_version}
")

# The MSI installs for the machine and replaces an older version in place
# (its UpgradeCode never changes); the .zip is portable, and winget puts a
# `zendrik` command on the PATH for its program.
file(WRITE "${OUT_DIR}/${id}.installer.yaml" "${header}PackageIdentifier: ${id}
PackageVersion: ${version}
MinimumOSVersion: 10.0.0.0
ReleaseDate: ${release_date}
Installers:
- Architecture: x64
  InstallerType: msi
  Scope: machine
  InstallerUrl: ${url}/${msi_name}
  InstallerSha256: ${msi_sha256}
  ProductCode: '{${product_code}}'
  UpgradeBehavior: install
  AppsAndFeaturesEntries:
  - DisplayName: Zendrik
    Publisher: Zendrik developers
    DisplayVersion: ${version}
    ProductCode: '{${product_code}}'
    UpgradeCode: '{${ZENDRIK_UPGRADE_CODE}}'
- Architecture: x64
  InstallerType: zip
  NestedInstallerType: portable
  NestedInstallerFiles:
  - RelativeFilePath: zendrik-${version}\\zendrik.exe
    PortableCommandAlias: zendrik
  InstallerUrl: ${url}/${zip_name}
  InstallerSha256: ${zip_sha256}
ManifestType: installer
ManifestVersion: ${manifest_version}
")
message(STATUS "winget manifest: ${OUT_DIR}")
