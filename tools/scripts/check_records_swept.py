#!/usr/bin/env python3
"""Names each record with a key table in src/ that the records' sweeps do not walk.

The sweeps of tests/config (every number at its edges, every list holed and given an element of no form, every text
past its bound, every record written and read back) walk the samples of three lists: the configuration's
(`WireSamples`, tests/support/RecordSamples.h), the other documents' (`OtherDocumentsSamples`, RecordKeysTest.cpp) and
the records read from outside beside them (`OutsideSamples`, RecordFieldsTest.cpp). A record that none of them holds is
read with none of those sweeps, however its reader is damaged: so every record whose keys `JSON_RECORD` or `JSON_KEYS`
declare in src/ has a sample there, or a line in tools/scripts/unswept-records.txt that says why no sweep needs it (a
record the game only writes) or where else it is held. A listed record that a sweep walks, or that no longer exists,
is named too, so that the list holds only what it must.
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
LISTED = "tools/scripts/unswept-records.txt"
SWEPT = (("tests/support/RecordSamples.h", "WireSamples"), ("tests/config/RecordKeysTest.cpp", "OtherDocumentsSamples"),
         ("tests/config/RecordFieldsTest.cpp", "OutsideSamples"))

problems = []
records = {}
for path in sorted((root / "src").rglob("*")):
    if path.suffix not in (".h", ".cpp"):
        continue
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        # A comment's example of a record is no record.
        if line.lstrip().startswith("//") or "#define" in line:
            continue
        for name in re.findall(r"\bJSON_(?:RECORD|KEYS)\(\s*([\w:]+)\s*\)", line):
            records.setdefault(name.split("::")[-1], f"{path.relative_to(root)}:{number}")
if not records:
    problems.append("src/ declares no record that the check can read: the check looks at another tree")

swept = set()
for file, array in SWEPT:
    path = root / file
    text = path.read_text(errors="replace") if path.exists() else ""
    found = re.search(r"\bconst WireSample " + array + r"\[\] = \{(.*?)\n\};", text, re.S)
    if not found:
        problems.append(f"{file} holds no list {array}[] of samples that the check can read")
        continue
    swept |= {name.split("::")[-1] for name in re.findall(r"\b(?:Sample|Defaults)<\s*([\w:]+)", found.group(1))}

listed = {}
path = root / LISTED
for number, line in enumerate(path.read_text().splitlines() if path.exists() else [], 1):
    if not line.strip() or line.startswith("#"):
        continue
    name, _, why = line.partition(" ")
    if not why.strip():
        problems.append(f"{LISTED}:{number}: {name} says no reason")
    listed[name] = number

for name, where in sorted(records.items()):
    if name not in swept and name not in listed:
        problems.append(f"{where}: {name} has a key table, and no sweep of the records walks it: add a sample of it to "
                        f"OutsideSamples in tests/config/RecordFieldsTest.cpp (or WireSamples, for the configuration's), "
                        f"or a line to {LISTED} that says why none is needed")
for name, number in sorted(listed.items()):
    if name not in records:
        problems.append(f"{LISTED}:{number}: {name} is no record of src/ any more: take its line out")
    elif name in swept:
        problems.append(f"{LISTED}:{number}: {name} is walked by the sweeps: take its line out")
print("\n".join(problems), file=sys.stderr)
if not problems:
    print(f"Every one of the {len(records)} records with a key table is swept ({len(swept)} sampled) or listed "
          f"({len(listed)}).")
sys.exit(1 if problems else 0)
