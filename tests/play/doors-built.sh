# The doors for outside text and for files are held by what the built code calls, and from which file and line: a
# parser, a reader of numbers or a reader of files reached through a using-directive, an alias, a lambda handed in, a
# pasted name, a wide or locale form, a template of a name too long for the listing of relocations, or a pointer in a
# table is named where it is written, and so are a price read by the locale's facet and a number read digit by digit,
# which calls nothing, however the digit is taken (less '0', '0' flipped off, masked, in a helper of its own) and
# wherever its digits are added up (in a fraction, by shifts, in another base); so is each of the library's other
# readers, wide, by a facet, of bits, of an address; and a file's bound that bounds nothing, of any type or spelling,
# computed from one, kept in a local or handed through a parameter, a default argument or a lambda. A door's own call built into its caller's object, a listed
# reader's, a digit asked after, a byte written out as hex and a figure written out pass. The sources' text misses
# each of those marked "way".
root=$(dirname "$0")/../..
python3 "$root/tools/scripts/check_outside.py" --objects "$BRISKLANE_BIN/.." "$root"
python3 "$root/tools/scripts/check_bounds.py" --objects "$BRISKLANE_BIN/.." "$root"

rm -rf sample sample-build
mkdir -p sample/src/modes/hostile sample/src/engine/io sample/src/engine/hostile sample/tools/scripts \
    sample-build/CMakeFiles/game.dir/src/modes/hostile sample-build/CMakeFiles/engine.dir/src/engine/io \
    sample-build/CMakeFiles/engine.dir/src/engine/hostile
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

# Each way around a door is marked on its line: "way" where the text misses it, "seen" where the text sees its name
# too; a line marked "anywhere" is found by its file alone.
cat >sample/src/modes/hostile/Reading.h <<'CPP'
#pragma once

#include <string_view>

namespace Korvalen::Brisklane {

// Built where it is used, with the type that it is used with.
template <class Document>
Document ReadAs(std::string_view text) {
    return Document::Parse(text); // way
}

} // namespace Korvalen::Brisklane
CPP
cat >sample/src/modes/hostile/Texts.cpp <<'CPP'
#include "modes/hostile/Reading.h"

#include "foundation/json/JSONNode.h"
#include "foundation/json/JsonValue.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/OutsideValues.h"
#include "engine/core/math/Math.h"

#include <charconv>
#include <clocale>
#include <coroutine>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cwchar>
#include <functional>
#include <iomanip>
#include <istream>
#include <iterator>
#include <locale>
#include <memory>
#include <ranges>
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

int Counted(const std::string& text) {
    return std::stoi(text); // seen
}

long Plain(const char* text) {
    return atol(text); // seen
}

int Scanned(const char* text) {
    int watts = 0;
    std::sscanf(text, "%d", &watts); // seen
    return watts;
}

int Chars(std::string_view text) {
    int watts = 0;
    std::from_chars(text.data(), text.data() + text.size(), watts); // seen
    return watts;
}

std::tm Dated(const char* text) {
    std::tm date{};
    strptime(text, "%Y-%m-%d", &date); // seen
    return date;
}

// Numbers and dates read from a stream in the library's own code, which the sources only ask for.
int Viewed(std::istream& stream) {
    int total = 0;
    for (int each : std::views::istream<int>(stream)) // way
        total += each;
    return total;
}

std::tm Timed(std::istream& stream) {
    std::tm date{};
    stream >> std::get_time(&date, "%Y-%m-%d"); // seen
    return date;
}

namespace J = Korvalen::Json;
using Doc = J::Value;

Json::Value Aliased(std::string_view reply) {
    return Doc::Parse(reply); // way
}

Json::Value Templated(std::string_view reply) {
    return ReadAs<Doc>(reply);
}

struct Replies {
    std::function<Doc(std::string_view)> Read = [](std::string_view text) { return Doc::Parse(text); }; // way
};
Doc Held(std::string_view reply) {
    return Replies().Read(reply);
}

struct Reader {
    virtual ~Reader() = default;
    virtual Doc Read(std::string_view text) const = 0;
};
struct ReplyReader : Reader {
    Doc Read(std::string_view text) const override { return Doc::Parse(text, 5); } // way
};
std::unique_ptr<Reader> MakeReader() {
    return std::make_unique<ReplyReader>();
}

