#!/usr/bin/env python3
"""Prints a save file's record as JSON, decoded by a second msgpack reader.

Usage: decode_save.py KEY FILE
KEY is the scramble byte (decimal or 0x-prefixed); every byte of FILE is XOR-ed
with it before decoding. Maps keep their order in the file; floats print with a
fraction (15.0), integers without, so the output shows which form each value took.
The file must hold exactly one msgpack object.
"""
import json
import sys

import msgpack


def main():
    if len(sys.argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    key = int(sys.argv[1], 0)
    with open(sys.argv[2], "rb") as save:
        data = bytes(byte ^ key for byte in save.read())
    record = msgpack.unpackb(data, raw=False, strict_map_key=False)
    print(json.dumps(record, separators=(",", ":"), ensure_ascii=False))
    return 0


if __name__ == "__main__":
    sys.exit(main())
