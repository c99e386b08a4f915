"""Every form that a key table can read a field with is named in the how-to of a configuration's field, with what it
takes, and so is every key of a switch that a section sent without it leaves off. The forms are found in the headers of src/, not listed: a struct (or its specialisation) outside a namespace
`Detail` that reads a value (`static ... Read(const Value&`), or that inherits from one, and an alias template of one;
a form declared inside another (`Within<...>::Count`) is named as `Outer<...>::Inner`. A type's own form (`Form<T>`)
is the default that `keys.Add` takes, and not one of them. A switch is a key of a key table (`keys.Add("aE",
&Game::AdsEnabled)`) whose member turns a feature on by its name (`...Enabled`, `Enable...`, `...Active`) and is false
unless sent, or turns one off (`Disable...`) and is true unless sent. Arguments: the how-to's pages, and src/."""

import pathlib
import re
import sys

STRUCT = re.compile(r"^(\s*)struct (\w+)(<[^{;]*>)?\s*(?::\s*([^{]+))?(\{|;)")
ALIAS = re.compile(r"^(\s*)using (\w+) = ([\w:]+)<")
READS = re.compile(r"static [\w:<>, ]+ Read\(const (?:Json::)?Value&")


def forms_of(text):
    """The forms that a header declares, each with whether it reads, by its name as a how-to writes it."""
    reads, declared, outer, in_detail, template = {}, [], None, False, False
    lines = text.splitlines()
    for number, line in enumerate(lines):
        if re.match(r"\s*namespace (\w+::)*Detail \{", line):
            in_detail = True
        elif re.match(r"\s*\} // namespace (\w+::)*Detail", line):
            in_detail = False
        if line.strip().startswith("template <"):
            template = True
            continue
        found = STRUCT.match(line)
        alias = ALIAS.match(line)
        if (found or alias) and not in_detail:
            indent = len((found or alias)[1])
            name = (found or alias)[2]
            if indent == 0:
                outer = name if found and found[5] == "{" else None
            full = name if indent == 0 or outer is None else f"{outer}::{name}"
            if found and name != "Form":
                body = []
                if found[5] == "{":
                    for later in lines[number:]:
                        body.append(later)
                        if later.startswith(" " * indent + "}"):
                            break
                inherits = bool(found[4]) and re.search(r"Form|Json::|Detail::", found[4] or "")
                reads[full] = reads.get(full, False) or bool(READS.search("\n".join(body))) or bool(inherits)
                declared.append(full)
            elif alias and template and re.search(r"Detail::|Json::|^[A-Z]", alias[3]):
                reads[full] = True
                declared.append(full)
        if line.startswith("};"):
            outer = None
        if line.strip() and not line.strip().startswith(("//", "template", "requires")):
            template = False
    return {name for name in declared if reads[name]}


MEMBER = re.compile(r"^\s+bool (\w+) = (true|false);", re.M)
RECORD = re.compile(r"^struct (\w+)\b[^;]*$", re.M)
KEY = re.compile(r"keys\.Add(?:As<[^>]*>)?\(\s*\"([^\"]+)\",\s*&(\w+)::(\w+)\)")
SWITCHES = {"false": re.compile(r"Enabled?$|^Enable[A-Z]|Active$"), "true": re.compile(r"^Disable[A-Z]")}


def switches(sources):
    """Each key that a section sent without leaves a feature off, with the record and the member it reads into."""
    defaults = {}
    for header in sorted(sources.rglob("*.h")):
        text = header.read_text(encoding="utf-8", errors="replace")
        records = [(found.start(), found[1]) for found in RECORD.finditer(text)]
        for member in MEMBER.finditer(text):
            owner = next((name for start, name in reversed(records) if start < member.start()), None)
            defaults[(owner, member[1])] = member[2]
    found = []
    for source in sorted(sources.rglob("*.cpp")):
        for key, record, member in KEY.findall(source.read_text(encoding="utf-8", errors="replace")):
            default = defaults.get((record, member))
            if default and SWITCHES[default].search(member):
                found.append((source.relative_to(sources).as_posix(), key, f"{record}::{member}"))
    return found


def main():
    *pages, sources = sys.argv[1:]
    page = "\n".join(pathlib.Path(each).read_text(encoding="utf-8") for each in pages)
    named = set()
    for span in re.findall(r"`([^`]+)`", page):
        # `Json::Within<Least, Most>::Count` names Within and Within::Count.
        plain = re.sub(r"<[^<>]*>", "", re.sub(r"<[^<>]*>", "", span))
        parts = [part for part in re.sub(r"^(Json|Enterprise|Korvalen)::", "", plain).split("::") if part]
        named.update("::".join(parts[at:end]) for at in range(len(parts)) for end in range(at + 1, len(parts) + 1))
    faults = []
    for header in sorted(pathlib.Path(sources).rglob("*.h")):
        text = header.read_text(encoding="utf-8", errors="replace")
        if "Read(const" not in text:
            continue
        for form in sorted(forms_of(text)):
            if form not in named:
                faults.append(f"{header.relative_to(sources).as_posix()}: the form `{form}` is not named on the page")
    spans = set(re.findall(r"`([^`]+)`", page))
    for source, key, member in switches(pathlib.Path(sources)):
        if key not in spans and f'"{key}"' not in spans:
            faults.append(f"{source}: the switch `{key}` ({member}), off where a section leaves it out, is not named")
    if faults:
        sys.exit(f"{' and '.join(pages)} leave forms of a field or switches out:\n  " + "\n  ".join(faults))


main()
