#!/usr/bin/env python3
"""Fails where a file or a reply could be read whole without a bound of its own.

A file is read within the bound that its reader names (`Files::ReadText(file, maxBytes)`); only the game's own files,
in the places listed below, may be read at any size (`Files::AnySize`). A reply is weighed as it arrives: the backend's
requests are made by `GzipHttp::MakeRequest`, which bounds them to a document's weight, and every other request names
the most that it takes of its reply (`MaxResponseBytes`). A source that sends a request without either fails here.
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
# Where files are read and requests carried out, not asked for.
TRANSPORT = {"src/engine/io/Files.cpp", "src/engine/io/Files.h", "src/engine/io/Http.cpp", "src/engine/io/Http.h"}

problems, requests = [], 0
for path in sorted(p for pattern in ("*.h", "*.cpp") for p in (root / "src").rglob(pattern)):
    name = path.relative_to(root).as_posix()
    text = re.sub(r"//[^\n]*|/\*.*?\*/", "", path.read_text(errors="ignore"), flags=re.S)
    if re.search(r"\bFiles::AnySize\b", text) and name not in OWN_FILE_READERS | TRANSPORT:
        problems.append(f"{name}: reads a file at any size: name the most that its reader takes")
    if name in TRANSPORT or not re.search(r"\bHttp::(Start|Send)\s*\(", text):
        continue
    requests += 1
    if not re.search(r"\bGzipHttp::MakeRequest\b|\bMaxResponseBytes\b", text):
        problems.append(f"{name}: sends a request that takes a reply of any size: make it with GzipHttp::MakeRequest "
                        "if its reply is a document, or set its MaxResponseBytes")

if requests < 5:
    problems.append(f"only {requests} sources that send requests were found in {root / 'src'}")
print("\n".join(problems), file=sys.stderr)
sys.exit(1 if problems else 0)
