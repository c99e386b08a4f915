# The doors for outside text and for files are held by what the built code calls, and from which file and line: a
# parser, a reader of numbers or a reader of files reached through a using-directive, an alias, a lambda handed in, a
# pasted name, a wide or locale form, or a pointer in a table is named where it is written, while a door's own call
# built into its caller's object, and a listed reader's, pass. The sources' text misses each of these.
root=$(dirname "$0")/../..
python3 "$root/tools/scripts/check_outside.py" --objects "$BRISKLANE_BIN/.." "$root"
python3 "$root/tools/scripts/check_bounds.py" --objects "$BRISKLANE_BIN/.." "$root"

rm -rf sample sample-build
mkdir -p sample/src/modes/hostile sample/src/engine/io sample/tools/scripts \
    sample-build/CMakeFiles/game.dir/src/modes/hostile sample-build/CMakeFiles/engine.dir/src/engine/io
# What each check counts to know that it looked in the right place: readings through the door and requests in the
# text, and the reads of the files' own reader.
for each in $(seq 10); do
    echo "auto a$each = Json::ReadOutside<Lamp>(text, \"The lamp\");" >>sample/src/modes/Doors.cpp
done
for each in $(seq 5); do
    echo 'auto r = Http::Send(GzipHttp::MakeRequest(url, agent, timeout, body));' >"sample/src/modes/Request$each.cpp"
done
cat >sample/src/engine/io/Files.cpp <<'CPP'
#include <unistd.h>

long ReadWithin(int file, char* buffer, unsigned long most) { return read(file, buffer, most); }
CPP
printf '# The readers.\nsrc/modes/hostile/Listed.cpp: the lamp'"'"'s own watts\n' >sample/tools/scripts/text-readers.txt

# Each way around a door is marked on its line; a line marked "anywhere" is found by its file alone.
cat >sample/src/modes/hostile/Texts.cpp <<'CPP'
#include "foundation/json/JSONNode.h"
#include "foundation/json/JsonValue.h"
#include "foundation/json/OutsideForms.h"

#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <sstream>
#include <string>

#define JOINED(a, b) a##b

namespace Korvalen::Brisklane {

Enterprise::JSONNode Reply(std::string_view reply) {
    using namespace Enterprise;
    using namespace JSON;
    return Parse(reply); // way
}

template <class>
using Tree = Json::Value;
Tree<int> Document(std::string_view reply) {
    return Tree<int>::Parse(reply); // way
}

template <class Read>
auto Through(std::string_view text, Read read) {
    return read(text);
}
Json::Value Handed(std::string_view reply) {
    return Through(reply, [](std::string_view text) { return decltype(Document(text))::Parse(text); }); // way
}

long Wide(const wchar_t* text) {
    return std::wcstol(text, nullptr, 10); // way
}

double OnLocale(const char* text, locale_t locale) {
    return strtod_l(text, nullptr, locale); // way
}

long Pasted(const char* text) {
    return JOINED(str, tol)(text, nullptr, 10); // way
}

int Streamed(const std::string& text) {
    int watts = 0;
    std::basic_istringstream<char>(text) >> watts; // way
    return watts;
}

// The door itself, whose parse is built here but written in the door's header.
Json::Value Read(std::string_view reply) {
    return Json::ReadOutside<Json::Value>(reply, "A reply");
}

} // namespace Korvalen::Brisklane
CPP
cat >sample/src/modes/hostile/Listed.cpp <<'CPP'
#include <string>

int Watts(const std::string& text) { return std::stoi(text); }
CPP
cat >sample/src/modes/hostile/Reads.cpp <<'CPP'
#include "foundation/json/JsonValue.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace Korvalen::Brisklane {

long Opened(const char* path, char* buffer, unsigned long size) {
    const int flags = O_RDONLY;
    const int file = open(path, flags);
    pread64(file, buffer, size, 0); // way
    return read(file, buffer, size); // way
}

void* Mapped(const std::filesystem::path& path, int file) {
    return mmap64(nullptr, std::filesystem::file_size(path), PROT_READ, MAP_PRIVATE, file, 0); // way
}

long Listed(const char* command, char** line, size_t* size) {
    std::FILE* listing = popen(command, "r"); // way
    return getline(line, size, listing); // way
}

using namespace Korvalen::Json;
size_t Walked(const Value& document) {
    size_t count = 0;
    for (const Value& each : document.Elements()) // way
        count += each.IsNull();
    return count;
}

// A table of readers calls them wherever it is read.
ssize_t (*Readers[])(int, void*, size_t) = {&read}; // anywhere

} // namespace Korvalen::Brisklane
CPP

# Built as the development build builds the game, each file named from its root as there.
project=$(realpath "$root")
for source in game.dir/src/modes/hostile/{Texts,Listed,Reads}.cpp engine.dir/src/engine/io/Files.cpp; do
    # The last map that fits a path is the one taken: the sample's, which may lie in the project's build folder.
    (cd sample && clang++-19 -std=c++20 -O0 -gline-tables-only -DBRISKLANE_DEVELOPMENT=1 -I "$project/src" \
        -I "$project/cmake" -ffile-prefix-map="$project=." -ffile-prefix-map="$PWD=." \
        -c "${source#*.dir/}" -o "../sample-build/CMakeFiles/$source.o")
done

# check FILE CHECK: each marked line of FILE, and nothing else, is what CHECK names; the text alone names none of them.
check() {
    local file=src/modes/hostile/$1 script=$root/tools/scripts/$2 line lines anywhere status=0
    if python3 "$script" --objects sample-build sample 2>found.txt; then
        echo "$2 lets $1 read around its door." >&2
        exit 1
    fi
    mapfile -t lines < <(grep -n '// way' "sample/$file" | cut -d: -f1)
    for line in "${lines[@]}"; do
        grep -q "^$file:$line: " found.txt ||
            { cat found.txt >&2 && echo "$2 misses $(sed -n "${line}p" "sample/$file")" >&2 && exit 1; }
    done
    anywhere=$(awk '/\/\/ anywhere/ { ++count } END { print count + 0 }' "sample/$file")
    ((anywhere == 0)) || grep -q "^$file: " found.txt ||
        { cat found.txt >&2 && echo "$2 misses what $file reads from a table" >&2 && exit 1; }
    local named=$((${#lines[@]} + anywhere))
    [[ $(grep -c "^$file" found.txt) -eq $named && $(wc -l <found.txt) -eq $named ]] ||
        { cat found.txt >&2 && echo "$2 names more than $1's ways around its door." >&2 && exit 1; }
    # The check fails with 1 on what it finds; anything else is the check itself gone wrong.
    python3 "$script" sample >text.txt 2>&1 || status=$?
    ((status == 0 || status == 1)) || { cat text.txt >&2 && exit 1; }
    if grep -q "^$file:" text.txt; then
        cat text.txt >&2 && echo "$2 reading the text alone finds what it was to miss in $1: make the ways harder" >&2
        exit 1
    fi
}
check Texts.cpp check_outside.py
check Reads.cpp check_bounds.py
