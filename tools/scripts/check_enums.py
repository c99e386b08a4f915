#!/usr/bin/env python3
"""Names every enumerator of each enumeration that a DESCRIBE_ENUM describes and that DESCRIBE_ENUM leaves out.

An enumerator without its name reads as its number wherever the game writes or reads it by name (content, a saved
value, a playtest's `tap ACTION`), and nothing else fails for it. A flags enumeration's union of other enumerators
(`All = Left | Right`) is written by their names and needs none of its own.
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
texts = {path: re.sub(r"//[^\n]*|/\*.*?\*/", "", path.read_text(errors="ignore"), flags=re.S)
         for pattern in ("*.h", "*.cpp") for path in (root / "src").rglob(pattern)}

declared = {}
for path, text in texts.items():
    for match in re.finditer(r"\benum\s+(?:class\s+|struct\s+)?(\w+)\s*(?::\s*[\w:]+\s*)?\{([^}]*)\}", text):
        enumerators = []
        for item in match.group(2).split(","):
            name, _, value = item.partition("=")
            if name.strip() and "|" not in value:
                enumerators.append(name.strip())
        declared.setdefault(match.group(1), []).append((path, enumerators))

problems, checked = [], 0
for path, text in texts.items():
    for match in re.finditer(r"DESCRIBE_ENUM\(\s*([\w:]+)\s*,([^;]*)\)\s*;", text):
        name = match.group(1).split("::")[-1]
        if len(declared.get(name, [])) != 1:
            continue
        checked += 1
        header, enumerators = declared[name][0]
        named = {item.strip().split("::")[-1] for item in match.group(2).split(",")}
        missing = [enumerator for enumerator in enumerators if enumerator not in named]
        if missing:
            problems.append(f"{path.relative_to(root)}: DESCRIBE_ENUM({name}) leaves out {', '.join(missing)} of "
                            f"{header.relative_to(root)}: add each name to its list")

if checked < 100:
    problems.append(f"only {checked} descriptions were found whole in {root / 'src'}")
print("\n".join(problems), file=sys.stderr)
sys.exit(1 if problems else 0)
