#!/usr/bin/env python3
"""Holds every key that a record reads as `Json::Signed`, a whole number of either sign, to the list of
tools/scripts/signed-keys.txt, which says for each what it is (a moment, an index, a version, a sentinel and what its
-1 means, a tally that the save bounds itself...). What pays, gives, cools or counts is an amount and has a form that
says so (docs/architecture/outside-data.md, "Adding a field to the configuration"): a `Signed` amount takes -5.

    check_signed.py [ROOT]                  reads the key tables of src/: a `Signed` key that the list lacks fails
                                            with its file and line, a listed key that no table reads any more fails,
                                            and so does a `Signed` form written in any other way than
                                            `keys.AddAs<Json::Signed>("key", &Record::Member)` (or
                                            `Json::SignedOrNone`, which a refusal leaves none)
    check_signed.py --objects BUILD [ROOT]  reads the built objects, where no alias, `using`, macro or pasted name
                                            hides the form: each key table's entry that is built with `Signed`,
                                            whatever its spelling, must be listed
"""
import pathlib
import re
import subprocess
import sys

import built_calls
from built_calls import function_name

arguments = sys.argv[1:]
objects = None
if arguments[:1] == ["--objects"]:
    objects = pathlib.Path(arguments[1])
    arguments = arguments[2:]
root = pathlib.Path(arguments[0] if arguments else pathlib.Path(__file__).resolve().parents[2])

LISTED = "tools/scripts/signed-keys.txt"
THE_FORM = "src/foundation/json/JsonSerializer.h"
SUFFIXES = {".h", ".hh", ".hpp", ".inl", ".cpp", ".cc", ".cxx"}

# The one way that a key table names the form: the key, a string literal, and the member of its record.
ENTRY = re.compile(r'\bAddAs\s*<\s*Json\s*::\s*Signed(?:OrNone)?\s*>\s*\(\s*"([^"\\]*)"\s*,\s*&\s*((?:\w+\s*::\s*)*)(\w+)\s*::\s*\w+')
# Any other naming of the form, which the check could not read as a key.
FORM = re.compile(r"\bJson\s*::\s*Signed(?:OrNone)?\b|\bAddAs\s*<\s*Signed\b|\busing\s+Json\s*::\s*Signed\b")
WRITE_IT = 'write it as keys.AddAs<Json::Signed>("key", &Record::Member)'


def without_comments(text):
    """Blanks comments, keeping the lines where they were, and the string literals but for their quotes' contents,
    which a key is."""
    def blank(match):
        piece = match.group(0)
        if piece.startswith('"'):
            return piece
        return re.sub(r"[^\n]", " ", piece)
    code = re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', blank, text, flags=re.S)
    return re.sub(r"[ \t]*##[ \t]*", "", code)


def read_list():
    listed, problems = {}, []
    path = root / LISTED
    if not path.is_file():
        return listed, [f"{LISTED} is missing: it says what each key read as Json::Signed is"]
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        match = re.fullmatch(r"(\w+)\.(\S+): (\S.*)", line)
        if not match:
            problems.append(f"{LISTED}:{number}: write a key as \"Record.key: what it is\"")
            continue
        name = f"{match.group(1)}.{match.group(2)}"
        if name in listed:
            problems.append(f"{LISTED}:{number}: {name} is listed twice")
        listed[name] = number
    return listed, problems


def read_sources(listed):
    """Each `Signed` key of the sources' key tables, by "Record.key", with where it is read; and the problems."""
    found, problems = {}, []
    for path in sorted((root / "src").rglob("*")):
        if path.suffix not in SUFFIXES or not path.is_file():
            continue
        name = path.relative_to(root).as_posix()
        code = without_comments(path.read_text(encoding="utf-8", errors="ignore"))
        entries = set()
        for match in ENTRY.finditer(code):
            line = code.count("\n", 0, match.start()) + 1
            key = f"{match.group(3)}.{match.group(1)}"
            found.setdefault(key, f"{name}:{line}")
            entries.add(match.start())
            if key not in listed:
                problems.append(f"{name}:{line}: {key} is read as Json::Signed, which takes a negative value, and "
                                f"{LISTED} does not say what it is: read an amount, price, count or time in the form "
                                "that says so, or list the key with its meaning (a moment, an index, a version, a "
                                "sentinel and what its -1 means)")
        if name == THE_FORM:
            continue
        for match in FORM.finditer(code):
            # The entry that this form stands in, if any: one of the same statement, not an earlier line's.
            start = code.rfind("AddAs", 0, match.end())
            if ";" not in code[start:match.start()] and any(entry == start for entry in entries):
                continue
            line = code.count("\n", 0, match.start()) + 1
            problems.append(f"{name}:{line}: a Json::Signed form that the check cannot read as a key: {WRITE_IT}")
    return found, problems


