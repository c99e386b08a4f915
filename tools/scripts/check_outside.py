#!/usr/bin/env python3
"""Names each place in the sources that turns text into values other than through the door of
foundation/json/OutsideForms.h, or than in a reader that text-readers.txt names.

A document from outside the game (the configuration, a stored preference or save, the hub's document, a server's reply,
a restore, a native message, a file on the device) is read through `Json::ReadOutside`, where a value that its field
cannot take is refused alone and reported with its path; one of the game's own files through `Json::ReadContent`. A
parser called anywhere else takes what a server, a damaged file or the phone gives as written, and fails whole, or
silently, on one bad value. Only src/foundation/json/, where the door and the parsers live, may call them, and no
other JSON library may be used at all.

A field of a document from outside is read by its record's key table, where the forms hold it to its rule and to what
its user needs: a tree read key by key (`ReadOutside<JSONNode>`, `ReadOutsideTree`, a stored one through `GetJson`)
and its values read by hand (`JSONNode::AsAmount`, `AsFraction`, `AsInt`, its texts, members and shape, and their kin)
stand only in the files that tree-readers.txt lists, each with the tree that it reads.

Text that is no JSON document (a number in a preference, a setting, a line of content) is turned into numbers by hand
only in the files that text-readers.txt lists, each with what its text is and how its values are held: a new reader
joins that list, where a review sees it, or uses the door. A file that checks the items of a stored tree
(`UserPrefs::GetJson`) and refuses some holds the checks in `Outside::RecordChecks`, so that a save damaged a thousand
times over costs a few reports. The sources of src/ and tools/ are read, macros included.

    check_outside.py [ROOT]                  reads the sources as text, before anything is built, code that a build
                                             leaves out included
    check_outside.py --objects BUILD [ROOT]  reads what the built objects call, and from which file and line, which no
                                             `using`, alias, lambda, macro or pointer hides, and where their code
                                             reads a number digit by digit, however its loop is spelt; and, as text
                                             still, what no object shows: another library's headers, a macro around
                                             a parser (which builds nothing until it is used), a scan for JSON's
                                             brackets and a stored tree's refusals
"""
import collections
import concurrent.futures
import os
import pathlib
import re
import subprocess
import sys

import built_calls
from kept_results import KeptResults

arguments = sys.argv[1:]
objects = None
if arguments[:1] == ["--objects"]:
    objects = pathlib.Path(arguments[1])
    arguments = arguments[2:]
root = pathlib.Path(arguments[0] if arguments else pathlib.Path(__file__).resolve().parents[2])
door = pathlib.Path("src/foundation/json")
listing = root / "tools/scripts/text-readers.txt"
tree_listing = root / "tools/scripts/tree-readers.txt"
use = ("a document from outside is read through Json::ReadOutside, one of the game's own files through "
       "Json::ReadContent (foundation/json/OutsideForms.h)")

# A macro that names a parser builds no call until it is used, which no object of a build that leaves it unused shows.
macro_parser = r"^[ \t]*#[ \t]*define\b[^\n]*\b(?:Deserialize|Parse|ReadContent)\b"

# Each way of reading text as JSON, with its name. None is allowed outside the door's folder.
parsers = [
    (r"\bDeserialize\s*<", "Json::Deserialize"),
    (r"\bJson\s*::\s*Deserialize\b", "Json::Deserialize"),
    (r"\bValue\s*::\s*Parse\b", "Json::Value::Parse"),
    (r"\bJSONNode\s*::\s*Parse\b", "JSONNode::Parse"),
    (r"\bJSON\s*::\s*Parse\b", "JSON::Parse"),
    (r"rapidjson", "RapidJSON"),
    # A second name for the JSON namespaces would let a parser be called by it.
    (r"\bnamespace\s+\w+\s*=\s*[\w:]*\b(?:Json|JSON)\b", "a namespace alias of JSON"),
    (r"\busing\s+[\w:]*\bJson\s*::\s*Deserialize\b", "Json::Deserialize"),
    # A macro may hide the call's name or its brackets; its body names the parser all the same.
    (macro_parser, "a macro around a parser"),
    # Another JSON library, by its headers or its names.
    (r"\b(?:nlohmann|simdjson|yyjson|jsoncons|picojson|sajson|glz)\s*::|\bboost\s*::\s*(?:json|property_tree)\b|"
     r"\bcJSON_\w+|\bjson_(?:loads|tokener_parse\w*|object_get\w*)\b|\bQJson\w+", "another JSON library"),
]

