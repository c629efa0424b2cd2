#!/usr/bin/python3
"""Makes an MSI's summary information the same for every build of it.

wixl dates the package with the clock and gives it a random package code
(the revision number), so that two builds of one tree would differ there
alone. This sets both times to the given one (seconds since 1970) and the
package code to a digest of the package itself, in place: the same content
gives the same code, and any other content another one, as Windows
Installer requires of a package code.

    msi-summary.py PACKAGE.msi SECONDS
"""
import hashlib
import struct
import sys
import uuid

import olefile

STREAM = "\x05SummaryInformation"
PID_REVNUMBER, PID_CREATE_DTM, PID_LASTSAVE_DTM = 9, 12, 13
VT_LPSTR, VT_FILETIME = 30, 64
# FILETIME counts 100 ns from 1601.
FILETIME_OF_1970 = 116444736000000000


def properties(data):
    """(id, type, offset of the value) of each property of the first section."""
    (section,) = struct.unpack_from("<I", data, 44)
    _, count = struct.unpack_from("<II", data, section)
    for i in range(count):
        pid, offset = struct.unpack_from("<II", data, section + 8 + 8 * i)
        (vt,) = struct.unpack_from("<I", data, section + offset)
        yield pid, vt, section + offset + 4


def set_summary(path, filetime, code):
    ole = olefile.OleFileIO(path, write_mode=True)
    data = bytearray(ole.openstream(STREAM).read())
    seen = set()
    for pid, vt, at in properties(data):
        if pid in (PID_CREATE_DTM, PID_LASTSAVE_DTM) and vt == VT_FILETIME:
            struct.pack_into("<Q", data, at, filetime)
            seen.add(pid)
        elif pid == PID_REVNUMBER and vt == VT_LPSTR:
            (length,) = struct.unpack_from("<I", data, at)
            text = ("{%s}" % code).upper().encode("ascii") + b"\0"
            if len(text) != length:
                sys.exit(f"{path}: a revision number of {length} bytes, expected {len(text)}")
            data[at + 4 : at + 4 + length] = text
            seen.add(pid)
    if seen != {PID_REVNUMBER, PID_CREATE_DTM, PID_LASTSAVE_DTM}:
        sys.exit(f"{path}: the summary information lacks a time or the revision number")
    ole.write_stream(STREAM, bytes(data))
    ole.close()


def main():
    path, seconds = sys.argv[1], int(sys.argv[2])
    filetime = FILETIME_OF_1970 + seconds * 10_000_000
    set_summary(path, filetime, uuid.UUID(int=0))
    with open(path, "rb") as package:
        digest = hashlib.sha256(package.read()).digest()
    set_summary(path, filetime, uuid.UUID(bytes=digest[:16], version=4))


if __name__ == "__main__":
    main()
