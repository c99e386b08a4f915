#!/usr/bin/env python3
"""Fails where a file or a reply could be read whole without a bound of its own.

A file is read through `Files`, within the bound that its reader names (`Files::ReadText(file, maxBytes)`); only the
game's own files, in the places listed below, may be read at any size (`Files::AnySize`), and no other bound stands for
any size (`SIZE_MAX` and its kin). Nothing else opens a file to read it (a stream, `fopen`, `open`, `mmap`, SDL's or
SDL_image's readers of a path), and nothing starts another program or looks a function up by its name, but the readers
of the system's own facts and the locks listed below. A reply is weighed as it arrives: requests go through `Http`,
which refuses one that names no bound, and a source that sends one makes it with `GzipHttp::MakeRequest`, which bounds
it to a document's weight, or names the most that it takes (`MaxResponseBytes`).
Nothing but `Http` speaks to a server itself. A list or map of a document is read through the list forms of the
door's folder (foundation/json/), which stop at its bound (`Json::AtMost`, or `Outside::MostEntriesOfAList` for a
document from outside) as they read: no reader elsewhere walks a parsed value's elements or members itself.

    check_bounds.py [ROOT]                  prints each way around, as FILE:LINE: what it does, and fails if there is
                                            one, reading the sources as text before anything is built, code that a
                                            build leaves out included
    check_bounds.py --objects BUILD [ROOT]  finds the readers of files and processes, the clients and the walks of a
                                            parsed list by what the built objects call, and from which file and line,
                                            which no `using`, alias, macro or pointer hides; and, as text still, what
                                            no object shows: the bounds themselves (a constant leaves no call), a
                                            request's bound and a client's headers
"""
import collections
import concurrent.futures
import os
import pathlib
import re
import struct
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
OTHER_CLIENT_HEADERS = re.compile(r"#\s*include\s*[<\"](?:curl/|httplib)")
OTHER_CLIENTS = re.compile(r"\bcurl_(?:easy|multi)_\w+|\bhttplib::|" + OTHER_CLIENT_HEADERS.pattern)
# A parsed value's elements or members, walked or picked by hand rather than by a list form; asking whether there are
# any reads none of them.
LIST_READ = re.compile(r"\b(?:Elements|Members)\s*\(\s*\)(?!\s*\.\s*empty\s*\(\s*\))")
PARSED_VALUE = re.compile(r"\bJson\s*::\s*Value\b")
DOOR = "src/foundation/json/"
REQUEST = re.compile(r"\bHttp::(?:Start|Send)\s*\(")


# What the built code calls, by the qualified name of the function: what reads a file or another process's output
# (opening alone reads nothing, and a file is opened to be written as well), what speaks to a server, and what walks a
# parsed value's elements or members.
FILE_CALLS = re.compile(
    # A file's descriptor read or mapped, in every form of the C library, a system call by its number included.
    r"(?:read|pread|pread64|readv|preadv|preadv64|preadv2|preadv64v2|__read_chk|__pread_chk|__pread64_chk"
    r"|mmap|mmap64|syscall|aio_read|aio_read64|lio_listio|lio_listio64|io_uring_\w+"
    # A stream of the C library read, by character, line, block or format, in its wide and unlocked forms and by the
    # functions that its inline readers call.
    r"|fread|fread_unlocked|__fread_chk|__fread_unlocked_chk|fgets|fgets_unlocked|__fgets_chk|__fgets_unlocked_chk"
    r"|fgetc|fgetc_unlocked|getc|getc_unlocked|_IO_getc|getchar|getchar_unlocked|__uflow|__underflow|getw"
    r"|fgetwc|fgetwc_unlocked|getwc|getwc_unlocked|getwchar|getwchar_unlocked|fgetws|fgetws_unlocked|__fgetws_chk"
    r"|__wuflow|__wunderflow|getline|getdelim|__getdelim"
    r"|v?f?w?scanf|__isoc\d+_v?f?w?scanf"
    # SDL's and SDL_image's readers of a path or of a stream of the C library.
    r"|SDL_RWFromFile|SDL_RWFromFP|SDL_LoadFile|IMG_Load|IMG_LoadTexture"
    # Another program, whose output is read or which does what a command says.
    r"|popen|system|posix_spawnp?|exec[lv]p?e?|execvpe|fexecve|execveat|wordexp)$"
    # The standard library's streams of a file, and the standard input.
    r"|std::basic_i?fstream<.*>::(?:basic_i?fstream|open)(?:<.*>)?$|std::basic_filebuf<.*>::open$"
    r"|std::__basic_file<.*>::(?:open|sys_open)$|std::w?cin$")
