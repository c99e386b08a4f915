#!/usr/bin/env python3
"""Writes into FOLDER pictures that a hostile server may send, each a few bytes or kilobytes whatever size it claims,
and one good picture of each format that the game takes from outside:

    huge.svg    a document that claims 16000x16000 pixels
    huge.png    16000x16000 black pixels, one bit each
    huge.webp   16000x16000 pixels of one colour, lossless, whose pixels take no bits
    huge.jpg    the start of a JPEG file that claims 16000x16000
    big.png     a small PNG and 60 MB after it, which a download and a read on the main thread would both carry
    costly.svg  two kilobytes that claim 240x240 and draw a line as wide as a town, whose round joins cost the
                picture library a hundred megabytes
    broken.png  a PNG whose pixels do not decode
    page.html   a web page in place of a picture
    good.png, good.webp, good.svg   small pictures that decode"""

import struct
import sys
import zlib
from pathlib import Path


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(width, height, grey_bits=True, rows=None):
    depth, colour = (1, 0) if grey_bits else (8, 6)
    header = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, 0)
    if rows is None:
        rows = bytes(height * (1 + (width + 7) // 8))
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def webp(width, height, rgba):
    """A lossless WebP in which every code has a single symbol: its pixels cost no bits at all."""
    bits, count = 0, 0

    def put(value, length):
        nonlocal bits, count
        bits |= (value & ((1 << length) - 1)) << count
        count += length

    put(0x2F, 8)
    put(width - 1, 14)
    put(height - 1, 14)
    put(1, 1)  # alpha is used
    put(0, 3)  # version
    put(0, 3)  # no transform, no colour cache, one group of codes
    red, green, blue, alpha = rgba
    for channel in (green, red, blue, alpha):
        put(1, 1), put(0, 1), put(1, 1), put(channel, 8)
    put(1, 1), put(0, 1), put(0, 1), put(0, 1)
    data = bits.to_bytes((count + 7) // 8, "little")
    padded = data + b"\0" * (len(data) % 2)
    return b"RIFF" + struct.pack("<I", 12 + len(padded)) + b"WEBPVP8L" + struct.pack("<I", len(data)) + padded


def jpeg_header(width, height):
    start = b"\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00"
    frame = b"\xff\xc0\x00\x11\x08" + struct.pack(">HH", height, width) + b"\x03\x01\x11\x00\x02\x11\x00\x03\x11\x00"
    return start + frame


def svg(width, height, colour="#4aa3f0"):
    # A share of a viewport that gives no view box is nothing to the picture library: the sizes stand as numbers.
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
            f'<rect width="{width}" height="{height}" fill="{colour}"/></svg>').encode()


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    broken = bytearray(png(64, 64))
    broken[41:-12] = b"\x5a" * (len(broken) - 53)
    pictures = {
        "huge.svg": svg(16000, 16000),
        "huge.png": png(16000, 16000),
        "huge.webp": webp(16000, 16000, (255, 80, 40, 255)),
        "huge.jpg": jpeg_header(16000, 16000),
        "costly.svg": (b'<svg xmlns="http://www.w3.org/2000/svg" width="240" height="240"><path fill="none" '
                       b'stroke="#000" stroke-width="3e6" stroke-linejoin="round" stroke-linecap="round" d="M1 1'
                       + b"l9-9l-9 9" * 200 + b'"/></svg>'),
        "broken.png": bytes(broken),
        "big.png": png(8, 8) + bytes(60_000_000),
        "page.html": b"<!DOCTYPE html><html><body><h1>502 Bad Gateway</h1></body></html>",
        "good.png": png(8, 8, grey_bits=False, rows=b"".join(b"\0" + b"\x30\xa0\xf0\xff" * 8 for _ in range(8))),
        "good.webp": webp(384, 224, (250, 190, 60, 255)),
        "good.svg": svg(240, 240, "#7bd36a"),
    }
    for name, data in pictures.items():
        (folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