# Another JSON library's headers, which an include names in quotes as well as in angle brackets.
libraries = re.compile(r"^[ \t]*#[ \t]*include\s*[<\"](?:nlohmann|simdjson|yyjson|jansson|cjson|cJSON|json-c|json/|"
                       r"jsoncpp|jsoncons|picojson|sajson|glaze|daw/json|boost/json|boost/property_tree/json|QJson|"
                       r"json\.h|json\.hpp)", re.M)

# Each way of turning text into a number, a flag or a date by hand, allowed only in the files of text-readers.txt.
numbers = [
    (r"\bsto(?:i|l|ll|ul|ull|f|d|ld)\b", "std::sto*"),
    (r"\bstrto(?:l|ll|ul|ull|f|d|ld|imax|umax)\b|\bato(?:i|l|ll|f)\b", "strto*/ato*"),
    (r"\b\w*scanf\b", "scanf"),
    (r"\bfrom_chars\b", "std::from_chars"),
    (r"\b(?:Try)?Parse(?:Int|Long|Float|Double|Bool)\b", "the engine's number parsers"),
    # The game's own readers of a number in a text that a caller hands them, by the qualified names that call them.
    (r"\bOutside\s*::\s*AmountOfText\b", "Outside::AmountOfText"),
    (r"\bColor\s*::\s*Parse\b", "the engine's reader of colours"),
    (r"\bHash128\s*::\s*Parse\b", "the engine's reader of hashes"),
    (r"\bHttp\s*::\s*Unescape\b", "the engine's reader of an address's escapes"),
    (r"\b(?:DateTime|TimeSpan)\s*::\s*(?:Try)?Parse(?:Exact)?\b|\bstrptime\b|\bget_time\b|\bgetdate\b", "a date parser"),
    (r"\b(?:i|w|wi)?stringstream\b|\bistream_iterator\b", "a stream that reads text"),
    (r"\bmoney_get\b|\bget_money\b", "the locale's reader of money"),
    # The content's YAML reader takes the game's own files, which the content check has read first.
    (r"\bNode\s*::\s*Parse\b|\byaml_parser_\w+", "the content's YAML reader"),
]

# Each way of reading a field of a document from outside other than by its record's key table: a tree read key by key,
# and its values read by hand. Allowed only in the files of tree-readers.txt. The objects name every reader of a tree.
trees = [
    (r"\bReadOutside\s*<\s*(?:[\w:]*::)?JSONNode\s*>", "a tree read key by key (Json::ReadOutside<JSONNode>)"),
    (r"\bReadOutsideTree\s*\(", "a tree read key by key (Json::ReadOutsideTree)"),
    (r"\bUserPrefs\s*::\s*GetJson\s*\(", "a stored tree read key by key (UserPrefs::GetJson)"),
    (r"\.\s*(?:AsAmount|AsFraction)\s*\(", "a tree's value read by hand (JSONNode::AsAmount, AsFraction)"),
]
tree_use = ("a field of a document from outside is read by its record's key table (Json::ReadOutside<Record>, "
            "foundation/json/OutsideForms.h), or in a reader of a tree that tree-readers.txt names")

less_zero = re.compile(r"-\s*'0'")
# A wide character is loaded as a whole word, which the built code cannot tell from a number: its digit is read by its
# literal, in the text alone.
wide_less_zero = re.compile(r"-\s*(?:L|U|u8?)'0'")

# What reports a value as refused.
refuses = re.compile(r"\bOutside\s*::\s*(?:Refuse|AmountOr)\b|\bRefusedError\b")

# A file that looks for JSON's brackets beside its quotes is scanning documents by hand.
scanner = (re.compile(r"'(?:\\\"|\")'"), re.compile(r"'[\[{]'"))

# Comments and string literals, raw ones included, hold no calls; character literals are kept for the scanner's test.
noise = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"', re.S)
characters = re.compile(r"'(?:\\.|[^'\\\n])*'")


def blank(match):
    return re.sub(r"[^\n]", " ", match.group(0))