# The library's readers that an optimised object may inline whole, by the unqualified names that its line tables give
# them, each with the qualified name that it stands for.
INLINED_CALLS = {r"getc_unlocked|fgetc_unlocked|getchar|getchar_unlocked|getwc_unlocked|fgetwc_unlocked": "{}",
                 r"basic_i?fstream(?:<.*>)?": "std::basic_ifstream<char>::{}"}
CLIENT_CALLS = re.compile(r"curl_(?:easy|multi)_\w+$|httplib::")
# A function looked up by its name as the program runs is called where no object shows it.
LOOKUP_CALLS = re.compile(r"dl(?:v)?sym$")
LIST_CALLS = re.compile(r"Korvalen::Json::Value::(?:Elements|Members)$")


# A file's reader named with a bound that bounds nothing: the most bytes that a bound of sense names, more than any
# file that the game reads (the largest, an asset bundle, takes 64 MiB), and the readers whose bound the objects show.
MOST_BYTES = 1 << 30
BOUNDED_READS = re.compile(r"Korvalen::Engine::Files::Read(?:Text|Bytes)$")
# The registers that take a function's arguments, in their order, by the whole of which each name is a part: a
# reader's bound is its third, after the place of its result and the path.
ARGUMENTS = ["di", "si", "d", "c", "r8", "r9"]
READER_BOUND = "d"
REGISTER = re.compile(r"^%(?:[re]?([abcd])[xlh]|[re]?(si|di|bp|sp)l?|(r\d+)[bwd]?|(xmm\d+))$")
STACK = re.compile(r"^-?0x[0-9a-f]+\(%rbp\)$")
INSTRUCTION = re.compile(r"^\s+[0-9a-f]+:\s+(\S+)\s*(.*)$")
# A call of a function local to its object (a lambda's, where each function has a section of its own, as the
# instrumented builds have it) names the function's section, ".text." and its mangled name.
CALLED = re.compile(r"^\s+[0-9a-f]+:\s+R_X86_64_(?:PLT32)\s+(?:\.text\.)?(\S+?)(?:[+-]0x[0-9a-f]+)?$")
DIRECT = re.compile(r"^\s+[0-9a-f]+:\s+callq?\s+0x[0-9a-f]+ <([^>+]+)>$")
ANY_SIZE_CALLS = re.compile(r"std::numeric_limits<.*>::max$")
LARGEST = "a type's largest value"
# How many functions a bound may be handed through on its way to a reader: the library's invoker takes four.
STEPS = 7
# The largest value of each type of a bound, signed or not, which only stands for "any size".
# What a function is said to do whose result, returned through a call that no walk follows, bounds a read.
RETURNED = "returned"
SOURCES_TYPE = "Korvalen::"
LARGEST_VALUES = {(1 << bits) - 1 for bits in (31, 32, 63, 64)}


def largest(bound):
    """Whether a bound is a type's largest value, which no bound of sense is."""
    return bound == LARGEST or bound in LARGEST_VALUES


# A place in memory by a register's address, with an offset: "0x8(%rax)", "(%rcx)"; none with an index.
THROUGH = re.compile(r"^(-?0x[0-9a-f]+)?\(%(\w+)\)$")


