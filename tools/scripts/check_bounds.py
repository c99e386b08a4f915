#!/usr/bin/env python3
"""Fails where a file or a reply could be read whole without a bound of its own.

A file is read through `Files`, within the bound that its reader names (`Files::ReadText(file, maxBytes)`); only the
game's own files, in the places listed below, may be read at any size (`Files::AnySize`), and no other bound stands for
any size (`SIZE_MAX` and its kin). Nothing else opens a file to read it (a stream, `fopen`, `open`, `mmap`, SDL's or
SDL_image's readers of a path), but the readers of the system's own facts and the locks listed below. A reply is weighed as it
arrives: requests go through `Http`, which refuses one that names no bound, and a source that sends one makes it with
`GzipHttp::MakeRequest`, which bounds it to a document's weight, or names the most that it takes (`MaxResponseBytes`).
Nothing but `Http` speaks to a server itself. A list or map of a document is read through the list forms of the
door's folder (foundation/json/), which stop at its bound (`Json::AtMost`, or `Outside::MostEntriesOfAList` for a
document from outside) as they read: no reader elsewhere walks a parsed value's elements or members itself.

    check_bounds.py [ROOT]      prints each way around, as FILE:LINE: what it does, and fails if there is one
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])

# The readers of the game's own files: its content, its compiled shaders, and the desktop's folder of content.
OWN_FILE_READERS = {
    "src/engine/assets/ContentFiles.cpp",
    "src/engine/render/gl/Program.cpp",
    "src/desktop/Launch.cpp",
    "src/desktop/plugins/DesktopActivity.Services.cpp",
}
# The readers of what the system says of the device and of the program itself (/proc, /sys, the program's file).
SYSTEM_READERS = {
    "src/platform/performance/MemoryUtils.cpp",
    "src/platform/device/DeviceManager.cpp",
    "src/engine/core/Memory.cpp",
    "src/engine/core/Symbols.cpp",
}
# Where files are opened only to be locked, never read.
LOCKERS = {"src/desktop/DataFolder.cpp"}
# Where files are read and requests carried out, not asked for; and where any size is the bound's own definition, or
# what the game packs of its own.
TRANSPORT = {"src/engine/io/Files.cpp", "src/engine/io/Files.h", "src/engine/io/Http.cpp", "src/engine/io/Http.h"}
ANY_SIZE_DEFINED = {"src/engine/io/Files.h", "src/foundation/util/io/Gzip.cpp"}

ANY_SIZE = re.compile(r"\bSIZE_MAX\b|numeric_limits\s*<\s*(?:std::)?(?:size_t|uint64_t|uintmax_t)\s*>\s*::\s*max"
                      r"|\(\s*(?:std::)?size_t\s*\)\s*-\s*1\b|(?:std::)?size_t\s*[({]\s*-\s*1\s*[)}]"
                      r"|~\s*(?:std::)?size_t\s*[({]\s*0?\s*[)}]|static_cast\s*<\s*(?:std::)?size_t\s*>\s*\(\s*-\s*1")
OTHER_READERS = re.compile(
    r"\b(?:std::)?(?:w?ifstream|w?fstream|basic_i?fstream|filebuf)\b"
    r"|\b(?:fopen|freopen|fopen64)\s*\((?![^;]*?,\s*\"[wa])"
    r"|\b(?:fdopen|fread|fgets|getline\s*\(\s*std::cin)\b|\bstd::cin\b"
    r"|(?<![\w.>])(?:::\s*)?(?:open|open64|openat)\s*\((?=[^;]*\bO_(?:RDONLY|RDWR)\b)"
    r"|(?<![\w.>])::\s*(?:read|pread)\s*\(|\bmmap\s*\("
    r"|\bSDL_(?:RWFromFile|LoadFile|LoadBMP|LoadWAV)\b|\bIMG_Load(?:Texture)?\s*\(")
OTHER_CLIENTS = re.compile(r"\bcurl_(?:easy|multi)_\w+|\bhttplib::|#\s*include\s*[<\"](?:curl/|httplib)")
# A parsed value's elements or members, walked or picked by hand rather than by a list form; asking whether there are
# any reads none of them.
LIST_READ = re.compile(r"\b(?:Elements|Members)\s*\(\s*\)(?!\s*\.\s*empty\s*\(\s*\))")
PARSED_VALUE = re.compile(r"\bJson\s*::\s*Value\b")
DOOR = "src/foundation/json/"
REQUEST = re.compile(r"\bHttp::(?:Start|Send)\s*\(")


def without_comments(text):
    """The text with its comments blanked and its lines kept, so that a finding names its line."""
    blank = lambda match: re.sub(r"[^\n]", " ", match.group(0))
    return re.sub(r"//[^\n]*|/\*.*?\*/", blank, text, flags=re.S)


problems, requests = [], 0
for path in sorted(p for pattern in ("*.h", "*.cpp") for p in (root / "src").rglob(pattern)):
    name = path.relative_to(root).as_posix()
    text = without_comments(path.read_text(errors="ignore"))

    def found(pattern, what, allowed=()):
        for match in pattern.finditer(text):
            if name not in allowed:
                problems.append(f"{name}:{text.count(chr(10), 0, match.start()) + 1}: {what}")

    found(re.compile(r"\bFiles::AnySize\b"), "reads a file at any size: name the most that its reader takes",
          OWN_FILE_READERS | TRANSPORT)
    found(ANY_SIZE, "gives a bound of any size: name the most that its reader takes", ANY_SIZE_DEFINED)
    found(OTHER_READERS, "reads a file around Files, which weighs it as it is read: use Files::ReadText",
          SYSTEM_READERS | LOCKERS | TRANSPORT)
    found(OTHER_CLIENTS, "speaks to a server around Http, which weighs every reply: use Http", TRANSPORT)
    if not name.startswith(DOOR) and PARSED_VALUE.search(text):
        found(LIST_READ, "reads a list of a document around the bound that its forms hold: read it through a list "
              "form of foundation/json (Json::AtMost names a bound of its own)")
    if name in TRANSPORT or not REQUEST.search(text):
        continue
    requests += 1
    if not re.search(r"\bGzipHttp::MakeRequest\b|\bMaxResponseBytes\b", text):
        problems.append(f"{name}: sends a request that takes a reply of any size: make it with GzipHttp::MakeRequest "
                        "if its reply is a document, or set its MaxResponseBytes")

if requests < 5:
    problems.append(f"only {requests} sources that send requests were found in {root / 'src'}")
print("\n".join(problems), file=sys.stderr)
if not problems:
    print(f"Every file and reply in {root / 'src'} is read within a bound: {requests} sources send requests.")
sys.exit(1 if problems else 0)
