# Every door that the built objects hold is tried with every way that C++ has of bringing a call or a value to it:
# one table of flows, below, applied to each door's rule, built unoptimised as the game is and optimised as the engine
# is. A door for a call (an end of the process, a reader of outside text, a die, a reading of the wall clock, the
# runtime's cast) is handed the function that it must not call; the door for a value (the bound of a file's read) is
# handed a bound that bounds nothing. Each row is written on one line, and the check must name that line (or, where a
# row is marked "file", the file, as a table of pointers in data has no line of its own); nothing else in the sample
# may be named.
root=$(dirname "$0")/../..
project=$(realpath "$root")

# The flows. A row: its name | what it does with a call (THING, a function; USE(f), its call) | what it does with a
# value (THING, a bound; USE(v), the read that it bounds) | where the check finds it: "line", or "file" for a pointer
# kept in a table of data, which only the object's own file can be named for (a value read from data is named where
# it is read). "-" where the row means nothing for that kind. The door of a cast is the language's own operator, which
# the compiler writes out where it stands: it is tried as a lambda that casts, the one form of it that can be handed
# on. The door of a signed key takes a form, a type, which no call or value carries: its ways (an alias, a macro, a
# lambda, a header's helper that takes the form as a template's parameter, a key kept in a constant) stand in
# play/signed-keys-hold, built unoptimised, as every key table of the game is.
read -r -d '' flows <<'TABLE' || true
called | auto R() { return USE(THING); } | auto R() { return USE(THING); } | line
std-function | auto R() { std::function<TYPE> f = THING; return USE(f); } | auto R() { std::function<std::size_t()> f = [] { return THING; }; return USE(f()); } | line
virtual | struct V { virtual ~V() = default; virtual POINTER Get() const { return THING; } }; auto Q(const V& v) { return USE(v.Get()); } auto R() { return Q(V{}); } | struct V { virtual ~V() = default; virtual std::size_t Most() const { return THING; } }; auto Q(const V& v) { return USE(v.Most()); } auto R() { return Q(V{}); } | line
member-pointer | struct M { POINTER Held = THING; }; auto R() { M m; POINTER M::*held = &M::Held; return USE(m.*held); } | struct M { std::size_t Most() const { return THING; } }; auto R() { M m; auto most = &M::Most; return USE((m.*most)()); } | line
template-parameter | template <class F> auto T(F f) { return USE(f); } auto R() { return T(THING); } | template <class N> auto T(N most) { return USE(most); } auto R() { return T(THING); } | line
non-type-argument | template <auto F> auto T() { return USE(F); } auto R() { return T<THING>(); } | template <std::size_t N> auto T() { return USE(N); } auto R() { return T<THING>(); } | line
namespace-constant | namespace K { constexpr POINTER Held = THING; } auto R() { return USE(K::Held); } | namespace K { constexpr std::size_t Most = THING; } auto R() { return USE(K::Most); } | line
static-member | struct S { static constexpr POINTER Held = THING; }; auto R() { return USE(S::Held); } | struct S { static constexpr std::size_t Most = THING; }; auto R() { return USE(S::Most); } | line
static-member-kept | struct S { static inline POINTER Held = THING; }; auto R() { return USE(S::Held); } | struct S { static inline std::size_t Most = THING; }; auto R() { return USE(S::Most); } | file, line
member-default | struct D { POINTER Held = THING; }; auto R() { D d; return USE(d.Held); } | struct D { std::size_t Most = THING; }; auto R() { D d; return USE(d.Most); } | line
member-default-handed | struct D { POINTER Held = THING; }; auto T(const D& d) { return USE(d.Held); } auto R() { return T(D{}); } | struct D { std::size_t Most = THING; }; auto T(const D& d) { return USE(d.Most); } auto R() { return T(D{}); } | line
helper-returns | POINTER H() { return THING; } auto R() { return USE(H()); } | std::size_t H() { return THING; } auto R() { return USE(H()); } | line
bind | auto R() { return std::bind(THING, ARGUMENTS)(); } | auto R() { return std::bind([](std::size_t most) { return USE(most); }, THING)(); } | line
invoke | auto R() { return std::invoke(THING, ARGUMENTS); } | auto R() { return std::invoke([](std::size_t most) { return USE(most); }, THING); } | line
apply | auto R() { return std::apply(THING, std::tuple{ARGUMENTS}); } | auto R() { return std::apply([](std::size_t most) { return USE(most); }, std::tuple{THING}); } | line
coroutine | Lazy R() { USE(THING); co_return; } | Lazy R() { USE(THING); co_return; } | line
coroutine-awaited | Lazy R() { POINTER f = co_await Given<POINTER>{THING}; USE(f); } | Lazy R() { std::size_t most = co_await Given<std::size_t>{THING}; USE(most); } | line
thread | void R() { std::thread([] { USE(THING); }).join(); } | void R() { std::thread([](std::size_t most) { USE(most); }, THING).join(); } | line
thread-handed | void R() { std::thread(THING, ARGUMENTS).join(); } | - | line
at-exit | void R() { std::atexit([] { USE(THING); }); } | void R() { std::atexit([] { USE(THING); }); } | line
callback-later | std::vector<std::function<void()>>& Later() { static std::vector<std::function<void()>> later; return later; } void R() { Later().push_back([] { USE(THING); }); } | std::function<void(std::size_t)>& Later() { static std::function<void(std::size_t)> later = [](std::size_t most) { USE(most); }; return later; } void R() { Later()(THING); } | line
header-inline | auto R() { return Inline(); } | auto R() { return Inline(); } | header
macro | auto R() { return THROUGH(THING); } | auto R() { return THROUGH(THING); } | line
constexpr-computed | constexpr POINTER C(bool b) { return b ? THING : nullptr; } auto R() { return USE(C(true)); } | constexpr std::size_t C(std::size_t n) { return n / 2 + n / 4; } auto R() { return USE(C(THING)); } | line
cast | auto R() { auto* f = reinterpret_cast<void (*)()>(THING); return USE(reinterpret_cast<POINTER>(f)); } | auto R() { return USE(static_cast<std::size_t>(static_cast<double>(THING))); } | line
table | POINTER Table[] = {THING}; auto R() { return USE(Table[0]); } | const std::size_t Table[] = {THING}; auto R(int at) { return USE(Table[at]); } | file, line
TABLE

