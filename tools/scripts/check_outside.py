#!/usr/bin/env python3
"""Names each place in the sources that reads text as JSON other than through the door of foundation/json/OutsideForms.h.

A document from outside the game (the configuration, a stored preference or save, the hub's document, a server's reply,
a restore, a native message, a file on the device) is read through `Json::ReadOutside`, where a value that its field
cannot take is refused alone and reported with its path; one of the game's own files through `Json::ReadContent`. A
parser called anywhere else takes what a server, a damaged file or the phone gives as written, and fails whole, or
silently, on one bad value. Only src/foundation/json/, where the door and the parsers live, may call them.
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
door = pathlib.Path("src/foundation/json")

# Each way of turning text into values, with what to use in its place.
parsers = [
    (r"\bDeserialize\s*<", "Json::Deserialize"),
    (r"\bValue\s*::\s*Parse\b", "Json::Value::Parse"),
    (r"\bJSONNode\s*::\s*Parse\b", "JSONNode::Parse"),
    (r"\bJSON\s*::\s*Parse\b", "JSON::Parse"),
    (r"rapidjson", "RapidJSON"),
    # A second name for the JSON namespaces would let a parser be called by it.
    (r"\bnamespace\s+\w+\s*=\s*[\w:]*\b(?:Json|JSON)\b", "a namespace alias of JSON"),
    (r"\busing\s+[\w:]*\bJson\s*::\s*Deserialize\b", "Json::Deserialize"),
]

# Comments and string literals, raw ones included, hold no calls.
noise = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)


def blank(match):
    return re.sub(r"[^\n]", " ", match.group(0))


problems, doors = [], 0
for pattern in ("*.h", "*.cpp"):
    for path in sorted((root / "src").rglob(pattern)):
        relative = path.relative_to(root)
        text = noise.sub(blank, path.read_text(errors="ignore"))
        if door in relative.parents:
            continue
        doors += len(re.findall(r"\bRead(?:Outside|Content)\s*<", text))
        found = {}
        for expression, name in parsers:
            for match in re.finditer(expression, text):
                found.setdefault(text.count("\n", 0, match.start()) + 1, name)
        for line, name in sorted(found.items()):
            problems.append(f"{relative}:{line}: reads text through {name}: a document from outside is read "
                            f"through Json::ReadOutside, one of the game's own files through Json::ReadContent "
                            f"(foundation/json/OutsideForms.h)")

if doors < 10:
    problems.append(f"only {doors} readings through the door were found in {root / 'src'}")
if problems:
    sys.exit("\n".join(problems))
print(f"Every reading of text in {root / 'src'} goes through the door: {doors} of them.")