Doc Pointed(std::string_view reply) {
    Doc (*parse)(std::string_view, std::optional<std::size_t>) = &Doc::Parse; // way
    return parse(reply, std::nullopt);
}

// A coroutine's body is built into functions of its own.
struct Lazy {
    struct promise_type {
        Lazy get_return_object() { return {}; }
        std::suspend_never initial_suspend() { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
};
Lazy Awaited(std::string_view reply, Doc& into) {
    into = Doc::Parse(reply); // way
    co_return;
}

// A template built for long names, whose section's name the listing of the object's relocations cuts short.
struct AReplyHolderWhoseNameIsLongEnoughThatTheSectionOfEachTemplateBuiltForItRunsPastTheListing {};
template <class Document, class Holder>
Document ReadThroughATemplateWhoseBuiltNameRunsPastWhatTheListingOfRelocationsShows(std::string_view reply, Holder) {
    return Document::Parse(reply, 7); // way
}
Json::Value Long(std::string_view reply) {
    return ReadThroughATemplateWhoseBuiltNameRunsPastWhatTheListingOfRelocationsShows<Doc>(
        reply, AReplyHolderWhoseNameIsLongEnoughThatTheSectionOfEachTemplateBuiltForItRunsPastTheListing{});
}

// A number read digit by digit, and a price read by the locale's facet, whose name is pasted together.
int Digits(std::string_view reply) {
    int watts = 0;
    for (const char each : reply) watts = watts * 10 + (each - '0'); // seen
    return watts;
}

constexpr char Zero = 48;
long Tallied(const std::string& reply) {
    long count = 0;
    for (auto each = reply.begin(); each != reply.end(); ++each)
        count = (count << 3) + (count << 1) + *each - Zero; // way
    return count;
}

long double Priced(std::istreambuf_iterator<char> from, std::ios_base& stream, std::ios_base::iostate& state) {
    long double cents = 0;
    std::use_facet<std::JOINED(money, _get)<char>>(stream.getloc()).get(from, {}, false, stream, state, cents); // way
    return cents;
}

long double Manipulated(std::istream& stream) {
    long double cents = 0;
    stream >> std::get_money(cents); // seen
    return cents;
}

// A digit asked after, and a figure written out, read no number.
bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

std::string Written(int watts) {
    std::string text;
    for (; watts > 0; watts /= 10) text.insert(text.begin(), static_cast<char>('0' + watts % 10));
    return text;
}

// The game's own readers of a number in a text, called by hand.
int Amounted(std::string_view text) {
    using namespace Enterprise::Outside;
    return AmountOfText(text, "The watts"); // way
}
bool Coloured(std::string_view text) {
    return Engine::Color::Parse(text).has_value(); // seen
}

// A tree's text, its elements and its shape read by hand, where a record's key table would read the field.
std::optional<std::string> Code(const Enterprise::JSONNode& reply) {
    return reply["responseCode"].Text(); // way
}
std::size_t Rows(const Enterprise::JSONNode& reply) {
    return reply["rows"].Childs().size(); // way
}
bool Listed(const Enterprise::JSONNode& reply) {
    return reply["rows"].IsArray(); // way
}

// The door itself, whose parse is built here but written in the door's header.
Json::Value Read(std::string_view reply) {
    return Json::ReadOutside<Json::Value>(reply, "A reply");
}

} // namespace Korvalen::Brisklane
CPP
cat >sample/src/modes/hostile/Digits.cpp <<'CPP'
#include <numeric>
#include <string>
#include <string_view>

// A number read digit by digit, however the digit is taken and wherever the digits are added up.
double Fraction(std::string_view text) { double value = 0; for (const char each : text) value = value * 10.0 + (each - '0'); return value; } // seen
long Wide(std::wstring_view text) { long value = 0; for (const wchar_t each : text) value = value * 10 + (each - L'0'); return value; } // seen
long Sixteen(std::u16string_view text) { long value = 0; for (const char16_t each : text) value = value * 10 + (each - u'0'); return value; } // seen
int Masked(std::string_view text) { int value = 0; for (const char each : text) value = value * 10 + (each & 0x0f); return value; } // way
int Flipped(std::string_view text) { int value = 0; for (const char each : text) value = value * 10 + (each ^ '0'); return value; } // way
int Digit(char each) { return each - '0'; } // seen
int Helped(std::string_view text) { int value = 0; for (const char each : text) value = value * 10 + Digit(each); return value; }
int Shifted(std::string_view text) { int value = 0; for (const char each : text) value = (((value << 2) + value) << 1) + (each - '0'); return value; } // seen
unsigned Hex(std::string_view text) { unsigned value = 0; for (const char each : text) value = value * 16 + static_cast<unsigned>(each - '0'); return value; } // seen
int Based(std::string_view text, int base) { int value = 0; for (const char each : text) value = value * base + (each - '0'); return value; } // seen
int Apart(std::string_view text) { int value = 0; for (const char each : text) { int code = each; value *= 10; code -= '0'; value += code; } return value; } // way
int Summed(std::string_view text) { return std::accumulate(text.begin(), text.end(), 0, [](int value, char each) { return value * 10 + each - '0'; }); } // seen

// A digit asked after, a byte written out as hex, and a figure written out read no number.
bool IsDigit(char letter) { return letter >= '0' && letter <= '9'; }
bool IsFigure(char letter) { return static_cast<unsigned>(letter - '0') < 10; }
std::string Hexed(std::string_view bytes) { std::string text; for (const char each : bytes) text += "0123456789abcdef"[each & 0x0f]; return text; }
std::string Written(int watts) { std::string text; for (; watts > 0; watts /= 10) text.insert(text.begin(), static_cast<char>('0' + watts % 10)); return text; }
CPP
cat >sample/src/modes/hostile/Library.cpp <<'CPP'
#include <arpa/inet.h>
#include <bitset>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <ctime>
#include <iomanip>
#include <istream>
#include <iterator>
#include <locale>
#include <sstream>
#include <string>
#include <strstream>

// The library's other readers of numbers: wide, by the locale's facet, of bits, of an address, of base 64.

long L1(const wchar_t* t) { return std::wcstoll(t, nullptr, 10); } // way
double L2(const wchar_t* t) { return std::wcstold(t, nullptr); } // way
std::intmax_t L3(const char* t) { return std::strtoimax(t, nullptr, 10); } // seen
std::uintmax_t L4(const wchar_t* t) { return std::wcstoumax(t, nullptr, 10); } // way
int L5(const wchar_t* t) { int v = 0; std::swscanf(t, L"%d", &v); return v; } // seen
int L6(const std::wstring& t) { return std::stoi(t); } // seen
int L7(const char* t) { std::istrstream s(t); int v = 0; s >> v; return v; } // way
int L8(const std::wstring& t) { std::wistringstream s(t); int v = 0; s >> v; return v; } // seen
long L9(std::istreambuf_iterator<char> from, std::ios_base& stream, std::ios_base::iostate& state) {
    long v = 0;
    std::use_facet<std::num_get<char>>(stream.getloc()).get(from, {}, stream, state, v); // way
    return v;
}
unsigned long L10(const std::string& t) { return std::bitset<8>(t).to_ulong(); } // way
unsigned L11(const char* t) { in_addr a{}; inet_pton(AF_INET, t, &a); return a.s_addr; } // way
long L12(const char* t) { return a64l(t); } // way
float L13(const char* t) { return std::strtof(t, nullptr); } // seen
long L14(std::istream& s) { long v = 0; s >> std::hex >> v; return v; } // way
double L15(const wchar_t* t, locale_t l) { return wcstod_l(t, nullptr, l); } // way
std::tm L16(const std::wstring& t) { std::wistringstream s(t); std::tm d{}; s >> std::get_time(&d, L"%Y"); return d; } // seen
float L17(const wchar_t* t) { return std::wcstof(t, nullptr); } // way
double L18(const std::string& t) { std::size_t at = 0; return std::stod(t, &at); } // seen
CPP
cat >sample/src/modes/hostile/Bounds.cpp <<'CPP'
#include "engine/io/Files.h"

#include <climits>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace Korvalen::Brisklane {

using Engine::Files;

// A bound that bounds nothing, whatever its type or spelling, computed from one, or passed through a variable, a
// parameter or a default argument.
std::optional<std::string> Int(const Files::Path& path) { return Files::ReadText(path, std::numeric_limits<int>::max()); } // way
std::optional<std::string> Unsigned(const Files::Path& path) { return Files::ReadText(path, UINT_MAX); } // way
std::optional<std::string> Longest(const Files::Path& path) { return Files::ReadText(path, LLONG_MAX); } // way
std::optional<std::string> None(const Files::Path& path) { return Files::ReadText(path, std::size_t{0} - 1); } // way
std::optional<std::string> Halved(const Files::Path& path) { return Files::ReadText(path, std::numeric_limits<std::streamsize>::max() / 2); } // way
std::optional<std::string> Less(const Files::Path& path) { return Files::ReadText(path, PTRDIFF_MAX - 1); } // way
std::optional<std::string> Kept(const Files::Path& path) { const auto most = std::numeric_limits<long>::max(); return Files::ReadText(path, most); } // way
std::optional<std::string> Held(const Files::Path& path) { std::size_t most = 1ull << 40; return Files::ReadText(path, most); } // way
std::optional<Engine::Bytes> Loaded(const Files::Path& path, std::size_t most = std::numeric_limits<long>::max()) { return Files::ReadBytes(path, most); }
std::optional<Engine::Bytes> Defaulted(const Files::Path& path) { return Loaded(path); } // way
std::optional<Engine::Bytes> Passed(const Files::Path& path) { return Loaded(path, 1ull << 50); } // way
std::optional<std::string> Handed(const Files::Path& path) { return [](const Files::Path& file, std::size_t most) { return Files::ReadText(file, most); }(path, ~0ull); } // way

// Bounds of sense, however they are passed.
std::optional<std::string> Settings(const Files::Path& path) { return Files::ReadText(path, 1 << 20); }
std::optional<Engine::Bytes> Picture(const Files::Path& path) { return Loaded(path, 8 << 20); }
std::optional<std::string> Local(const Files::Path& path) { const std::size_t most = 64 << 10; return Files::ReadText(path, most); }
struct Bound { std::size_t MaxFileBytes = 1 << 16; };
std::optional<Engine::Bytes> Member(const Files::Path& path, const Bound& bound) { return Files::ReadBytes(path, bound.MaxFileBytes); }

} // namespace Korvalen::Brisklane
CPP
# Built optimised, a helper that takes a digit is inlined into the loop that adds the digits up. There the two stand on
# one line: the development build names the loop's line, where the sum folds the '0' into it, and the sanitized build
# the helper's, as its check of the sum's overflow keeps the two apart.
sed -e '/^int Digit(char each) { return each - .0.; } \/\/ seen$/{N;s|^\(int Digit[^\n]*\) // seen\n\(int Helped.*\)$|\1 \2 // seen|}' \
    sample/src/modes/hostile/Digits.cpp >sample/src/engine/hostile/Digits.cpp
