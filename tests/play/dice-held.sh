# Nothing but Random rolls the game's dice: dice of an engine of one's own, seeded by the device, come out otherwise at
# every launch, and no test's seed reaches them. The check finds each roll in the sources, passing over comments and
# Random itself, and in the built objects finds what no reading of the text can: an alias, a macro, a pointer.
root=$(dirname "$0")/../..
python3 "$root/tools/scripts/check_dice.py" "$root" || exit 1
python3 "$root/tools/scripts/check_dice.py" --objects "$BRISKLANE_BIN/.." "$root" || exit 1

rm -rf sample sample-build
mkdir -p sample/src/engine/core/math sample/src/meta/vaults sample/tools/playtest
cat >sample/src/engine/core/math/Random.cpp <<'CPP'
#include <random>
unsigned Seed() { return std::random_device()(); }
CPP
# Each roll is marked on its line.
cat >sample/src/meta/vaults/Loot.cpp <<'CPP'
#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>
// A comment may say std::mt19937 and rand().
int Pick(int count) {
    std::mt19937 dice{std::random_device{}()}; // way
    return static_cast<int>(dice() % count);
}
int Again(int count) { return rand() % count; } // way
void Shuffled(std::vector<int>& list) { std::shuffle(list.begin(), list.end(), std::default_random_engine(3)); } // way
double Share() { return ::drand48(); } // way
int Sized(const std::vector<int>& list) { return list.size(); }
CPP
cat >sample/tools/playtest/Whims.cpp <<'CPP'
#include <random>
std::mt19937 Whims(unsigned seed) { return std::mt19937(seed); }
CPP
status=0
python3 "$root/tools/scripts/check_dice.py" sample 2>found.txt || status=$?
((status == 1)) || { cat found.txt >&2 && echo "The check misses dice rolled outside Random." >&2 && exit 1; }
marked=$(grep -c '// way$' sample/src/meta/vaults/Loot.cpp)
for line in $(grep -n '// way$' sample/src/meta/vaults/Loot.cpp | cut -d: -f1); do
    grep -q "^src/meta/vaults/Loot.cpp:$line: .* rolls dice outside Engine::Random" found.txt ||
        { cat found.txt >&2 && echo "Not found: $(sed -n "${line}p" sample/src/meta/vaults/Loot.cpp)" >&2 && exit 1; }
done
# One line may roll twice (an engine and its seed).
[[ $(cut -d: -f1-2 found.txt | sort -u | wc -l) == "$marked" ]] ||
    { cat found.txt >&2 && echo "The check finds more than the sample's rolls." >&2 && exit 1; }

# What only the compiled code shows: an engine's name pasted by a macro, and C's draw through a pointer.
cat >sample/src/meta/vaults/Hidden.cpp <<'CPP'
#include <cstdlib>
#include <random>
#define JOIN(a, b) a##b
using Dice = std::JOIN(mt, 19937);
unsigned Pick() {
    Dice dice(JOIN(7, 1)); // way
    return dice(); // way
}
int Again() {
    int (*draw)() = &JOIN(ra, nd); // way
    return draw();
}
CPP
status=0
python3 "$root/tools/scripts/check_dice.py" sample 2>found.txt || status=$?
! grep -F src/meta/vaults/Hidden.cpp found.txt || { echo "The text check sees through a macro now." >&2 && exit 1; }
cat >sample/src/meta/vaults/Drawn.cpp <<'CPP'
#include <cstdlib>
#include <experimental/random>
#include <immintrin.h>
#include <random>
#include <sys/auxv.h>
#include <x86intrin.h>

// The C library's reentrant draws, the library's experimental dice, the processor's own and the kernel's bytes.

int R1() { random_data state{}; int32_t value = 0; random_r(&state, &value); return value; } // seen
void R2(random_data* state) { srandom_r(7, state); } // seen
void R3(char* memory, random_data* state) { initstate_r(7, memory, 64, state); } // seen
long R4(drand48_data* state) { long value = 0; lrand48_r(state, &value); return value; } // seen
void R5(drand48_data* state) { srand48_r(7, state); } // seen
void R6(unsigned short* seed, drand48_data* state) { seed48_r(seed, state); } // seen
int R7() { return std::experimental::randint(1, 6); } // way
unsigned long long R8() { return __rdtsc(); } // seen
unsigned R9() { unsigned value = 0; _rdrand32_step(&value); return value; } // seen
unsigned long R10() { return getauxval(AT_RANDOM); } // seen
unsigned R11() { unsigned value = 0; _rdseed32_step(&value); return value; } // seen
CPP
# The same, built optimised, where the library's dice are inlined whole.
cp sample/src/meta/vaults/Drawn.cpp sample/src/meta/vaults/DrawnOptimised.cpp
for source in src/engine/core/math/Random.cpp src/meta/vaults/{Hidden,Loot,Drawn,DrawnOptimised}.cpp \
    tools/playtest/Whims.cpp; do
    optimised=-O0
    [[ $source == src/engine/* || $source == *Optimised.cpp ]] && optimised=-O1
    mkdir -p "sample-build/CMakeFiles/game.dir/$(dirname "$source")"
    clang++-19 -std=c++20 -mrdrnd -mrdseed $optimised -gline-tables-only -c "sample/$source" \
        -o "sample-build/CMakeFiles/game.dir/$source.o" || exit 1
done
status=0
python3 "$root/tools/scripts/check_dice.py" --objects sample-build sample 2>found.txt || status=$?
((status == 1)) || { cat found.txt >&2 && echo "The check of the objects misses dice that the text hides." >&2 && exit 1; }
for file in src/meta/vaults/Hidden.cpp src/meta/vaults/Loot.cpp; do
    for line in $(grep -n '// way$' "sample/$file" | cut -d: -f1); do
        grep -q "^$file:$line: calls .* rolls dice outside Engine::Random" found.txt ||
            { cat found.txt >&2 && echo "Not found: $file:$line $(sed -n "${line}p" "sample/$file")" >&2 && exit 1; }
    done
done
for file in src/meta/vaults/Drawn.cpp src/meta/vaults/DrawnOptimised.cpp; do
    lines=$(grep -n '// \(way\|seen\)$' "sample/$file" | cut -d: -f1)
    for line in $lines; do
        grep -q "^$file:$line: .* rolls dice outside Engine::Random" found.txt ||
            { cat found.txt >&2 && echo "Not found: $file:$line $(sed -n "${line}p" "sample/$file")" >&2 && exit 1; }
    done
    [[ $(grep -c "^$file:" found.txt) -eq $(wc -w <<<"$lines") ]] ||
        { cat found.txt >&2 && echo "The check of the objects names more than $file's rolls." >&2 && exit 1; }
done
status=0
python3 "$root/tools/scripts/check_dice.py" sample 2>text.txt || status=$?
for line in $(grep -n '// way$' sample/src/meta/vaults/Drawn.cpp | cut -d: -f1); do
    ! grep -q "^src/meta/vaults/Drawn.cpp:$line:" text.txt || { echo "The text alone finds line $line" >&2 && exit 1; }
done
! grep -F -e tools/playtest -e src/engine found.txt || { cat found.txt >&2 && exit 1; }
