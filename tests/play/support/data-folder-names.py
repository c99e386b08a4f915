"""Every name under the data folder that the sources give a file or a folder of the game's: each one joined to the
data folder or to its cache, written there or as a constant of the sources, and each name of the launch's own table of
what stands in the folder. A name joined that is neither is told on the error output, for the sweep to take from its
trace instead."""

import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
sources = sorted([*(root / "src").rglob("*.cpp"), *(root / "src").rglob("*.h")])
texts = {source: source.read_text(errors="replace") for source in sources}
constants = {}
for text in texts.values():
    constants.update(re.findall(r'\b([A-Za-z_]\w*)\s*(?:\[\])?\s*=\s*"([^"]+)"', text))
# `DataFolder() / "name"`, `DataFolder() / Name` and `DataFolder() / (other.empty() ? "name" : other)`.
join = re.compile(r'\b(Data|Cache)Folder\(\)\s*/\s*(?:\(\s*[^?;]*\?\s*)?(?:"([^"]+)"|([A-Za-z_]\w*))')
names = set()
for source, text in texts.items():
    for kind, literal, constant in join.findall(text):
        name = literal or constants.get(constant)
        if not name:
            print(f"{source.relative_to(root)}: {constant} is joined to the data folder", file=sys.stderr)
            continue
        names.add(("cache/" if kind == "Cache" else "") + name)
claim = texts[root / "src/desktop/DataFolder.cpp"]
names.update(re.findall(r'"((?:stores|brisklane)\.[\w.-]+)"', claim))
print("\n".join(sorted(names)))