cp sample/src/modes/hostile/Library.cpp sample/src/engine/hostile/Library.cpp
# The engine is built optimised, where the library's readers are inlined whole and leave no call of their own.
cat >sample/src/engine/hostile/Numbers.cpp <<'CPP'
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

namespace Korvalen::Engine {

int Whole(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value); // seen
    return value;
}

int Counted(const std::string& text) {
    return std::stoi(text); // seen
}

int Plain(const char* text) {
    return atoi(text); // seen
}

int Digits(std::string_view text) {
    int value = 0;
    for (const char each : text) value = value * 10 + (each - '0'); // seen
    return value;
}

bool IsDigit(char letter) {
    return static_cast<unsigned>(letter - '0') < 10;
}

} // namespace Korvalen::Engine
CPP
cat >sample/src/engine/hostile/Streams.cpp <<'CPP'
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "engine/io/Files.h"

namespace Korvalen::Engine {

std::optional<std::string> Whole(const Files::Path& path) {
    return Files::ReadText(path, std::numeric_limits<std::streamsize>::max()); // way
}

int Character(std::FILE* file) {
    return getc_unlocked(file); // seen
}

std::string Whole(const char* path) {
    std::ifstream file(path); // seen
    return std::string(std::istreambuf_iterator<char>(file), {});
}

} // namespace Korvalen::Engine
CPP
cat >sample/src/modes/hostile/Listed.cpp <<'CPP'
#include <string>

