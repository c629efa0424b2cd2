#!/usr/bin/python3
"""Writes a .zip that depends on nothing but its members' content: each
member dated with the given time (seconds since 1970, as UTC), with the
same mode, in the order given, and without the extra fields for access and
change times that other zip writers take from the files on disk.

    zip.py OUTPUT.zip SECONDS FOLDER MEMBER...   (members relative to FOLDER)
"""
import os
import sys
import time
import zipfile


def main():
    output, seconds, folder, members = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4:]
    stamp = time.gmtime(seconds)[:6]
    with zipfile.ZipFile(output, "w") as archive:
        for member in members:
            info = zipfile.ZipInfo(member, date_time=stamp)
            info.create_system = 3  # Unix, so that the mode below counts
            info.external_attr = 0o100644 << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(os.path.join(folder, member), "rb") as content:
                archive.writestr(info, content.read(), compresslevel=9)


if __name__ == "__main__":
    main()