def uncommented(match):
    return match.group(0) if match.group(0).startswith(("R", '"')) else blank(match)


def listed(listing=listing):
    """The files that a list (text-readers.txt, tree-readers.txt) allows to read by hand, each with its line there."""
    allowed = {}
    if not listing.exists():
        return allowed
    for number, line in enumerate(listing.read_text().splitlines(), 1):
        if line.strip() and not line.startswith("#"):
            path, _, why = line.partition(":")
            if not why.strip():
                problems.append(f"{listing.relative_to(root)}:{number}: says nothing of what {path} reads, or how")
            allowed[path.strip()] = number
    return allowed


def sources():
    for folder in ("src", "tools"):
        for pattern in ("*.h", "*.cpp", "*.hpp", "*.cc", "*.inl"):
            yield from (root / folder).rglob(pattern)


# What the built code calls: each parser, and each reader of numbers, flags and dates by hand, by the qualified name
# of the function, without its parameters. A call written in the door's folder is the door's own.
PARSER_CALLS = [
    (r"Korvalen::Json::Value::Parse$", "Json::Value::Parse"),
    (r"Korvalen::Json::Deserialize<", "Json::Deserialize"),
    (r"Korvalen::Enterprise::JSONNode::Parse$", "JSONNode::Parse"),
    (r"Korvalen::Enterprise::JSON::Parse$", "JSON::Parse"),
    (r"rapidjson::", "RapidJSON"),
    (r"(?:nlohmann|simdjson|jsoncons|picojson|sajson|glz|boost::json|boost::property_tree)::|cJSON_|json_tokener_|"
     r"json_object_|yyjson_|QJson", "another JSON library"),
]
# Each reader of a tree read key by key, and of its values by hand, allowed only in the files of tree-readers.txt.
TREE_CALLS = [
    (r"Korvalen::Json::ReadOutside<Korvalen::Enterprise::JSONNode>$", "a tree read key by key (Json::ReadOutside<JSONNode>)"),
    (r"Korvalen::Json::ReadOutsideTree$", "a tree read key by key (Json::ReadOutsideTree)"),
    (r"Korvalen::Enterprise::UserPrefs::GetJson$", "a stored tree read key by key (UserPrefs::GetJson)"),
    (r"Korvalen::Enterprise::JSONNode::(?:AsAmount|AsFraction|AsInt|AsLong|AsFloat|AsDouble|AsBool|AsDateTime)$",
     "a tree's value read by hand (JSONNode::AsAmount, AsInt and their kin)"),
    # A tree's texts, members and elements, and what it says of its shape, read a field by hand as surely as its
    # numbers do: a code or a price taken as a text and read by hand after stands outside every record's rule.
    (r"Korvalen::Enterprise::JSONNode::(?:Text|Value|Key|Childs|Members|HasKey|Count|AsArray|AsObject|IsArray|"
     r"IsObject)(?:\[abi:cxx11\])?$", "a tree's text, members or shape read by hand (JSONNode::Text, Childs and their kin)"),
]
NUMBER_CALLS = [
    (r"(?:std::(?:__cxx11::)?|__gnu_cxx::__)sto(?:i|l|ll|ul|ull|f|d|ld|a)(?:<|$)", "std::sto*"),
    # C's readers in every form: wide, with a locale, of a sized float, and glibc's names for the standard's newer
    # behaviour and for its own.
    (r"(?:__isoc\d+_)?(?:str|wcs)to(?:l|ll|ul|ull|f|d|ld|imax|umax|q|uq|f\d+x?|bf16)(?:_l)?$"
     r"|__(?:str|wcs)to\w*_(?:l|internal)$|ato(?:i|l|ll|f|q)$", "strto*/wcsto*/ato*"),
    (r"(?:__isoc\d+_)?v?(?:s|f|sw|fw|w)?scanf(?:_chk)?$", "scanf"),
    (r"std::from_chars(?:<|$)|std::__from_chars_", "std::from_chars"),
    # The C library's and the standard library's readers of dates and times.
    (r"strptime(?:_l)?$|getdate(?:_r)?$|std::(?:__cxx11::)?time_get<|std::chrono::(?:parse|from_stream)(?:<|$)",
     "a date parser"),
    (r"Korvalen::Engine::(?:Try)?Parse(?:Int|Long|Float|Double|Bool)$", "the engine's number parsers"),
    # The game's own readers of a number in a text that a caller hands them: an amount written as a text, a colour's
    # hex digits, a hash's, an address's escapes. Each reads what its caller gives it, from outside or not.
    (r"Korvalen::Enterprise::Outside::AmountOfText$", "Outside::AmountOfText"),
    (r"Korvalen::Engine::Color::Parse$", "the engine's reader of colours"),
    (r"Korvalen::Engine::Hash128::Parse$", "the engine's reader of hashes"),
    (r"Korvalen::Engine::Http::Unescape$", "the engine's reader of an address's escapes"),
    (r"Korvalen::Engine::(?:DateTime|TimeSpan)::(?:Try)?Parse(?:Exact)?$", "a date parser"),
    (r"std::(?:__cxx11::)?basic_i?stringstream<|std::basic_istream<.*>::(?:operator>>|_M_extract)|"
     r"std::istream_iterator<|std::num_get<", "a stream that reads text"),
    # A price or an amount of money read by the locale's facet, through a stream's manipulator or the facet itself.
    (r"std::(?:__cxx11::)?money_get<|std::(?:use_facet|has_facet)<.*money_get<|std::get_money<",
     "the locale's reader of money"),
    # The locale's readers of numbers and dates, taken to be called by hand.
    (r"std::(?:use_facet|has_facet)<.*num_get<", "a stream that reads text"),
    (r"std::(?:use_facet|has_facet)<.*time_get<", "a date parser"),
    (r"Korvalen::Engine::Node::Parse$|yaml_parser_", "the content's YAML reader"),
    (r"unum_parse|icu_\d+::(?:NumberFormat|DecimalFormat)::parse$", "ICU's number reader"),
    (r"udat_parse|icu_\d+::(?:DateFormat|SimpleDateFormat)::parse$", "a date parser"),
    # SDL's own readers of numbers, C's readers of an address or of a number in base 64, and the bits of a set read
    # from a text of ones and noughts.
    (r"SDL_(?:ato[if]|strto(?:l|ll|ul|ull|d)|v?sscanf)$", "SDL's number readers"),
    (r"inet_(?:pton|aton|addr|network)$|a64l$", "C's reader of an address or of base 64"),
    (r"std::bitset<.*>::_M_copy_from_(?:ptr|string)<", "a set of bits read from text"),
]
# The library's readers that an optimised object may inline whole, by the unqualified names that its line tables give
# them, each with the qualified name that it stands for.
INLINED_CALLS = {r"sto(?:i|l|ll|ul|ull|f|d|ld)": "std::{}", r"__stoa<.*>": "__gnu_cxx::{}",
                 r"ato(?:i|l|ll|f)": "{}", r"from_chars(?:<.*>)?|__from_chars_\w+(?:<.*>)?": "std::{}",
                 r"basic_i?stringstream(?:<.*>)?": "std::{}<char>::", r"strtod|strtof|strtold": "{}",
                 r"bitset<(?:char|wchar_t|char8_t|char16_t|char32_t)[,>].*": "std::bitset<0>::_M_copy_from_string<>"}
