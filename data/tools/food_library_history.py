#!/usr/bin/env python3
"""List the earlier shipped versions of each food library record, so that a
household whose copy of the library (dietrand2) still holds an old version of
a record gets the corrected one, while a record the household changed itself
is kept.

Usage, from the repository root, after a build (it needs quorvel-make-data):

    python3 data/tools/food_library_history.py --build build \\
        --out data/food_library_history.csv

Every commit that changed data/food_library.csv is a shipped version. Each
version's table is built into a library file with today's quorvel-make-data,
and every record that differs from today's build is listed by its number and
the FNV-1a 64-bit hash of its 143 bytes (the hash the program forms when it
reads a household's library). Rows are sorted and unique, so a rerun writes
the same file. Run it, and commit the result, whenever food_library.csv
changes.
"""
import argparse
import os
import subprocess
import sys
import tempfile

RECORD = 143
TABLE = "data/food_library.csv"


def fnv1a64(data: bytes) -> int:
    h = 0xCBF29CE484222325
    for b in data:
        h ^= b
        h = (h * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return h


def build_library(tool: str, table_text: bytes, folder: str, name: str) -> bytes:
    table = os.path.join(folder, name + ".csv")
    out = os.path.join(folder, name)
    with open(table, "wb") as f:
        f.write(table_text)
    subprocess.run([tool, "food-library", table, out], check=True, stdout=subprocess.DEVNULL)
    with open(out, "rb") as f:
        return f.read()


def records(library: bytes):
    return [library[i:i + RECORD] for i in range(0, len(library) - len(library) % RECORD, RECORD)]


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="the build folder")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    tool = os.path.join(args.build, "tools", "quorvel-make-data")
    commits = subprocess.run(["git", "log", "--format=%H", "--", TABLE], check=True,
                             capture_output=True, text=True).stdout.split()
    with tempfile.TemporaryDirectory() as folder:
        with open(TABLE, "rb") as f:
            current = records(build_library(tool, f.read(), folder, "current"))
        rows = set()
        for commit in commits:
            text = subprocess.run(["git", "show", f"{commit}:{TABLE}"], check=True,
                                  capture_output=True).stdout
            for number, record in enumerate(records(build_library(tool, text, folder, commit)), 1):
                if number > len(current) or record != current[number - 1]:
                    rows.add((number, fnv1a64(record)))
    with open(args.out, "w", newline="") as f:
        f.write("record,fnv1a64\n")
        for number, h in sorted(rows):
            f.write(f"{number},{h:016x}\n")
    print(f"{len(rows)} earlier record versions from {len(commits)} versions of the table",
          file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
