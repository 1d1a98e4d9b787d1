#!/usr/bin/python3
"""Lists the tests of each GoogleTest program given and fails when a test's
name or its parameter is shown as raw object bytes ("12-byte object <...>"),
which is what a parameterised test without a name generator or PrintTo gets.

    check_test_names.py PROGRAM...

In a cross build the programs are started through the emulator whose words
(separated by spaces) PERCH_EMULATOR holds.
"""

import os
import re
import subprocess
import sys

RAW_BYTES = re.compile(r"\d+-byte object <")


def unreadable(program):
    emulator = os.environ.get("PERCH_EMULATOR", "").split()
    listing = subprocess.run(emulator + [program, "--gtest_list_tests"], capture_output=True, text=True, check=True).stdout
    suite, bad = "", []
    for line in listing.splitlines():
        if not line.startswith(" "):
            suite = line.split("#")[0].strip()
        elif RAW_BYTES.search(line):
            bad.append(suite + line.strip())
    return bad


def main(programs):
    if not programs:
        print("check_test_names: no test programs given")
        return 1
    bad = [name for program in programs for name in unreadable(program)]
    for name in bad:
        print("unreadable test name:", name)
    print(f"{len(programs)} test programs listed, {len(bad)} unreadable names")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