# A stream's reader of a number, whose inline operator the line tables name as any other `operator>>`: the call of
# the library's extractor that it makes counts at the sources' line where it is inlined.
EXTRACTORS = re.compile(r"^std::basic_istream<.*>::_M_extract<")
CALLS = [(re.compile(expression), name, "parser") for expression, name in PARSER_CALLS]
CALLS += [(re.compile(expression), name, "number") for expression, name in NUMBER_CALLS]
CALLS += [(re.compile(expression), name, "tree") for expression, name in TREE_CALLS]


# What each name that the lists above take holds somewhere, which passes over most of a build's names without taking
# them apart: a new name above needs its word here.
ANYWHERE = re.compile(r"Parse|Deserialize|rapidjson|nlohmann|simdjson|jsoncons|picojson|sajson|glz|boost|cJSON|json_"
                      r"|yyjson|QJson|sto[ifdlua]|ato[ifql]|scanf|from_chars|str|wcs|stream|num_get|yaml|unum|icu"
                      r"|getdate|time_get|chrono|money|udat|Format|SDL_|inet_|a64l|bitset|JSONNode|ReadOutside"
                      r"|GetJson|AmountOfText|Color|Hash128|Unescape")


def called(symbol):
    if not ANYWHERE.search(symbol):
        return None
    function = built_calls.function_name(symbol)
    return next(((name, kind) for expression, name, kind in CALLS if expression.match(function)), None)


