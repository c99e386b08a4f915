"""Reads the playtest's screenshots (8-bit RGB or RGBA PNG, not interlaced) without any library beyond Python's own.

    pixels.py differ A.png B.png [THRESHOLD]   the box of the pixels that differ between two screenshots of one size,
                                               as LEFT TOP RIGHT BOTTOM (right and bottom past the last), and their
                                               count; "none" when none does
    pixels.py count A.png B.png LEFT TOP RIGHT BOTTOM [THRESHOLD]
                                               how many pixels of that box (right and bottom past its last) differ
    pixels.py blank A.png LEFT TOP RIGHT BOTTOM the most rows in a row of that box that are of one colour, edge to edge
"""
import struct
import sys
import zlib


def read(path, rows_needed=None):
    """The picture's width, height, bytes per pixel and rows of bytes: all of them, or the first `rows_needed`."""
    with open(path, "rb") as file:
        data = file.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is no PNG")
    position, idat = 8, []
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlacing is read")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat.append(body)
        position += 12 + length
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height if rows_needed is None else min(height, rows_needed)):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                pa, pb, pc = abs(guess - left), abs(guess - up), abs(guess - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return width, height, channels, rows


def differ(first, second, threshold=24, within=None):
    """The box of the pixels that differ by more than `threshold` in a channel, within the box `within` if one is
    given, and how many they are."""
    bottom = None if within is None else within[3]
    width, height, channels, a = read(first, bottom)
    other = read(second, bottom)
    if other[:2] != (width, height):
        raise ValueError(f"{first} and {second} differ in size")
    b, theirs = other[3], other[2]
    left, top, right, bottom = within or (0, 0, width, height)
    box, count = None, 0
    for y in range(max(top, 0), min(bottom, height)):
        for x in range(max(left, 0), min(right, width)):
            mine, yours = a[y][x * channels:x * channels + 3], b[y][x * theirs:x * theirs + 3]
            if max(abs(p - q) for p, q in zip(mine, yours)) <= threshold:
                continue
            count += 1
            box = [x, y, x + 1, y + 1] if box is None else [min(box[0], x), min(box[1], y), max(box[2], x + 1),
                                                            max(box[3], y + 1)]
    return box, count


def blank_rows(path, left, top, right, bottom, tolerance=12):
    """The longest run of rows within the box whose pixels all lie within `tolerance` of each other in every channel:
    an empty stretch of a panel, which neither text nor a picture crosses."""
    width, height, channels, rows = read(path, bottom)
    longest = run = 0
    for y in range(max(top, 0), min(bottom, height)):
        line = rows[y][max(left, 0) * channels:min(right, width) * channels]
        flat = all(max(line[c::channels]) - min(line[c::channels]) <= tolerance for c in range(3))
        run = run + 1 if flat else 0
        longest = max(longest, run)
    return longest


if __name__ == "__main__":
    if len(sys.argv) >= 4 and sys.argv[1] == "differ":
        box, count = differ(sys.argv[2], sys.argv[3], *(int(value) for value in sys.argv[4:5]))
        print("none" if box is None else " ".join(map(str, box + [count])))
    elif len(sys.argv) >= 8 and sys.argv[1] == "count":
        box = [int(value) for value in sys.argv[4:8]]
        print(differ(sys.argv[2], sys.argv[3], *(int(value) for value in sys.argv[8:9]), within=box)[1])
    elif len(sys.argv) == 7 and sys.argv[1] == "blank":
        print(blank_rows(sys.argv[2], *(int(value) for value in sys.argv[3:7])))
    else:
        sys.exit(__doc__)