# A relocation that names where an instruction reads from the object's data: a symbol, or a section with an offset.
DATA_RELOCATION = re.compile(r"^\s+[0-9a-f]+:\s+R_X86_64_(?:PC32|GOTPCRELX?|REX_GOTPCRELX)\s+(\S+?)([+-]0x[0-9a-f]+)?$")
INDEXED = re.compile(r"^(-?0x[0-9a-f]+)?\(%(\w+),%(\w+),(\d)\)$")
WIDE = re.compile(r"^%r(?:[a-z]{2}|\d+)$")
RIP = re.compile(r"^(?:-?0x[0-9a-f]+)?\(%rip\)$")


class Data:
    """The object's data as it starts: each symbol's section, place and size, and each section's bytes."""

    def __init__(self, path):
        blob = pathlib.Path(path).read_bytes()
        (shoff,) = struct.unpack_from("<Q", blob, 0x28)
        size, count, names = struct.unpack_from("<HHH", blob, 0x3A)
        headers = [struct.unpack_from("<IIQQQQIIQQ", blob, shoff + index * size) for index in range(count)]
        text = lambda table, at: blob[table + at:blob.index(b"\0", table + at)].decode(errors="replace")
        self.sections = [(text(headers[names][4], header[0]), header) for header in headers]
        self.blob, self.symbols = blob, {}
        for _, header in self.sections:
            if header[1] != 2:  # the table of symbols
                continue
            strings = headers[header[6]][4]
            for at in range(header[4], header[4] + header[5], 24):
                name, info, _, section, value, length = struct.unpack_from("<IBBHQQ", blob, at)
                if section < len(self.sections) and info & 0xF in (0, 1, 3):
                    label = text(strings, name) if info & 0xF != 3 else self.sections[section][0]
                    self.symbols.setdefault(label, (section, value, length))

    def place(self, symbol, addend):
        """The section and offset that a relocation names, as the instruction reads it (its addend counts from the
        end of the instruction's four bytes of displacement)."""
        if symbol not in self.symbols:
            return None
        section, value, _ = self.symbols[symbol]
        return section, value + addend + 4

    def values(self, section, offset, width, whole=False):
        """The whole number of `width` bytes at `offset` of the section, or with `whole` each of those of the symbol
        that holds that place (a table's entries); none where the section keeps no bytes (zeros) or is no data."""
        name, header = self.sections[section]
        if header[1] == 8:
            return [0]
        if header[1] != 1 or not name.startswith((".data", ".rodata", ".bss")):
            return []
        start, end = offset, offset + width
        if whole:
            spans = [(value, value + length) for number, value, length in self.symbols.values()
                     if number == section and length and value <= offset < value + length]
            start, end = min(spans, default=(offset, offset + width), key=lambda span: span[1] - span[0])
        data = self.blob[header[4] + start:header[4] + min(end, header[5])]
        return [int.from_bytes(data[at:at + width], "little") for at in range(0, len(data) - width + 1, width)]


# A frame that the address sanitizer realigns for its red zones keeps its spilled values by %rbx, the stack pointer
# as the realignment left it, and its locals at addresses made from a base of their own: the real stack below that
# pointer, or a frame of the sanitizer's when it keeps frames after their return. Each is given a span of offsets far
# below the frame pointer's own, so that its places keep names of their own.
REALIGNED = 1 << 20
SANITIZER_FRAME = 1 << 21
REALIGNED_PLACE = re.compile(r"(-?0x[0-9a-f]+)?\(%rbx\)")
SANITIZER_FRAMES = re.compile(r"__asan_stack_malloc(?:_always)?_\d+$")


def slot(offset):
    """The name of a local's place on the stack, as the listing writes it."""
    return f"-{-offset:#x}(%rbp)" if offset < 0 else f"{offset:#x}(%rbp)"


def field(values, register, offset):
    """What a record holds at `offset`, where `register` holds the record's address on the stack, or the field of a
    record that the function was handed itself (a reference that the library hands on)."""
    at = values.get(register)
    if isinstance(at, tuple) and at[0] == "argument":
        return ("field", at[1], offset)
    return values.get(slot(at[1] + offset)) if isinstance(at, tuple) and at[0] == "stack" else None


