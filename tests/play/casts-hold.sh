# Classes are asked through the one cast: a raw dynamic_cast to a class fails the check however it is spaced, split
# over lines, pasted together by a macro or hidden in a macro's body, and the list of the places that must still cast
# raw holds their counts exactly. Casts in comments and texts, to void* and of shared pointers are left alone.
root=$(dirname "$0")/../..
python3 "$root/tools/scripts/check_casts.py" "$root"
python3 "$root/tools/scripts/check_casts.py" --objects "$BRISKLANE_BIN/.." "$root"

rm -rf sample
mkdir -p sample/src/engine/core sample/src/runner sample/tools/scripts sample/tests/ui
cat >sample/src/engine/core/Cast.h <<'CPP'
template <class T, class From> T* CastTo(From* object) { return dynamic_cast<T*>(object); }
CPP
cat >sample/tools/scripts/raw-casts.txt <<'LIST'
# A place, its count and why.
src/runner/Listed.cpp 1 a cross-cast that the one cast cannot answer
src/runner/Gone.cpp 2 a place whose casts have moved
LIST
cat >sample/src/runner/Lanes.cpp <<'CPP'
// A dynamic_cast<Obstacle*>(x) in a comment is no cast, nor "dynamic_cast<Obstacle*>(x)" in a text.
auto* a = dynamic_cast<Obstacle*>(placeable);
const auto* b = dynamic_cast < const Ramp * > (placeable);
auto& c = dynamic_cast<Pickup&>(*placeable);
#define AS(T, x) dynamic_cast<T*>(x)
#define JOIN(a, b) a##b
auto* d = dynamic_##cast<Hole*>(placeable);
auto* e = dynamic_\
cast<Hole*>(placeable);
void* whole = dynamic_cast<void*>(placeable);
const void* start = dynamic_cast<const void*>(placeable);
auto shared = std::dynamic_pointer_cast<Reward>(record);
auto* f = static_cast<Obstacle*>(__dynamic_cast(placeable, from, to, -1));
/* dynamic_cast<Obstacle*>(y) */ auto* g = dynamic_cast<
    Obstacle*>(placeable);
auto text = R"(dynamic_cast<Obstacle*>(z))";
CPP
printf '%s\n' 'auto* a = dynamic_cast<Obstacle*>(one);' >sample/src/runner/Listed.cpp
printf '%s\n' 'auto* a = dynamic_cast<Obstacle*>(one);' 'auto* b = dynamic_cast<Ramp*>(two);' >sample/tests/ui/Grown.cpp
if python3 "$root/tools/scripts/check_casts.py" sample 2>found.txt; then
    echo "The check misses a raw dynamic_cast." >&2
    exit 1
fi
for line in 2 3 4 5 7 8 13 14; do
    grep -qF "src/runner/Lanes.cpp:$line: a raw dynamic_cast" found.txt || { echo "Not found: line $line" >&2 && exit 1; }
done
grep -qF "tests/ui/Grown.cpp:2: a raw dynamic_cast" found.txt || { echo "Not found: a test's cast" >&2 && exit 1; }
grep -qF "raw-casts.txt: src/runner/Gone.cpp holds 0 raw casts, not 2" found.txt ||
    { echo "Not found: a listed place that holds fewer" >&2 && exit 1; }
grep -q "Listed.cpp" found.txt && { echo "A listed cast is named." >&2 && exit 1; }
[[ $(wc -l <found.txt) == 11 ]] || { cat found.txt >&2 && echo "The check names more than the sample's casts." >&2 &&
    exit 1; }

# One more cast in a listed place, beyond its count, names every cast there.
printf '%s\n' 'auto* a = dynamic_cast<Obstacle*>(one);' 'auto* b = dynamic_cast<Ramp*>(two);' >sample/src/runner/Listed.cpp
python3 "$root/tools/scripts/check_casts.py" sample 2>found.txt && exit 1
grep -qF "src/runner/Listed.cpp:2: a raw dynamic_cast, of which tools/scripts/raw-casts.txt allows 1" found.txt ||
    { cat found.txt >&2 && echo "Not found: a listed place that holds more" >&2 && exit 1; }

