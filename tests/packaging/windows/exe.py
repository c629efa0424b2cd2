#!/usr/bin/python3
"""What Windows and its user see of zendrik.exe before it runs: a 64-bit GUI
program needing only the system's own DLLs (those that Windows would look
for beside it loaded only once it has restricted the search to System32),
with the program's icon first among its icons (Explorer, the Start menu and
the task bar show that one),
version information that names it, and a manifest asking for the themed
common controls and per-monitor DPI awareness.

    exe.py ZENDRIK.EXE VERSION SVG     (run with Debian's python3: pefile)
"""
import os
import sys
import xml.etree.ElementTree as ElementTree

import pefile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import icon_reference  # noqa: E402

exe, version, svg = sys.argv[1:4]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


pe = pefile.PE(exe)

# A 64-bit Windows GUI program: no console window opens with it.
check(pe.FILE_HEADER.Machine == 0x8664, f"machine {pe.FILE_HEADER.Machine:#x}, expected AMD64 (0x8664)")
check(pe.OPTIONAL_HEADER.Subsystem == 2, f"subsystem {pe.OPTIONAL_HEADER.Subsystem}, expected 2 (Windows GUI)")
# Address space layout randomisation (with 64-bit addresses) and no
# execution of data, as Windows expects of a program today.
for flag, name in ((0x40, "DYNAMIC_BASE"), (0x20, "HIGH_ENTROPY_VA"), (0x100, "NX_COMPAT")):
    check(pe.OPTIONAL_HEADER.DllCharacteristics & flag, f"{name} is off")
# Dated by nothing, so that every build of a commit gives the same bytes.
check(pe.FILE_HEADER.TimeDateStamp == 0, f"PE time stamp {pe.FILE_HEADER.TimeDateStamp}, expected 0")

# Only DLLs that every Windows has: the C++ runtime and the toolkit are
# inside the .exe, so that it runs from a folder of its own. Imported as
# usual only Windows' KnownDLLs, which it takes from System32 alone, and
# COMCTL32, which the manifest's common controls 6 bring from the system's
# side-by-side store. Windows would look for the others in the .exe's own
# folder first, where anything downloaded beside it lies: their imports are
# delayed, each DLL loaded at its first call, once the program has
# restricted the search to System32.
known_dlls = {
    "advapi32.dll", "comctl32.dll", "gdi32.dll", "kernel32.dll", "msvcrt.dll", "ole32.dll",
    "oleaut32.dll", "shell32.dll", "shlwapi.dll", "user32.dll",
}
delayed_dlls = {"oleacc.dll", "uxtheme.dll", "version.dll", "winmm.dll"}
imports = {entry.dll.decode().lower() for entry in pe.DIRECTORY_ENTRY_IMPORT}
check(imports <= known_dlls,
      f"imports DLLs that Windows looks for beside the .exe first: {sorted(imports - known_dlls)}")
check("kernel32.dll" in imports and "user32.dll" in imports, f"imports only {sorted(imports)}")
# GNU ld writes no delay-import directory; the delayed imports' names stand
# in the file all the same, each as the string their loader is given.
content = pe.__data__[:]
for dll in sorted(delayed_dlls):
    check(b"\0" + dll.encode() + b"\0" in content, f"no delayed import of {dll}")
if hasattr(pe, "DIRECTORY_ENTRY_DELAY_IMPORT"):
    delayed = {entry.dll.decode().lower() for entry in pe.DIRECTORY_ENTRY_DELAY_IMPORT}
    check(delayed <= delayed_dlls, f"delay-loads DLLs beyond the system's: {sorted(delayed - delayed_dlls)}")


def resources(type_id):
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entry.id == type_id:
            return entry.directory.entries
    return []


def data_of(entry):
    while hasattr(entry, "directory"):
        entry = entry.directory.entries[0]
    return pe.get_data(entry.data.struct.OffsetToData, entry.data.struct.Size)


RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24