def operand(text):
    """A register or a local's place on the stack, by one name for each of its sizes; None for anything else."""
    if named := REGISTER.match(text):
        return next(group for group in named.groups() if group)
    return text if STACK.match(text) else None


def unbounded_reads(calls, wrappers=None, whole=()):
    """Each of `calls` to a file's reader, or with `wrappers` (mangled name: the register of its bound) to a function
    that hands a bound of its own argument on to one, whose bound, as the object sets it, is none: an immediate beyond
    the most bytes of sense, or the largest value of a type, computed from it or not, set in a register or kept in a
    local. Also the functions that hand on a bound of their own arguments, by mangled name, with that argument's
    register and their source. The objects of the sources `whole` are read whole: a call of a function local to its
    object (a lambda's) names no symbol that the calls could be found by."""
    functions = collections.defaultdict(set)
    for call in calls:
        if call.function:
            functions[call.source].add(call.function)
    built = {source: path for path, source in built_calls.objects_of(objects, root, ("src/",)).items()}

    def read(source):
        chosen = [f"--disassemble-symbols={','.join(sorted(functions[source]))}"] \
            if source not in whole and functions[source] else []
        found, handing, unsure = read_listing(source, chosen)
        # A bound that the functions that read do not make themselves may be made by a helper of the object's:
        # the whole object is read, as a bound may be returned or computed by any of its functions.
        return read_listing(source, [])[:2] if unsure and chosen else (found, handing)

    def read_listing(source, chosen):
        listing = subprocess.run([built_calls.OBJDUMP, "-d", "-l", "-r", "--no-show-raw-insn", *chosen, built[source]],
                                 capture_output=True, text=True, check=True).stdout
        mangled = set()
        lines = listing.splitlines()
        for line in lines:
            if called := CALLED.match(line) or DIRECT.match(line):
                mangled.add(called.group(1))
        names_of = built_calls.demangled(mangled)
        # What each function returns, as far as a first walk tells: the second knows every helper's, wherever it
        # stands in the object.
        returns, stores = {}, {}
        for _ in range(2 if not chosen else 1):
            found, handing, returned, fetched, unsure, calling = walk(source, lines, names_of, returns, stores)
        # A bound that came back from a call that the walk cannot follow (a virtual function's, a pointer's, the
        # library's handler of a `std::function`) is no bound where the object's own functions make one that bounds
        # nothing: each is named where it returns it.
        if fetched and not chosen:
            making = [name for name, bound in returns.items() if name in returned and largest(bound)]
            # The library's own functions (a type's largest value itself, an invoker that hands a result on) are no
            # maker of the sources', but for those built for a type of the sources' where the sources' line makes it
            # or where they make it themselves, calling nothing (a `std::function`'s handler that their lambda is
            # built into, optimised, which keeps no line of the lambda's).
            plain = built_calls.demangled(making)
            found += [(*returned[name], RETURNED, returns[name]) for name in making if SOURCES_TYPE in plain[name]
                      and (returned[name][1] or name not in calling or
                           not built_calls.LIBRARY.match(built_calls.function_name(plain[name])))]
        return found, handing, unsure

    def walk(source, lines, names_of, returns, stores):
        found, handing, place, values, function, reading = [], {}, (source, None), {}, None, None
        returned, fetched, unsure, calling = {}, False, False, set()
        data = Data(built[source])
        for line in lines:
            if start := built_calls.FUNCTION.match(line):
                place, function, own, realigned = (source, None), start.group(1), None, False
                # What a function is handed: each argument's register holds that argument until it is written.
                values = {register: ("argument", register) for register in ARGUMENTS}
            elif location := built_calls.LOCATION.match(line):
                place = (built_calls.written_at(location.group(1), root), int(location.group(2)))
                own = place if place[0] else own
            elif (called := CALLED.match(line) or DIRECT.match(line)) and \
                    (called.re is CALLED or called.group(1) in (wrappers or {}) or called.group(1) in returns):
                name = built_calls.function_name(names_of.get(called.group(1), called.group(1)))
                register = READER_BOUND if BOUNDED_READS.match(name) else (wrappers or {}).get(called.group(1))
                bound = (values.get(register) if isinstance(register, str) else field(values, *register)) \
                    if register else None
                # A function that hands a bound on, the library's invoker among them, whatever its lines.
                if isinstance(bound, tuple) and bound[0] == "argument":
                    handing[function] = (bound[1], source)
                elif isinstance(bound, tuple) and bound[0] == "field":
                    # A bound read from a record that the function was handed, at the record's address.
                    handing[function] = (bound[1:], source)
                elif register and place[0]:
                    if isinstance(bound, tuple):
                        fetched = unsure = True
                    elif bound is not None:
                        found.append((*place, name, bound))
                    else:
                        unsure = True
                calling.add(function)
                # What a helper (a record's constructor) stores into a record on the caller's stack that it was handed.
                for (register_, offset), stored in stores.get(called.group(1), {}).items():
                    if isinstance(at := values.get(register_), tuple) and at[0] == "stack":
                        values[slot(at[1] + offset)] = stored
                # A helper's result is what it returns, or what it makes of what it was handed.
                result = returns.get(called.group(1))
                if isinstance(result, tuple) and result[0] == "argument":
                    result = values.get(result[1])
                for each in ("a", "c", "d", "si", "di", "r8", "r9", "r10", "r11", "xmm0", "xmm1"):
                    values.pop(each, None)
                if ANY_SIZE_CALLS.match(name):
                    values["a"] = LARGEST
                elif SANITIZER_FRAMES.match(name):
                    values["a"] = ("stack", -SANITIZER_FRAME)
                else:
                    values["a"] = result if result is not None else ("returned", name)
            elif (named := DATA_RELOCATION.match(line)) and reading:
                # What an instruction reads from the object's data: a constant kept there, or a table's address.
                code, target = reading
                reading = None
                where = data.place(named.group(1), int(named.group(2) or "0", 16))
                if where and code.startswith("lea"):
                    values[target] = ("data", *where)
                elif where and (kept := data.values(*where, 4 if code in ("movl", "mov") and
                                                    not target.startswith(("r", "xmm")) else 8)):
                    values[target] = kept[0]
            elif instruction := INSTRUCTION.match(line):
                code, text = instruction.group(1), instruction.group(2).split("#")[0].strip()
                reading = None
                if code in ("mov", "movq") and text.replace(" ", "") == "%rsp,%rbx":
                    realigned = True
                    values["sp"] = ("stack", -REALIGNED)
                    continue
                if realigned:
                    text = REALIGNED_PLACE.sub(lambda place: slot(int(place.group(1) or "0", 16) - REALIGNED), text)
                if code.startswith("ret") and function and values.get("a") is not None:
                    returns.setdefault(function, values["a"])
                    # Where it is made: the sources' line last written, as a lambda built into the library's
                    # handler returns it from the library's header.
                    # Optimised, the constant may keep no line of the sources' at all: the object's source is the place.
                    returned.setdefault(function, own or (source, None))
                    continue
                if code.startswith("call") and text.startswith("*"):
                    # A call through a pointer returns what no walk can follow.
                    calling.add(function)
                    for each in ("a", "c", "d", "si", "di", "r8", "r9", "r10", "r11", "xmm0", "xmm1"):
                        values.pop(each, None)
                    values["a"] = ("returned", text)
                    continue
                parts = [part.strip() for part in re.split(r",(?![^(]*\))", text)] if text else []
                if code.startswith(("mov", "lea")) and len(parts) == 2 and RIP.match(parts[0]) and operand(parts[1]):
                    # Read from the object's data, which the relocation that follows names.
                    values.pop(operand(parts[1]), None)
                    reading = (code, operand(parts[1]))
                    continue
                if code.startswith("mov") and len(parts) == 2 and (indexed := INDEXED.match(parts[0])) and \
                        operand(parts[1]):
                    # An entry of a table in the object's data, at an index: the largest of them is the bound.
                    at = values.get(operand("%" + indexed.group(2)))
                    entries = data.values(at[1], at[2] + int(indexed.group(1) or "0", 16), int(indexed.group(4)),
                                          whole=True) if isinstance(at, tuple) and at[0] == "data" else []
                    values[operand(parts[1])] = max(entries) if entries else None
                    if not entries:
                        values.pop(operand(parts[1]))
                    continue
                if code.startswith("lea") and len(parts) == 2 and (address := STACK.match(parts[0])) and \
                        operand(parts[1]):
                    # A record on the stack, by its address.
                    values[operand(parts[1])] = ("stack", int(parts[0].split("(")[0], 16))
                    continue
                if code.startswith("mov") and len(parts) == 2 and (through := THROUGH.match(parts[1])) and \
                        not STACK.match(parts[1]):
                    # A store through an address: into a record that the function was handed, or one on its stack.
                    held = values.get(operand(parts[0])) if operand(parts[0]) else None
                    if parts[0].startswith("$"):
                        held = int(parts[0][1:], 16) & 0xFFFFFFFFFFFFFFFF
                    at, offset = values.get(operand("%" + through.group(2))), int(through.group(1) or "0", 16)
                    if isinstance(at, tuple) and at[0] == "argument" and held is not None and function:
                        stores.setdefault(function, {})[(at[1], offset)] = held
                    elif isinstance(at, tuple) and at[0] == "stack":
                        values[slot(at[1] + offset)] = held
                    continue
                if code.startswith("mov") and len(parts) == 2 and (through := THROUGH.match(parts[0])) and \
                        not STACK.match(parts[0]) and operand(parts[1]):
                    # A load through an address: a field of a record handed in, or of one on the stack.
                    at, offset = values.get(operand("%" + through.group(2))), int(through.group(1) or "0", 16)
                    target = operand(parts[1])
                    entries = data.values(at[1], at[2] + offset, 8 if WIDE.match(parts[1]) else 4,
                                          whole=len(at) > 3) if isinstance(at, tuple) and at[0] == "data" else []
                    if isinstance(at, tuple) and at[0] == "argument":
                        values[target] = ("field", at[1], offset)
                    elif entries:
                        # An entry of a table in the object's data, at an address made of the table's and an index.
                        values[target] = max(entries)
                    elif isinstance(at, tuple) and at[0] == "stack" and slot(at[1] + offset) in values:
                        values[target] = values[slot(at[1] + offset)]
                    else:
                        values.pop(target, None)
                    continue
                target = operand(parts[-1]) if parts else None
                if not target:
                    continue
                source_ = parts[0] if len(parts) == 2 else None
                if code.startswith(("mov", "cvt")) and source_ is not None:
                    if source_.startswith("$"):
                        value = int(source_[1:], 16)
                        wide = code.startswith(("movq", "movabs")) or (code == "mov" and parts[-1].startswith("%r"))
                        values[target] = value & (0xFFFFFFFFFFFFFFFF if wide else 0xFFFFFFFF) \
                            if value >= 0 or wide else value & 0xFFFFFFFF
                        if value < 0 and code in ("movslq", "movsxd"):
                            values[target] = value & 0xFFFFFFFFFFFFFFFF
                    elif (held := operand(source_)) is not None and held in values:
                        # A conversion keeps what it converts: a bound through a floating-point number is still one.
                        values[target] = values[held]
                    else:
                        values.pop(target, None)
                elif code.startswith("xor") and len(parts) == 2 and operand(parts[0]) == target:
                    values[target] = 0
                elif code.startswith(("add", "sub", "and")) and source_ and source_.startswith("$") and \
                        isinstance(values.get(target), tuple) and values[target][0] in ("stack", "data"):
                    # An address moved by a constant is another place of the stack or the data; aligned, it stays.
                    step = int(source_[1:], 16)
                    step = step - (1 << 64) if step >= 1 << 63 else step
                    step = step if code.startswith("add") else -step
                    if not code.startswith("and"):
                        kind, *at = values[target]
                        values[target] = ("stack", at[0] + step) if kind == "stack" else \
                            ("data", at[0], at[1] + step, *at[2:])
                elif code.startswith("add") and source_ and operand(source_) and \
                        isinstance(values.get(target), tuple) and values[target][0] == "data":
                    # A table's address moved by an index that the walk does not know: any of its entries.
                    values[target] = (*values[target][:3], "any entry")
                elif values.get(target) == LARGEST or (code.startswith(("sar", "shr", "sub", "add", "and", "or",
                                                                        "imul", "idiv", "div", "dec", "inc", "neg",
                                                                        "not")) and values.get(target) is not None
                                                       and not isinstance(values.get(target), tuple)):
                    # A bound computed from another keeps what it was computed from: half of everything is no bound.
                    values[target] = values.get(target)
                elif code.startswith(("sar", "shr", "add", "imul")) and isinstance(values.get(target), tuple) and \
                        values[target][0] == "argument":
                    # What a function makes of what it was handed, by halving it or adding to it, is still that.
                    continue
                else:
                    values.pop(target, None)
        return found, handing, returned, fetched, unsure, calling

    found, handing = [], {}
    jobs = int(os.environ.get("BRISKLANE_TEST_JOBS", 0)) or os.cpu_count()
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for listing, hands in pool.map(read, sorted(source for source in set(functions) | set(whole)
                                                    if source in built)):
            found += [(written, line, name, bound) for written, line, name, bound in listing
                      if isinstance(bound, str) or bound > MOST_BYTES]
            handing.update(hands)
    return found, handing