def read_text(relative, original):
    """What the text of one file shows: its findings by line, whether it reads text by hand, and how many readings
    through the door it makes. With objects, the calls are left to them."""
    code = noise.sub(blank, original)
    text = characters.sub(blank, code)
    doorways = len(re.findall(r"\bRead(?:Outside|Content)\s*<", text))
    found = {}
    if not objects:
        for expression, name in parsers:
            for match in re.finditer(expression, text, re.M):
                found.setdefault(text.count("\n", 0, match.start()) + 1, f"reads text through {name}: {use}")
    else:
        for match in re.finditer(macro_parser, text, re.M):
            found.setdefault(text.count("\n", 0, match.start()) + 1,
                             f"reads text through a macro around a parser: {use}")
    for match in libraries.finditer(noise.sub(uncommented, original)):
        found.setdefault(original.count("\n", 0, match.start()) + 1, f"reads text through another JSON library: {use}")
    # Whether the file reads text by hand at all, which keeps its line in the list, counts in both ways of reading:
    # the text's names of a reader stand in code that this build leaves out, and in the declarations of the readers.
    byHand = []
    for expression, name in numbers:
        byHand += [(match.start(), name, True) for match in re.finditer(expression, text, re.M)]
    # A character less '0' is a digit read by hand; its literal stands in the code, where character literals stay.
    byHand += [(match.start(), "a number read digit by digit", True) for match in less_zero.finditer(code)]
    byHand += [(match.start(), "a number read digit by digit", False) for match in wide_less_zero.finditer(code)]
    # A tree read key by key, or its values read by hand, which only the readers of tree-readers.txt may do.
    byTree = [(match.start(), name) for expression, name in trees for match in re.finditer(expression, text)]
    if byTree and str(relative) not in trees_allowed and not objects:
        for start, name in sorted(byTree):
            found.setdefault(text.count("\n", 0, start) + 1, f"reads a field from outside through {name}: {tree_use}")
    quote, bracket = (each.search(code) for each in scanner)
    if quote and bracket:
        byHand.append((min(quote.start(), bracket.start()), "a scan for JSON's quotes and brackets", False))
    if byHand and str(relative) not in allowed:
        for start, name, isCall in sorted(byHand):
            if not (objects and isCall):
                found.setdefault(text.count("\n", 0, start) + 1, by_hand(name))
    # A stored tree's readers that refuse its items once it has been read count the refusals as one document's.
    stored = re.search(r"\bGetJson\s*\(", text)
    if stored and refuses.search(text) and not re.search(r"\bRecordChecks\b", text):
        found.setdefault(text.count("\n", 0, stored.start()) + 1,
                         "checks the items of a stored tree outside Outside::RecordChecks, which counts what they refuse "
                         "as one document's refusals (foundation/util/OutsideValues.h)")
    return sorted(found.items()), bool(byHand), doorways, bool(byTree)


def place_order(place):
    """FILE:LINE in the order of the files, and of the lines within each."""
    path, _, line = place.rpartition(":")
    return (path, int(line)) if line.isdigit() else (place, 0)


def by_hand(name):
    return (f"reads text by hand through {name}: {use}, and any other text by a reader that "
            f"{listing.relative_to(root)} names")


# A number read digit by digit leaves no call: a character turned into the value of its digit is one, whatever its
# loop is spelt as and wherever the digits are added up. A character is what is loaded as a byte or a half word (a
# `char`, a `char16_t`), and what holds it after: a register, or a local's place on the stack that it was moved to.
# Less '0' (less 0x30, plus -0x30, an address 0x30 below it) or with '0' flipped off is its digit; masked to its low
# four bits, it is one where the function multiplies by ten as well (a byte masked alone is written out as hex).
# Unoptimised, ten is an immediate, or eight and two shifted; the optimiser makes ten five times two
# (`lea (%r,%r,4)`) and may fold the '0' into the sum. A digit that is compared at once is asked whether it is one,
# and read as none. A place in the library's headers (a formatter's own reading of its format) is the library's.
INSTRUCTION = re.compile(r"^\s+[0-9a-f]+:\s+(\S+)\s*(.*)$")
LOADED = re.compile(r"^(?:mov[sz]b\w*|mov[sz]w\w*|movb)$")
MOVED = re.compile(r"^mov[bwlq]?$")
LESS_ZERO = re.compile(r"^(?:sub\w*\s+\$0x30,|add\w*\s+\$(?:-0x30|0xffffffd0|0xffffffffffffffd0),"
                       r"|xor\w*\s+\$0x30,)\s*(\S+)$|^lea\w*\s+-0x30\((%\w+)\),")
