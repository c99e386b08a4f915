# Every key that a record reads as a whole number of either sign is listed with what it is, both ways: a key that the
# list lacks is named with its file and line, whether its table spells the form out or reaches it through an alias of
# the form, a macro, a lambda or a header's helper that takes the form as a template's parameter, which only the built
# objects show; a key kept in a constant is named as one whose name is not written there, and takes no key from the
# next line; a listed key that no table reads any more is named too, and a listed one passes. Key tables are built
# only in the unoptimised layers of the game.
root=$(dirname "$0")/../..
python3 "$root/tools/scripts/check_signed.py" "$root"
python3 "$root/tools/scripts/check_signed.py" --objects "$BRISKLANE_BIN/.." "$root"

rm -rf sample sample-build
mkdir -p sample/src/config sample/tools/scripts sample-build/CMakeFiles/game.dir/src/config
# The project's own folders but the sample's, for the headers that the sample's table includes.
for folder in "$root"/src/*/; do
    name=$(basename "$folder")
    [[ $name == config ]] || ln -s "$(realpath "$folder")" "sample/src/$name"
done
cat >sample/tools/scripts/signed-keys.txt <<'LIST'
# A key and what it is.
Lantern.g: the lantern's glow, a code
Lantern.gone: a key that no table reads any more
LIST
# A helper of a header that adds an entry in the form that it is handed, as a template's parameter.
cat >sample/src/config/Planted.h <<'CPP'
#pragma once
#include "foundation/json/JsonSerializer.h"
namespace Korvalen::Brisklane {
template <template <class> class Form, class Table, class Record, class Member>
void AddWith(Table& keys, Member Record::*member) { keys.template AddAs<Form>("t", member); }
} // namespace Korvalen::Brisklane
CPP
cat >sample/src/config/Planted.cpp <<'CPP'
#include "config/Planted.h"

namespace Korvalen::Brisklane {
template <class T>
using Whole = Json::Signed<T>;
#define SIGNED_KEY(key, member) keys.AddAs<Whole>(key, member)

// Forms of the table's own: one that reads a number as its type's plain form, one that is the signed form under
// another name, and one of a text, which reads no number.
template <class T>
struct Loose {
    static constexpr bool SaysWhatItsNumbersAre = true;
    static void Write(Json::Writer& writer, const T& value) { Json::Form<T>::Write(writer, value); }
    static T Read(const Json::Value& value) { return Json::Form<T>::Read(value); }
};
template <class T>
struct Drafted : Whole<T> {};
template <class T>
struct Named {
    static void Write(Json::Writer& writer, const T& value) { Json::Form<T>::Write(writer, value); }
    static T Read(const Json::Value& value) { return Json::Form<T>::Read(value); }
};

struct Lantern {
    int Glow = 0;
    int Lit = 0;
    int Wicks = 0;
    int Oil = 0;
    long Flame = 0;
    int Draft = 0;
    std::string Name;
    JSON_RECORD(Lantern);
};

JSON_KEYS(Lantern) {
    keys.AddAs<Json::Signed>("g", &Lantern::Glow);
    keys.AddAs<Whole>("l", &Lantern::Lit);
    SIGNED_KEY("w", &Lantern::Wicks);
    keys.AddAs<Json::Signed>("o",
                             &Lantern::Oil);
    keys.AddAs<Loose>("f", &Lantern::Flame);
    keys.AddAs<Drafted>("d", &Lantern::Draft);
    keys.AddAs<Named>("n", &Lantern::Name);
    // A key kept in a constant, before a listed key's line: the key is not written where it is read.
    static constexpr const char* Picked = "q";
    keys.AddAs<Json::Signed>(Picked, &Lantern::Glow);
    keys.AddAs<Json::Signed>("g", &Lantern::Glow);
    AddWith<Json::Signed>(keys, &Lantern::Lit);
    [&] { keys.AddAs<Json::Signed>("m", &Lantern::Lit); }();
}
} // namespace Korvalen::Brisklane
CPP

# The text: the key written out that the list lacks, the alias that it cannot read, and the listed key gone.
if python3 "$root/tools/scripts/check_signed.py" sample 2>found.txt; then
    echo "The check of the text misses a key that the list lacks." >&2
    exit 1
fi
for said in "src/config/Planted.cpp:39: Lantern.o is read as Json::Signed" \
    "src/config/Planted.cpp:5: a Json::Signed form that the check cannot read as a key" \
    "tools/scripts/signed-keys.txt:3: Lantern.gone is listed, and no key table reads it" \
    "src/config/Planted.cpp:46: a Json::Signed form that the check cannot read as a key" \
    "src/config/Planted.cpp:48: a Json::Signed form that the check cannot read as a key" \
    "src/config/Planted.cpp:49: Lantern.m is read as Json::Signed"; do
    grep -qF "$said" found.txt || { cat found.txt >&2 && echo "Not found: $said" >&2 && exit 1; }
done
[[ $(wc -l <found.txt) == 6 ]] || { cat found.txt >&2 && echo "The check of the text names more." >&2 && exit 1; }

# The objects: the alias and the macro name no form in the text, and the objects still show each key with its line; a
# form of the table's own that reads a number, whatever it is built from, is named too, and one of a text passes.
(cd sample && clang++-19 -std=c++20 -g -gline-tables-only -fdebug-prefix-map="$PWD=." -I src -c src/config/Planted.cpp \
    -o ../sample-build/CMakeFiles/game.dir/src/config/Planted.cpp.o)
if python3 "$root/tools/scripts/check_signed.py" --objects sample-build sample 2>found.txt; then
    echo "The check of the objects misses a key that an alias or a macro hides." >&2
    exit 1
fi
for said in "src/config/Planted.cpp:37: Lantern.l is built as Json::Signed" \
    "src/config/Planted.cpp:38: Lantern.w is built as Json::Signed" \
    "src/config/Planted.cpp:39: Lantern.o is built as Json::Signed" \
    "src/config/Planted.cpp:41: a key of Lantern is read in a form of its own, Korvalen::Brisklane::Loose" \
    "src/config/Planted.cpp:42: a key of Lantern is read in a form of its own, Korvalen::Brisklane::Drafted" \
    "src/config/Planted.cpp:46: a key of Lantern is read as Json::Signed, and its name is not written there" \
    "src/config/Planted.h:5: Lantern.t is built as Json::Signed" \
    "src/config/Planted.cpp:49: Lantern.m is built as Json::Signed"; do
    grep -qF "$said" found.txt || { cat found.txt >&2 && echo "Not found: $said" >&2 && exit 1; }
done
[[ $(wc -l <found.txt) == 8 ]] || { cat found.txt >&2 && echo "A listed key is named." >&2 && exit 1; }
exit 0