def read_objects():
    """Each call of the built objects that reads a file, a process or a reply around the door, or walks a parsed list,
    by the file and line where it is written."""
    kinds = [(FILE_CALLS, "reads a file or a process's output around Files, which weighs it as it is read: use "
              "Files::ReadText", SYSTEM_READERS | LOCKERS | TRANSPORT),
             (BOUNDED_READS, "", set()),
             (CLIENT_CALLS, "speaks to a server around Http, which weighs every reply: use Http", TRANSPORT),
             (LOOKUP_CALLS, "looks a function up by its name as the program runs, which calls it where no check of "
              "the objects can follow: call it by its own name", TRANSPORT),
             (LIST_CALLS, "reads a list of a document around the bound that its forms hold: read it through a list "
              "form of foundation/json (Json::AtMost names a bound of its own)", {DOOR})]

    def kind(symbol):
        function = built_calls.function_name(symbol)
        return next((each for each in kinds if each[0].match(function)), None)

    found, transported, reads = {}, 0, []
    jobs = int(os.environ.get("BRISKLANE_TEST_JOBS", 0)) or None
    for call in built_calls.calls(objects, root, ("src/",), lambda symbol: kind(symbol) is not None, jobs,
                                  INLINED_CALLS):
        _, what, places = kind(call.symbol)
        if not what:
            reads.append(call)
            continue
        transported += call.written in TRANSPORT
        if built_calls.allowed(call.written, places):
            continue
        place = f"{call.written}:{call.line}" if call.line else call.written
        built = f" (built into {call.source})" if call.written != call.source else ""
        found.setdefault(place, f"{place}: calls {built_calls.function_name(call.symbol)}, which {what}{built}")
    unbounded, handing = unbounded_reads(reads)
    # A function that hands its own argument on as a reader's bound is a reader too, whose callers name the bound, a
    # default argument's among them: as far as a few such steps go, through the library's invokers that hand a bound
    # by reference to a lambda (`std::invoke`, `std::apply`, `std::bind`).
    seen = set()
    for _ in range(STEPS):
        handing = {name: register for name, register in handing.items() if name not in seen}
        if not handing:
            break
        seen |= set(handing)
        plain = built_calls.demangled(handing)
        wanted = {plain[name] for name in handing}
        wrapped = [call for call in built_calls.calls(objects, root, ("src/",), lambda symbol: symbol in wanted, jobs,
                                                      defined=True, library_callers=True) if call.function]
        more, handing = unbounded_reads(wrapped, {name: register for name, (register, _) in handing.items()},
                                        {source for _, source in handing.values()})
        unbounded += more
    for written, line, name, bound in unbounded:
        if written in OWN_FILE_READERS | TRANSPORT:
            continue
        place = f"{written}:{line}" if line else written
        what = bound if isinstance(bound, str) else f"{bound} bytes"
        said = f"returns {what}, which a read takes as its bound" if name == RETURNED else \
            f"calls {name} with a bound of {what}"
        found.setdefault(place, f"{place}: {said}, which bounds nothing: name the most that its reader takes, no "
                                f"more than {MOST_BYTES >> 20} MiB")
    if not transported and not built_calls.partial():
        found[""] = f"no object under {objects} reads a file or a reply in {', '.join(sorted(TRANSPORT))}: the check " \
                    "looks in the wrong place"
    return [problem for _, problem in sorted(found.items())]