# The doors: its name | its check | the kind that flows | THING | TYPE | USE(f) | what it needs besides.
read -r -d '' doors <<'TABLE' || true
ends | check_ends.py | call | std::exit | void(int) | (f)(1) | 1
outside | check_outside.py | call | std::strtol | long(const char*, char**, int) | (f)(Reply(), nullptr, 10) | Reply(), nullptr, 10
dice | check_dice.py | call | std::rand | int() | (f)() |
clock | check_clock.py | call | std::time | std::time_t(std::time_t*) | (f)(nullptr) | nullptr
casts | check_casts.py | call | +[](Shape* s) { return dynamic_cast<Circle*>(s); } | Circle*(Shape*) | Keep((f)(Any())) | Any()
bounds | check_bounds.py | value | std::numeric_limits<long>::max() | std::size_t | Engine::Files::ReadText(Path(), f) |
TABLE

# The flows that a door's check does not hold yet, as "DOOR LEVEL ROW: why": such a row must still be missed, so that
# the list stays true as the checks grow.
read -r -d '' open <<'TABLE' || true
bounds game bind: the bound is handed through the library's bound arguments to a lambda
bounds game apply: the bound is handed through the library's tuple to a lambda
bounds game coroutine-awaited: the bound is kept in the coroutine's frame
bounds game thread: the bound is handed through the thread's state to a lambda
bounds game callback-later: the bound is handed through a stored std::function to a lambda
bounds engine coroutine-awaited: the bound is kept in the coroutine's frame
bounds engine thread: the bound is handed through the thread's state to a lambda
bounds engine callback-later: the bound is handed through a stored std::function to a lambda
TABLE

# The flows that a check can name by their file alone, as "DOOR LEVEL ROW: why".
read -r -d '' files <<'TABLE' || true
bounds engine virtual: optimised, the function that returns the bound keeps no line of the sources' own
bounds engine std-function: optimised, the lambda's bound is folded into the library's handler, which keeps no line of it
TABLE

# Each door's sample, unoptimised as a source of the game and optimised as one of the engine: a header whose inline
# function hands the door its thing, and one source of the rows, each row on its own line.
rm -rf sample sample-build
FLOWS=$flows DOORS=$doors FILES=$files python3 - <<'PY' || exit 1
import os
import pathlib

def rows(text):
    return [[part.strip() for part in line.split("|")] for line in text.splitlines() if line.strip()]