MASKED = re.compile(r"^and\w*\s+\$0xf,\s*(\S+)$")
TIMES_TEN = re.compile(r"^(?:imul\w*\s+\$0xa,|mov\w*\s+\$0xa,\s*%|lea\w*\s+(?:-?0x\w+)?\((%\w+),\1,4\))")
# Eight and two shifted are ten only together: an instrumented build shifts an index by three alone to reach its
# element's address, which it checks.
TIMES_EIGHT = re.compile(r"^s[ah]l\w*\s+\$0x3,")
TIMES_TWO = re.compile(r"^(?:s[ah]l\w*\s+(?:\$0x1,\s*)?%\w+$|add\w*\s+(%\w+),\s*\1$)")
FOLDED = re.compile(r"^lea\w*\s+-0x30\((%\w+),%\w+,2\)")
# A register by the whole of which its names are a part (`%al`, `%ax`, `%eax` and `%rax` are one).
REGISTER = re.compile(r"^%(?:[re]?([abcd])[xlh]|[re]?(si|di|bp|sp)l?|(r\d+)[bwd]?)$")


def held(operand):
    """The register or the stack's place that an operand names, as one name for each of its sizes; None for what a
    character cannot be kept in."""
    if named := REGISTER.match(operand):
        return next(group for group in named.groups() if group)
    # The address sanitizer keeps a function's locals in a frame of its own, which %rbx points to.
    if re.fullmatch(r"-?0x[0-9a-f]+\(%[re](?:bp|sp|bx)\)", operand):
        return operand.split("(")[0] + "(" + operand[-3:]
    return None


# What works on no value of the sources': moves, jumps and calls, flags set and tested, and a counter's step.
UNTOUCHED = re.compile(r"^(?:mov[^sz]|mov\s|push|pop|set\w+\s|test\w*\s|j\w+\s|call\w*\s|nop|"
                       r"lea\w*\s+(?:-?0x\w+)?\(%rip\)|xorb\s+\$-0x1,\s*%\w+$|addb\s+\$0x1,\s*%\w+$)")


# What a function must hold to read a digit at all.
MARKED = re.compile(r"\$(?:-?0x30|0xffffffd0|0xffffffffffffffd0|0xf),|lea\w*\s+-0x30\(%(?![re]bp|[re]sp)")
# A digit is asked after where it is compared before anything else reads it; it is read where anything else does,
# where nothing has for this many instructions, or where the function ends.
ASKED_WITHIN = 8