# The first icon group is the program's: named entries come first, sorted.
groups = resources(RT_GROUP_ICON)
check(groups, "no icon group")
if groups:
    group = data_of(groups[0])
    count = int.from_bytes(group[4:6], "little")
    entries = []
    for i in range(count):
        entry = group[6 + 14 * i : 20 + 14 * i]
        size = entry[0] or 256
        entries.append((size, int.from_bytes(entry[6:8], "little"), int.from_bytes(entry[12:14], "little")))
    sizes = sorted(size for size, _, _ in entries)
    check(sizes == [16, 24, 32, 48, 64, 256], f"the first icon group holds sizes {sizes}, expected 16, 24, 32, 48, 64, 256")
    check(all(bits == 32 for _, bits, _ in entries), "not every icon image has 32 bits a pixel (with alpha)")
    images = {entry.id: entry for entry in resources(RT_ICON)}
    # The 32x32 image is the SVG drawn at that size: a DIB of BGRA rows from
    # the bottom up, then the 1-bit mask.
    for size, _, icon_id in entries:
        if size != 32 or icon_id not in images:
            continue
        dib = data_of(images[icon_id])
        header = int.from_bytes(dib[0:4], "little")
        if len(dib) < header + 32 * 128:
            failures.append("the 32x32 icon holds no 32-bit image")
            break
        rows = [dib[header + 128 * y : header + 128 * (y + 1)] for y in range(32)][::-1]
        pixels = [(row[x + 2], row[x + 1], row[x], row[x + 3]) for row in rows for x in range(0, 128, 4)]
        worst = icon_reference.largest_difference(pixels, svg, 32)
        check(worst <= 2, f"the 32x32 icon differs from the SVG drawn at 32x32 by up to {worst} in a channel")
    check(any(size == 32 for size, _, _ in entries), "no 32x32 icon")

# The version information, as Explorer's Properties and Task Manager show it.
numbers = [int(part) for part in version.split(".")] + [0]
fixed = pe.VS_FIXEDFILEINFO[0] if hasattr(pe, "VS_FIXEDFILEINFO") else None
check(fixed is not None, "no version information")
if fixed is not None:
    expected = (numbers[0] << 16 | numbers[1], numbers[2] << 16 | numbers[3])
    check((fixed.FileVersionMS, fixed.FileVersionLS) == expected, f"file version {fixed.FileVersionMS:#x}.{fixed.FileVersionLS:#x}")
    check((fixed.ProductVersionMS, fixed.ProductVersionLS) == expected, "product version differs")
    check(fixed.FileType == 1, f"file type {fixed.FileType}, expected 1 (an application)")
strings = {}
for info in getattr(pe, "FileInfo", [[]])[0]:
    for table in getattr(info, "StringTable", []):
        strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
for key, value in {
    "ProductName": "Zendrik",
    "FileDescription": "Zendrik",
    "Comments": "A window in which the word Testing bounces up and down",
    "ProductVersion": version,
    "FileVersion": version,
    "OriginalFilename": "zendrik.exe",
    "CompanyName": "Zendrik developers",
}.items():
    check(strings.get(key) == value, f"version string {key} is {strings.get(key)!r}, expected {value!r}")

# The manifest that Windows reads at start-up.
manifests = resources(RT_MANIFEST)
check(len(manifests) == 1 and manifests[0].id == 1, "no manifest of id 1 (for the process)")
if manifests:
    text = data_of(manifests[0]).decode("utf-8-sig")
    root = ElementTree.fromstring(text)
    v1, v3 = "{urn:schemas-microsoft-com:asm.v1}", "{urn:schemas-microsoft-com:asm.v3}"
    controls = [
        identity.attrib
        for identity in root.iter(v1 + "assemblyIdentity")
        if identity.attrib.get("name") == "Microsoft.Windows.Common-Controls"
    ]
    check(
        any(c.get("version") == "6.0.0.0" and c.get("publicKeyToken") == "6595b64144ccf1df" for c in controls),
        f"no dependency on common controls 6.0.0.0: {controls}")
    awareness = [e.text for e in root.iter("{http://schemas.microsoft.com/SMI/2016/WindowsSettings}dpiAwareness")]
    check(awareness and awareness[0].split(",")[0].strip() == "PerMonitorV2", f"dpiAwareness {awareness}, expected PerMonitorV2 first")
    aware = [e.text for e in root.iter("{http://schemas.microsoft.com/SMI/2005/WindowsSettings}dpiAware")]
    check(aware == ["true"], f"dpiAware {aware}, expected true (for Windows before 10)")
    levels = [e.attrib.get("level") for e in root.iter(v3 + "requestedExecutionLevel")]
    check(levels == ["asInvoker"], f"execution level {levels}, expected asInvoker (no elevation prompt)")

if failures:
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    sys.exit(1)
print(f"ok: {exe}: GUI, imports {', '.join(sorted(imports))}, delays {', '.join(sorted(delayed_dlls))}; icon, version {version} and manifest as expected")