# What only the compiled code shows: a cast whose name a macro pastes from its arguments, in a named function and in
# an unnamed one, at the optimisation that inlines the one cast into its callers, each named with its file and line;
# the one cast's own calls, a cast across to an interface among them, pass.
rm -rf sample sample-build
mkdir -p sample/src/engine/core sample/src/runner sample/tools/scripts sample-build/CMakeFiles/game.dir/src/runner
cp "$root/src/engine/core/Cast.h" "$root/src/engine/core/Static.h" sample/src/engine/core/
: >sample/tools/scripts/raw-casts.txt
cat >sample/src/runner/Hidden.cpp <<'CPP'
#include "engine/core/Cast.h"
#define JOIN(a, b) a##b
struct Base { virtual ~Base() = default; };
struct Derived : Base {};
struct Other { virtual ~Other() = default; };
namespace Korvalen::Brisklane {
Derived* Pasted(Base* base) { return JOIN(dynamic_, cast)<Derived*>(base); }
Derived* Asked(Base* base) { return Engine::CastTo<Derived>(base); }
Other* Across(Base* base) { return Engine::CastTo<Other>(base); }
bool Is(const Base& base) { return Engine::IsA<Derived>(base); }
} // namespace Korvalen::Brisklane
namespace {
Derived* Unnamed(Base* base) { return JOIN(dynamic_, cast)<Derived*>(base); }
} // namespace
Derived* (*Kept)(Base*) = &Unnamed;
CPP
status=0
python3 "$root/tools/scripts/check_casts.py" sample >hidden.txt 2>&1 || status=$?
# The check fails with 1 on what it finds; anything else is the check itself gone wrong.
((status == 0 || status == 1)) || { cat hidden.txt >&2 && exit 1; }
if grep -q Hidden.cpp hidden.txt; then echo "The text sees a pasted cast." >&2 && exit 1; fi
# Casts reached in the other ways, each marked on its line: of a reference, to a const volatile class, in a
# template, in a lambda handed to a std::function, to a final class.
cat >sample/src/runner/Ways.cpp <<'CPP'
#include "engine/core/Cast.h"
#include <functional>
#define AS(T, x) dynamic_##cast<T>(x)
struct Base { virtual ~Base() = default; };
struct Lamp : Base {};
struct Final final : Base {};
Lamp& Referred(Base& base) { return AS(Lamp&, base); } // way
const volatile Lamp* Qualified(const Base* base) { return AS(const volatile Lamp*, base); } // way
template <class T> T* Ask(Base* base) { return AS(T*, base); } // way
Lamp* Asked(Base* base) { return Ask<Lamp>(base); }
bool Handed(Base* base) { return std::function<bool(Base*)>{[](Base* each) { return AS(Lamp*, each); }}(base); } // way
Final* Ended(Base* base) { return AS(Final*, base); } // way
CPP
clang++-19 -std=c++20 -O2 -gline-tables-only -I sample/src -c sample/src/runner/Hidden.cpp \
    -o sample-build/CMakeFiles/game.dir/src/runner/Hidden.cpp.o
clang++-19 -std=c++20 -gline-tables-only -I sample/src -c sample/src/runner/Ways.cpp \
    -o sample-build/CMakeFiles/game.dir/src/runner/Ways.cpp.o
if python3 "$root/tools/scripts/check_casts.py" --objects sample-build sample 2>found.txt; then
    echo "The check of the objects misses a cast that the text hides." >&2
    exit 1
fi
for function in "7: Korvalen::Brisklane::Pasted(Base*)" "13: (anonymous namespace)::Unnamed(Base*)"; do
    grep -qF "src/runner/Hidden.cpp:$function calls the runtime's dynamic_cast" found.txt ||
        { cat found.txt >&2 && echo "Not found: $function" >&2 && exit 1; }
done
for line in $(grep -n '// way$' sample/src/runner/Ways.cpp | cut -d: -f1); do
    grep -q "^src/runner/Ways.cpp:$line: .* calls the runtime's dynamic_cast" found.txt ||
        { cat found.txt >&2 && echo "Not found: $(sed -n "${line}p" sample/src/runner/Ways.cpp)" >&2 && exit 1; }
done
[[ $(wc -l <found.txt) == $((2 + $(grep -c '// way$' sample/src/runner/Ways.cpp))) ]] || { cat found.txt >&2 && echo "The one cast's own calls are named." >&2 && exit 1; }
exit 0