PREAMBLE = """#pragma once
#include "engine/io/Files.h"
#include <coroutine>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#include <thread>
#include <tuple>
#include <vector>
namespace Korvalen::Brisklane {
struct Shape { virtual ~Shape() = default; };
struct Circle : Shape {};
const char* Reply();
Shape* Any();
Engine::Files::Path Path();
template <class T> using Ptr = T*;
// What a row makes is kept, so that the optimiser leaves its making in.
template <class T> void Keep(T&&);
struct Lazy { struct promise_type { Lazy get_return_object() { return {}; } std::suspend_never initial_suspend() { return {}; } std::suspend_never final_suspend() noexcept { return {}; } void return_void() {} void unhandled_exception() {} }; };
template <class T> struct Given { T Value; bool await_ready() { return false; } void await_suspend(std::coroutine_handle<> h) { h.resume(); } T await_resume() { return Value; } };
"""
expected = []
for door, script, kind, thing, kind_type, use, arguments in rows(os.environ["DOORS"]):
    for target, folder in (("game", "modes"), ("engine", "engine")):
        base = f"src/{folder}/flows/{door}"
        pathlib.Path(f"sample/src/{folder}/flows").mkdir(parents=True, exist_ok=True)
        pathlib.Path(f"sample-build/CMakeFiles/{target}.dir/src/{folder}/flows").mkdir(parents=True, exist_ok=True)
        used = lambda f: use.replace("(f)", f"({f})").replace(", f)", f", {f})")
        header = PREAMBLE + f"#define THROUGH(f) {used('f')}\n"
        header += f"inline auto Inline() {{ return {used(thing)}; }}\n"
        header_line = header.count("\n")
        header += "} // namespace Korvalen::Brisklane\n"
        pathlib.Path(f"sample/{base}.h").write_text(header)
        lines = [f'#include "{base.removeprefix("src/")}.h"', "namespace Korvalen::Brisklane {"]
        for number, (name, call, value, where) in enumerate(rows(os.environ["FLOWS"]), 1):
            row = call if kind == "call" else value
            if row == "-":
                continue
            if not arguments:
                row = row.replace(", ARGUMENTS", "")
            row = row.replace("USE(", "THROUGH(").replace("POINTER", "Ptr<TYPE>").replace("THING", thing)
            row = row.replace("TYPE", kind_type).replace("ARGUMENTS", arguments)
            lines.append(f"namespace Row{number} {{ {row} }} // {name}")
            # A row found otherwise for a call and for a value says so as "CALL, VALUE".
            where = where.split(", ")[0 if kind == "call" else -1]
            if f"{door} {target} {name}:" in os.environ["FILES"]:
                where = "file"
            # A cast is written in the lambda that a row hands on, on the row's line, wherever the lambda is kept.
            where = "line" if where == "file" and door == "casts" else where
            place = f"{base}.h:{header_line}" if where == "header" else \
                base + ".cpp" if where == "file" else f"{base}.cpp:{len(lines)}"
            expected.append(f"{script} {target} {name} {place}")
        lines.append("} // namespace Korvalen::Brisklane")
        pathlib.Path(f"sample/{base}.cpp").write_text("\n".join(lines) + "\n")
pathlib.Path("expected.txt").write_text("\n".join(expected) + "\n")
PY

# Built side by side, as the game's layers are built.
compile() {
    local source=$1 level=-O0
    [[ $source == src/engine/* ]] && level=-O1
    (cd sample && clang++-19 -std=c++20 $level -Wno-deprecated-declarations -gline-tables-only -DBRISKLANE_DEVELOPMENT=1 -I "$project/src" \
        -I "$project/cmake" -I src -ffile-prefix-map="$project=." -ffile-prefix-map="$PWD=." -c "$source" \
        -o "../sample-build/CMakeFiles/$([[ $source == src/engine/* ]] && echo engine || echo game).dir/$source.o")
}
pids=()
for source in $(cd sample && ls src/*/flows/*.cpp); do
    while (($(jobs -rp | wc -l) >= ${BRISKLANE_SIDE_BY_SIDE:-4})); do wait -n || exit 1; done
    compile "$source" &
done
while (($(jobs -rp | wc -l))); do wait -n || exit 1; done

# Each check names each row of its door where it is written, and nothing else of the sample.
missed=0
for script in $(cut -d' ' -f1 expected.txt | sort -u); do
    status=0
    python3 "$root/tools/scripts/$script" --objects sample-build sample >/dev/null 2>found.txt || status=$?
    # 1 is what a check says when it finds something; a sample with none of the game's doors may make it say more.
    ((status <= 1)) && ! grep -q '^Traceback' found.txt || { cat found.txt >&2 && exit 1; }
    door=$(grep -m1 "^$script " expected.txt | cut -d' ' -f4 | sed 's|^src/[a-z]*/flows/||;s|[.:].*||')
    while read -r _ target name place; do
        # A place of a file alone is named as one, and not by a finding on one of the file's lines.
        [[ $place == *:* ]] && at="^$place: " || at="^$place: [^0-9]"
        if grep -q "^$door $target $name:" <<<"$open"; then
            ! grep -q "$at" found.txt ||
                { echo "$script now holds the $name row built as the $target is: take it off the open list" >&2 &&
                    missed=1; }
        elif ! grep -q "$at" found.txt; then
            echo "$script misses the $name row built as the $target is: nothing named at $place" >&2 && missed=1
        fi
    done < <(grep "^$script " expected.txt)
    extra=$(grep "^src/[a-z]*/flows/" found.txt | while read -r said; do
        place=${said%%: *}
        grep -q " ${place}\$" expected.txt || grep -q " ${place%%:*}\$" expected.txt || echo "$said"
    done || true)
    [[ -z $extra ]] || { echo "$script names what no row of $door puts there:" >&2 && echo "$extra" >&2 && missed=1; }
done
exit $missed