int Watts(const std::string& text) { return std::stoi(text); }
CPP
cat >sample/src/modes/hostile/Reads.cpp <<'CPP'
#include "engine/io/Files.h"
#include "foundation/json/JsonValue.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <dlfcn.h>
#include <sys/uio.h>
#include <spawn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

namespace Korvalen::Brisklane {

using Reading = ssize_t (*)(int, void*, size_t);
long Looked(int file, void* buffer, size_t size) {
    const auto reading = reinterpret_cast<Reading>(dlsym(RTLD_DEFAULT, "read")); // way
    return reading(file, buffer, size);
}

long Gathered(int file, iovec* parts, int count) {
    return readv(file, parts, count); // way
}

int Commanded(const char* command) {
    return std::system(command); // way
}

int Spawned(const char* program, char* const* arguments, char* const* environment) {
    pid_t child = 0;
    return posix_spawnp(&child, program, nullptr, nullptr, arguments, environment); // way
}

int Replaced(const char* program, char* const* arguments) {
    return execvp(program, arguments); // way
}

std::string Lines(const char* path) {
    std::string text;
    char line[256];
    std::FILE* file = std::fopen(path, "r");
    while (std::fgets(line, sizeof line, file)) // seen
        text += line;
    return text + static_cast<char>(std::fgetc(file)); // seen
}

long Delimited(std::FILE* file, char** line, size_t* size) {
    return getdelim(line, size, ';', file); // way
}

std::string Buffered(const std::filesystem::path& path) {
    std::ifstream file(path); // seen
    return std::string(std::istreambuf_iterator<char>(file.rdbuf()), {});
}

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

size_t Ranged(const Value& document) {
    size_t count = 0;
    std::ranges::for_each(document.Elements(), [&count](const Value& each) { count += each.IsNull(); }); // way
    return count;
}

size_t Iterated(const Value& document) {
    size_t count = 0;
    const auto& members = document.Members(); // way
    for (auto each = members.begin(); each != members.end(); ++each)
        count += each->IsNull();
    return count;
}

// A file read whole through the reader that weighs it, with a bound that bounds nothing, however it is named.
std::optional<std::string> Whole(const Engine::Files::Path& path) {
    return Engine::Files::ReadText(path, std::numeric_limits<std::streamsize>::max()); // way
}

constexpr auto Everything = std::numeric_limits<long long>::max();
std::optional<Engine::Bytes> Everyone(const Engine::Files::Path& path) {
    return Engine::Files::ReadBytes(path, Everything); // way
}

std::optional<std::string> Settings(const Engine::Files::Path& path, size_t most) {
    return Engine::Files::ReadText(path, 1 << 20).value_or(*Engine::Files::ReadText(path, most));
}

// A table of readers calls them wherever it is read.
ssize_t (*Readers[])(int, void*, size_t) = {&read}; // anywhere

} // namespace Korvalen::Brisklane
CPP