def digits_of(lines, placed):
    """The places of one function's disassembly (with `placed`, its lines too) where it turns a character into its
    digit: a (file, line) each, or (None, 0) without the lines."""
    digits, masks, ten, characters, pending, place = [], [], False, set(), None, None
    eight = two = False
    for line in lines:
        if location := built_calls.LOCATION.match(line):
            place = (built_calls.written_at(location.group(1), root), int(location.group(2)))
            continue
        if not (instruction := INSTRUCTION.match(line)):
            continue
        name, operands = instruction.group(1), instruction.group(2).split("#")[0].strip()
        code = f"{name} {operands}"
        parts = [part.strip() for part in re.split(r",(?![^(]*\))", operands)] if operands else []
        if pending:
            where, holders, waited = pending
            reads = any(held(each) in holders for part in parts for each in re.findall(r"%\w+", part)) or \
                any(held(part) in holders for part in parts)
            # Under the fuzzers' coverage a compare is first handed, by moves, to a call that traces it.
            if name.startswith(("cmp", "test")) and reads:
                pending = None
            elif MOVED.match(name) and len(parts) == 2 and held(parts[0]) in holders and held(parts[1]):
                # Kept aside across that call and taken back, the digit is compared where it is taken back to.
                pending = (where, holders | {held(parts[1])}, waited)
            elif (reads and not name.startswith(("mov", "call"))) or waited >= ASKED_WITHIN:
                digits.append(where)
                pending = None
            else:
                # The checks that an instrumented build puts after a sum (its overflow flag set, flipped, tested and
                # jumped on) and its coverage's counters stand between the digit and its compare in no other build.
                pending = (where, holders, waited + (0 if UNTOUCHED.match(code) else 1))
        eight = eight or TIMES_EIGHT.match(code) is not None
        two = two or TIMES_TWO.match(code) is not None
        ten = ten or TIMES_TEN.match(code) is not None or FOLDED.match(code) is not None or (eight and two)
        here = place if placed else (None, 0)
        ours = not placed or (place and place[0])
        target = held(parts[-1]) if parts else None
        if (less := LESS_ZERO.match(code)) and held(less.group(1) or less.group(2) or "") in characters:
            if ours:
                if pending:
                    digits.append(pending[0])
                pending = (here, {target}, 0)
        elif FOLDED.match(code) and ours:
            digits.append(here)
        elif (mask := MASKED.match(code)) and held(mask.group(1)) in characters and ours:
            masks.append(here)
        # What a character is moved into holds one; what else is written there no longer does.
        if LOADED.match(name) and target:
            characters.add(target)
        elif MOVED.match(name) and len(parts) == 2 and target:
            if held(parts[0]) in characters:
                characters.add(target)
            else:
                characters.discard(target)
        elif name.startswith(("add", "sub", "lea", "or", "xor", "imul", "shl", "sal")) and target and \
                any(held(each) in characters for part in parts[:-1] for each in re.findall(r"%\w+", part)):
            # A sum or an address of a character holds it still: the '0' may be taken from the sum.
            characters.add(target)
        elif name.startswith("call"):
            characters -= {"a", "c", "d", "si", "di", "r8", "r9", "r10", "r11"}
        elif target and not (less or MASKED.match(code)) and not name.startswith(("cmp", "test", "push")):
            characters.discard(target)
    if pending:
        digits.append(pending[0])
    return digits + (masks if ten else [])


def digits_by_hand():
    """Each place of the built objects where a number is read digit by digit, by the file and line of its digit: the
    functions that do are found first, and only theirs are read with the lines where their code is written."""
    built = built_calls.objects_of(objects, root, ("src/", "tools/"))

    def read(paths, functions=None):
        """The functions of `paths` that read digits, or with `functions` (of one object), the places of theirs."""
        chosen = [f"--disassemble-symbols={','.join(sorted(functions))}"] if functions else []
        # The listing is read as it comes: an instrumented build's runs to gigabytes for a batch of objects.
        command = [built_calls.OBJDUMP, "-d", "--no-show-raw-insn", *(["-l"] if functions else []), *chosen, *paths]
        listing = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        found, path, function, lines = [], paths[0], None, []

        def close():
            # Most functions hold no '0' and no mask at all, and are passed over whole.
            if lines and MARKED.search("\n".join(lines)):
                read = digits_of(lines, bool(functions))
                found.extend([(built[path], *digit) for digit in read] if functions else [(path, function)] if read
                             else [])

        with listing:
            for line in listing.stdout:
                line = line.rstrip("\n")
                if line.endswith("file format elf64-x86-64"):
                    close()
                    path, function, lines = line.split(":", 1)[0], None, []
                elif begun := built_calls.FUNCTION.match(line):
                    close()
                    function, lines = begun.group(1), []
                else:
                    lines.append(line)
            close()
        if listing.returncode:
            raise subprocess.CalledProcessError(listing.returncode, command)
        return found

    paths = sorted(built)
    jobs = int(os.environ.get("BRISKLANE_TEST_JOBS", 0)) or os.cpu_count()
    reading = collections.defaultdict(set)
    found = set()
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for listing in pool.map(read, [paths[start:start + 50] for start in range(0, len(paths), 50)]):
            for path, function in listing:
                reading[path].add(function)
        for listing in pool.map(lambda item: read([item[0]], item[1]), sorted(reading.items())):
            found.update(listing)
    return sorted(found)


