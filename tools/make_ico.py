#!/usr/bin/env python3
"""make_ico.py OUT.ico PNG...: packs square PNG pictures into one Windows icon file.

Windows reads PNG-compressed icon entries (Vista and later), so the pictures go in whole.
"""
import struct
import sys


def png_size(data: bytes) -> tuple[int, int]:
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise ValueError("not a PNG picture")
    return struct.unpack(">II", data[16:24])


def main(out: str, pngs: list[str]) -> None:
    pictures = [open(path, "rb").read() for path in pngs]
    header = struct.pack("<HHH", 0, 1, len(pictures))
    offset = len(header) + 16 * len(pictures)
    entries = b""
    for data in pictures:
        width, height = png_size(data)
        if width != height or width > 256:
            raise ValueError(f"an icon picture is square and at most 256 pixels: {width}x{height}")
        # 256 is written as 0: the field is one byte.
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(out, "wb") as ico:
        ico.write(header + entries + b"".join(pictures))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: make_ico.py OUT.ico PNG...")
    main(sys.argv[1], sys.argv[2:])
