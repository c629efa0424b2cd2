#!/usr/bin/env python3
"""The winget manifest that the build writes, checked as winget's package
repository checks a submission: the three files of schema 1.9.0 (version,
defaultLocale, installer) valid against the schema (a copy in
winget-schema/), one package and version throughout, and each installer
naming its package by the URL it is published at, its real SHA-256 and,
for the MSI, the ProductCode and UpgradeCode the package itself carries.
Then the manifest written again for another URL follows it.

    winget.py MANIFEST_DIR MSI ZIP VERSION URL SETTINGS WINGET_SCRIPT
"""
import hashlib
import json
import os
import subprocess
import sys
import tempfile
import zipfile

import jsonschema
import yaml

manifest_dir, msi, zip_path, version, url, settings, script = sys.argv[1:8]
schema_dir = os.path.join(os.path.dirname(os.path.abspath(__file__)), "winget-schema")
package = "Zendrik.Zendrik"
# Names the product in every version; winget matches upgrades by it.
upgrade_code = "{6F1E5A52-3B0C-4F7E-9A55-1D2C3B4A5F60}"
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def load(folder):
    """The three files by their ManifestType, each checked against its schema."""
    names = sorted(os.listdir(folder))
    expected = sorted(f"{package}{kind}.yaml" for kind in ("", ".locale.en-US", ".installer"))
    check(names == expected, f"{folder} holds {names}, expected {expected}")
    manifests = {}
    for name in names:
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            # winget reads every scalar as text, a date too.
            manifest = yaml.load(f, Loader=yaml.BaseLoader)
        kind = manifest.get("ManifestType", "?")
        try:
            with open(os.path.join(schema_dir, f"manifest.{kind}.1.9.0.json"), encoding="utf-8") as f:
                schema = json.load(f)
        except FileNotFoundError:
            failures.append(f"{name}: no schema for ManifestType {kind!r}")
            continue
        validator = jsonschema.Draft7Validator(schema, format_checker=jsonschema.draft7_format_checker)
        for error in validator.iter_errors(manifest):
            failures.append(f"{name}: {'/'.join(map(str, error.path))}: {error.message}")
        manifests[kind] = manifest
    return manifests


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest().upper()


def msi_property(name):
    table = subprocess.run(["msiinfo", "export", msi, "Property"], capture_output=True,
                           text=True, check=True).stdout
    for line in table.splitlines():
        fields = line.rstrip("\r").split("\t")
        if fields[0] == name:
            return fields[1]
    return None


def installers_of(manifests, base_url):
    found = {}
    for kind in ("version", "defaultLocale", "installer"):
        m = manifests.get(kind, {})
        check(m.get("PackageIdentifier") == package, f"{kind}: PackageIdentifier {m.get('PackageIdentifier')!r}")
        check(m.get("PackageVersion") == version, f"{kind}: PackageVersion {m.get('PackageVersion')!r}")
    check(manifests.get("version", {}).get("DefaultLocale") == manifests.get("defaultLocale", {}).get("PackageLocale"),
          "the version's DefaultLocale is not the defaultLocale file's PackageLocale")
    for installer in manifests.get("installer", {}).get("Installers", []):
        found[installer.get("InstallerType")] = installer
    check(sorted(found) == ["msi", "zip"], f"installers {sorted(found)}, expected an msi and a zip")
    for kind, path in (("msi", msi), ("zip", zip_path)):
        installer = found.get(kind, {})
        check(installer.get("Architecture") == "x64", f"{kind}: Architecture {installer.get('Architecture')!r}")
        check(installer.get("InstallerUrl") == f"{base_url}/{os.path.basename(path)}",
              f"{kind}: InstallerUrl {installer.get('InstallerUrl')!r}, expected it under {base_url}")
        check(installer.get("InstallerSha256") == sha256(path),
              f"{kind}: InstallerSha256 {installer.get('InstallerSha256')}, the file's is {sha256(path)}")
    return found


manifests = load(manifest_dir)
found = installers_of(manifests, url.rstrip("/"))
msi_installer = found.get("msi", {})
product_code = msi_property("ProductCode")
check(msi_installer.get("ProductCode") == product_code,
      f"msi: ProductCode {msi_installer.get('ProductCode')}, the package's is {product_code}")
check(msi_installer.get("Scope") == "machine", "msi: not a per-machine install")
entries = msi_installer.get("AppsAndFeaturesEntries", [])
check(len(entries) == 1, f"msi: {len(entries)} AppsAndFeaturesEntries")
for entry in entries:
    check(entry.get("ProductCode") == product_code, f"msi: the entry's ProductCode {entry.get('ProductCode')}")
    check(entry.get("UpgradeCode") == upgrade_code == msi_property("UpgradeCode"),
          f"msi: the entry's UpgradeCode {entry.get('UpgradeCode')}, the package's {msi_property('UpgradeCode')},"
          f" expected {upgrade_code}")
    check(entry.get("DisplayVersion") == version, f"msi: the entry's DisplayVersion {entry.get('DisplayVersion')}")
nested = found.get("zip", {}).get("NestedInstallerFiles", [])
with zipfile.ZipFile(zip_path) as archive:
    members = archive.namelist()
check(len(nested) == 1 and nested[0].get("RelativeFilePath", "").replace("\\", "/") in members,
      f"zip: NestedInstallerFiles {nested} name no file of the .zip")
check(found.get("zip", {}).get("NestedInstallerType") == "portable", "zip: not a portable program")

# The URL is the build's parameter: written again for another one, the
# manifest names the packages there.
with tempfile.TemporaryDirectory() as scratch:
    other = "https://downloads.example.org/zendrik/v" + version
    subprocess.run(["cmake", f"-DSETTINGS={settings}", f"-DMSI={msi}", f"-DZIP={zip_path}", f"-DURL={other}/",
                    f"-DOUT_DIR={scratch}", "-P", script], check=True, capture_output=True)
    installers_of(load(scratch), other)

if failures:
    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1)
print(f"ok: the winget manifest of {package} {version} is valid against schema 1.9.0; "
      f"its hashes, ProductCode {product_code} and UpgradeCode {upgrade_code} are the packages'; "
      "another URL is followed")