def read_objects():
    """What the built objects call around the door, by the file and line where each call is written; the files that
    read text by hand; and how many calls the door's own folder makes to a parser."""
    found, readers, doorways, treeReaders = {}, set(), 0, set()
    jobs = int(os.environ.get("BRISKLANE_TEST_JOBS", 0)) or None
    for call in built_calls.calls(objects, root, ("src/", "tools/"), lambda symbol: called(symbol) is not None, jobs,
                                  INLINED_CALLS, inlined_headers=EXTRACTORS.match):
        name, kind = called(call.symbol)
        inDoor = built_calls.allowed(call.written, [f"{door.as_posix()}/"])
        if kind == "tree":
            treeReaders.add(call.written)
            if inDoor or call.written in trees_allowed:
                continue
            problem = f"reads a field from outside through {name}: {tree_use}"
        elif kind == "parser":
            doorways += inDoor
            problem = f"reads text through {name}: {use}"
        else:
            readers.add(call.written)
            problem = by_hand(name)
        if inDoor or (kind == "number" and call.written in allowed):
            continue
        built = f" (built into {call.source})" if call.written != call.source else ""
        place = f"{call.written}:{call.line}" if call.line else call.written
        found.setdefault(place, f"{place}: {problem}{built}")
    for source, written, line in digits_by_hand():
        readers.add(written)
        if built_calls.allowed(written, [f"{door.as_posix()}/"]) or written in allowed:
            continue
        place = f"{written}:{line}"
        built = f" (built into {source})" if written != source else ""
        found.setdefault(place, f"{place}: {by_hand('a number read digit by digit')}{built}")
    return found, readers, doorways, treeReaders


problems = []
allowed = listed()
trees_allowed = listed(tree_listing)
readers, doors, findings, treeReaders = set(), 0, {}, set()
# A file left unread as main's own finds nothing and reads text by hand where the list says it does, as on main.
results = KeptResults(root, "check_outside-objects" if objects else "check_outside", [listing, tree_listing],
                      trusted=None if objects else lambda name: [[], name in allowed, 0, False])
for path in sorted(set(sources())):
    relative = path.relative_to(root)
    if door in relative.parents:
        continue
    found, byHand, doorways, byTree = results.of(relative.as_posix(), path.read_text(errors="ignore"),
                                                 lambda text: read_text(relative, text))
    doors += doorways
    if byHand:
        readers.add(str(relative))
    if byTree and not objects:
        treeReaders.add(str(relative))
    for line, problem in found:
        findings[f"{relative}:{line}"] = f"{relative}:{line}: {problem}"
results.save()
if objects:
    try:
        built, calling, doorways, treeCalling = read_objects()
    except FileNotFoundError as error:
        sys.exit(str(error))
    findings.update(built)
    readers |= calling
    treeReaders |= treeCalling
    if doorways == 0 and not built_calls.partial():
        problems.append(f"no object under {objects} calls a parser from {door}: the check looks in the wrong place")
problems += [problem for _, problem in sorted(findings.items(), key=lambda item: place_order(item[0]))]

for path, number in sorted(allowed.items()):
    if path not in readers:
        problems.append(f"{listing.relative_to(root)}:{number}: {path} reads no text by hand any more")
# Only the objects name every reader of a tree's values (`AsInt` is any type's name to the text), and a build that
# leaves a listed reader out (the development build's own readers in a release build) cannot tell.
if objects and not built_calls.partial():
    for path, number in sorted(trees_allowed.items()):
        if path not in treeReaders and (root / path).exists():
            problems.append(f"{tree_listing.relative_to(root)}:{number}: {path} reads no field from outside by hand "
                            f"any more")
if doors < 10 and not results.trusted:
    problems.append(f"only {doors} readings through the door were found in {root / 'src'}")
if problems:
    sys.exit("\n".join(problems))
if results.trusted:
    print(f"Every reading of text that the change from main touches in {root} goes through the door or a listed "
          "reader.")
    sys.exit(0)
print(f"Every reading of text in {root} goes through the door ({doors} of them) or a listed reader "
      f"({len(allowed)} of them), and every field from outside through a record's keys or a listed reader of a tree "
      f"({len(trees_allowed)} of them).")