def without_comments(text):
    """The text with its comments blanked and its lines kept, so that a finding names its line."""
    blank = lambda match: re.sub(r"[^\n]", " ", match.group(0))
    return re.sub(r"//[^\n]*|/\*.*?\*/", blank, text, flags=re.S)


def read_source(name, original):
    """What one source reads around a bound, and whether it sends a request."""
    problems = []
    text = without_comments(original)

    def found(pattern, what, allowed=()):
        for match in pattern.finditer(text):
            if name not in allowed:
                problems.append(f"{name}:{text.count(chr(10), 0, match.start()) + 1}: {what}")

    found(re.compile(r"\bFiles::AnySize\b"), "reads a file at any size: name the most that its reader takes",
          OWN_FILE_READERS | TRANSPORT)
    found(ANY_SIZE, "gives a bound of any size: name the most that its reader takes", ANY_SIZE_DEFINED)
    found(OTHER_CLIENT_HEADERS if objects else OTHER_CLIENTS,
          "speaks to a server around Http, which weighs every reply: use Http", TRANSPORT)
    if not objects:
        found(OTHER_READERS, "reads a file around Files, which weighs it as it is read: use Files::ReadText",
              SYSTEM_READERS | LOCKERS | TRANSPORT)
    if not objects and not name.startswith(DOOR) and PARSED_VALUE.search(text):
        found(LIST_READ, "reads a list of a document around the bound that its forms hold: read it through a list "
              "form of foundation/json (Json::AtMost names a bound of its own)")
    if name in TRANSPORT or not REQUEST.search(text):
        return [problems, False]
    if not re.search(r"\bGzipHttp::MakeRequest\b|\bMaxResponseBytes\b", text):
        problems.append(f"{name}: sends a request that takes a reply of any size: make it with GzipHttp::MakeRequest "
                        "if its reply is a document, or set its MaxResponseBytes")
    return [problems, True]


problems, requests = [], 0
# A file left unread as main's own says nothing of its requests, so the count stands only where every file was read.
results = KeptResults(root, "check_bounds-objects" if objects else "check_bounds", trusted=None if objects else [[], 0])
# A template's or an inline function's body may stand in a file of its own, included where it is built.
for path in sorted(p for pattern in ("*.h", "*.cpp", "*.inl", "*.hpp", "*.ipp") for p in (root / "src").rglob(pattern)):
    name = path.relative_to(root).as_posix()
    found, sends = results.of(name, path.read_text(errors="ignore"), lambda text: read_source(name, text))
    problems += found
    requests += sends
results.save()

if requests < 5 and not results.trusted:
    problems.append(f"only {requests} sources that send requests were found in {root / 'src'}")
if objects:
    try:
        problems += read_objects()
    except FileNotFoundError as error:
        problems.append(str(error))
print("\n".join(problems), file=sys.stderr)
if not problems and results.trusted:
    print(f"Every file and reply that the change from main touches in {root / 'src'} is read within a bound.")
elif not problems:
    print(f"Every file and reply in {root / 'src'} is read within a bound: {requests} sources send requests.")
sys.exit(1 if problems else 0)