# Sound readings built as the sanitized and the threads builds build them, whose instrumentation adds tables that list
# the object's own functions, a reader through the door among them, and descriptions of types that name a stream's
# typeinfo: the checks judge them by what the sources call, as in every other build, and name nothing in them.
cat >sample/src/modes/hostile/Instrumented.cpp <<'CPP'
#include "engine/assets/Assets.h"
#include "foundation/json/OutsideForms.h"

#include <regex>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {

std::vector<int> Levels(const Engine::TextAsset& file) {
    return Json::ReadContent<std::vector<int>>(file);
}

bool IsTwoLetters(const std::string& text) {
    return std::regex_match(text, std::regex("[a-z]{2}"));
}

} // namespace Korvalen::Brisklane
CPP
mkdir -p sample-build/{sanitize,threads}/CMakeFiles/game.dir/src/modes/hostile
project=$(realpath "$root")
for preset in sanitize threads; do
    flags=(-O1 -fsanitize=address,undefined,fuzzer-no-link)
    [[ $preset == threads ]] && flags=(-O1 -fsanitize=thread)
    (cd sample && clang++-19 -std=c++20 "${flags[@]}" -gline-tables-only -DBRISKLANE_DEVELOPMENT=1 \
        -I "$project/src" -I "$project/cmake" -I src -ffile-prefix-map="$project=." -ffile-prefix-map="$PWD=." \
        -c src/modes/hostile/Instrumented.cpp \
        -o "../sample-build/$preset/CMakeFiles/game.dir/src/modes/hostile/Instrumented.cpp.o") || exit 1
    for script in check_outside.py check_bounds.py; do
        # The one object is no whole build, which the check may say too: 1 is what it finds, else it went wrong.
        status=0
        python3 "$root/tools/scripts/$script" --objects "sample-build/$preset" sample 2>found.txt || status=$?
        ((status <= 1)) || { cat found.txt >&2 && exit 1; }
        ! grep -F modes/hostile/Instrumented.cpp found.txt ||
            { echo "$script names a sound reader in the $preset build." >&2 && exit 1; }
    done