def read_objects(listed):
    """Each key table's entry that the built objects make with `Signed`, whatever names the form: the table's adding
    function whose entry is built with it, and the call of that function in the sources, where its key is written."""
    problems = []

    def signed_entry(name):
        form = entry_form(name)
        return form is not None and (form.startswith(SIGNED) or
                                     (not form.startswith(DOOR) and NUMBER.match(entry_member(name))))

    try:
        made = built_calls.calls(objects, root, ("src/",), signed_entry)
    except FileNotFoundError as missing:
        return [str(missing)]
    adders = {call.function for call in made if call.function}
    # The form that each adding function builds its entry with, by the entry's own name, which an alias of the form
    # does not change.
    forms = {call.function: entry_form(call.symbol) for call in made if call.function}
    if not adders:
        if not built_calls.partial():
            problems.append(f"No object under {objects} makes a key table's entry with Json::Signed: the check "
                            "looks in the wrong place")
        return problems
    names = full_names(adders)
    adding = {adder for adder in adders if "::KeyTable<" in names[adder] and "::AddAs<" in names[adder]}
    # The adding function's name holds its constraint, which the demangler that names the calls leaves mangled: the
    # calls are known by that name, and the record is read from the whole one.
    named = {name: adder for adder, name in built_calls.demangled(adding).items()}
    texts = {}
    for call in built_calls.calls(objects, root, ("src/",), lambda name: name in named):
        if not call.written or not call.line:
            continue
        if call.written not in texts:
            texts[call.written] = (root / call.written).read_text(encoding="utf-8", errors="ignore").splitlines()
        lines = texts[call.written]
        record = owner(function_name(names[named[call.symbol]]))
        form = forms.get(named[call.symbol]) or SIGNED
        key = key_of(lines, call.line)
        place = f"{call.written}:{call.line}"
        if not form.startswith(DOOR):
            problems.append(f"{place}: a key of {record} is read in a form of its own, {form.split('<')[0]}, which "
                            "may take a negative amount where no rule of the door holds it: read an amount, price, "
                            "count or time "
                            f"in a form of foundation/json that says so, or a signed number as Json::Signed, listed in "
                            f"{LISTED}")
        elif not key:
            problems.append(f"{place}: a key of {record} is read as Json::Signed, and its name is not written "
                            f"there: {WRITE_IT}")
        elif f"{record}.{key.group(1)}" not in listed:
            problems.append(f"{place}: {record}.{key.group(1)} is built as Json::Signed, which takes a negative "
                            f"value, and {LISTED} does not say what it is: read it in the form that says so, or "
                            "list it with its meaning")
    return sorted(set(problems))


def key_of(lines, number):
    """The key of the call on line `number`: the first literal of the call, on its line or, where the call is split,
    on the next; none where the call closes on its line without one (a key kept in a constant), which the next line's
    call must not lend it."""
    text = lines[number - 1] if number <= len(lines) else ""
    text = text[text.find("AddAs"):] if "AddAs" in text else text
    pieces = [text.split(";")[0]]
    if ";" not in text and number < len(lines) and "AddAs" not in lines[number]:
        pieces.append(lines[number].split(";")[0])
    return next((found for piece in pieces if (found := re.search(r'"([^"\\]*)"', piece))), None)


def full_names(mangled):
    """Each mangled name demangled by the demangler that reads a constrained template's name."""
    mangled = sorted(mangled)
    text = subprocess.run(["llvm-cxxfilt-19"], input="\n".join(mangled), capture_output=True, text=True,
                          check=True).stdout
    return dict(zip(mangled, text.splitlines()))


# The door's own forms, each held to its rule, and the one of them that takes a number of either sign.
DOOR = "Korvalen::Json::"
SIGNED = "Korvalen::Json::Signed<"


# A member that holds a number, or an optional one: what a form of its own would read as any number at all.
NUMBER = re.compile(r"^(?:std::optional<)?(?:(?:un)?signed |const )*(?:char|short|int|long|long long|float|double"
                    r"|long double|unsigned|unsigned int|unsigned long|unsigned long long|unsigned short)\s*>?$")


def entry_member(name):
    """The member's type of a key table's entry `KeyTable<Record>::MemberEntry<Member, Form>`."""
    return arguments_of(name, "::MemberEntry<")[0].strip()


def entry_form(name):
    """The form of a key table's entry `KeyTable<Record>::MemberEntry<Member, Form>`, by its qualified name; None for
    any other name."""
    if not name.startswith(DOOR) or "::MemberEntry<" not in name:
        return None
    parts = arguments_of(name, "::MemberEntry<")
    return parts[1].strip() if len(parts) > 1 else None


def arguments_of(name, opening):
    """The template arguments of the last `opening` (`::AddAs<`, say) in `name`, each as written."""
    arguments = name[name.rfind(opening) + len(opening):]
    depth, parts, start = 0, [], 0
    for index, character in enumerate(arguments):
        if character == "<":
            depth += 1
        elif character == ">":
            if depth == 0:
                parts.append(arguments[start:index])
                break
            depth -= 1
        elif character == "," and depth == 0:
            parts.append(arguments[start:index])
            start = index + 1
    return parts


def owner(adding):
    """The record whose member an adding function `KeyTable<Table>::AddAs<Form, Member, Record>` takes, by its own
    name, without its namespaces or its template's arguments."""
    parts = arguments_of(adding, "::AddAs<")
    record = parts[-1].strip() if parts else adding
    record = record.split("<", 1)[0]
    return record.rsplit("::", 1)[-1]


def main():
    listed, problems = read_list()
    if objects:
        problems += read_objects(listed)
    else:
        found, more = read_sources(listed)
        problems += more
        for name, number in sorted(listed.items(), key=lambda item: item[1]):
            if name not in found:
                problems.append(f"{LISTED}:{number}: {name} is listed, and no key table reads it as Json::Signed "
                                "any more: take it off the list")
        if not found:
            problems.append(f"No key table under {root}/src reads a key as Json::Signed: the check looks in the "
                            "wrong place")
    print("\n".join(problems), file=sys.stderr)
    return 1 if problems else 0


sys.exit(main())