done

# Built as the development build builds the game, each file named from its root as there.
for source in game.dir/src/modes/hostile/{Texts,Listed,Reads,Digits,Library,Bounds}.cpp engine.dir/src/engine/io/Files.cpp \
    engine.dir/src/engine/hostile/{Numbers,Streams,Digits,Library}.cpp; do
    optimised=-O0
    [[ $source == engine.dir/* ]] && optimised=-O1
    # The last map that fits a path is the one taken: the sample's, which may lie in the project's build folder.
    (cd sample && clang++-19 -std=c++20 $optimised -gline-tables-only -DBRISKLANE_DEVELOPMENT=1 -I "$project/src" \
        -I "$project/cmake" -I src -ffile-prefix-map="$project=." -ffile-prefix-map="$PWD=." \
        -c "${source#*.dir/}" -o "../sample-build/CMakeFiles/$source.o") || exit 1
done

# check CHECK FILE...: each marked line of the FILEs, and nothing else, is what CHECK names; the text alone names none
# of those marked "way".
check() {
    local script=$root/tools/scripts/$1 file line lines anywhere named=0 status=0
    shift
    if python3 "$script" --objects sample-build sample 2>found.txt; then
        echo "${script##*/} lets $* read around its door." >&2
        exit 1
    fi
    python3 "$script" sample >text.txt 2>&1 || status=$?
    # The check fails with 1 on what it finds; anything else is the check itself gone wrong.
    ((status == 0 || status == 1)) || { cat text.txt >&2 && exit 1; }
    for file in "${@/#/src/}"; do
        mapfile -t lines < <(grep -n '// \(way\|seen\)$' "sample/$file" | cut -d: -f1)
        for line in "${lines[@]}"; do
            grep -q "^$file:$line: " found.txt ||
                { cat found.txt >&2 && echo "${script##*/} misses $(sed -n "${line}p" "sample/$file")" >&2 && exit 1; }
        done
        anywhere=$(awk '/\/\/ anywhere/ { ++count } END { print count + 0 }' "sample/$file")
        ((anywhere == 0)) || grep -q "^$file: " found.txt ||
            { cat found.txt >&2 && echo "${script##*/} misses what $file reads from a table" >&2 && exit 1; }
        named=$((named + ${#lines[@]} + anywhere))
        [[ $(grep -c "^$file[:]" found.txt) -eq $((${#lines[@]} + anywhere)) ]] ||
            { cat found.txt >&2 && echo "${script##*/} names more than $file's ways around its door." >&2 && exit 1; }
        for line in $(grep -n '// way$' "sample/$file" | cut -d: -f1); do
            if grep -q "^$file:$line:" text.txt; then
                cat text.txt >&2
                echo "${script##*/} reading the text alone finds what it was to miss in $file: make the ways harder" >&2
                exit 1
            fi
        done
    done
    [[ $(wc -l <found.txt) -eq $named ]] ||
        { cat found.txt >&2 && echo "${script##*/} names more than the ways around its door." >&2 && exit 1; }
}
check check_outside.py modes/hostile/Texts.cpp modes/hostile/Reading.h engine/hostile/Numbers.cpp \
    {modes,engine}/hostile/{Digits,Library}.cpp
check check_bounds.py modes/hostile/Reads.cpp engine/hostile/Streams.cpp modes/hostile/Bounds.cpp
