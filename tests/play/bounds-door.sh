# Every file and reply in the sources is read within a bound of its own, and every list of a document by a form that
# holds one; the check finds each way around one, however it is written, while what only looks like one passes.
root=$(dirname "$0")/../..
python3 "$root/tools/scripts/check_bounds.py" "$root"

rm -rf sample
mkdir -p sample/src/game sample/src/engine/io
# Enough requests that the check knows it looked at sources.
for each in $(seq 5); do
    echo 'auto r = Http::Send(GzipHttp::MakeRequest(url, agent, timeout, body));' >"sample/src/game/Request$each.cpp"
done
cat >sample/src/game/Fine.cpp <<'CPP'
// Files::ReadText(file, SIZE_MAX) in a comment, and /* std::ifstream file(path); */ in another
auto text = Files::ReadText(file, MaxBytes);
auto reply = co_await Http::Send({.Url = url, .MaxResponseBytes = ReplyBytes});
std::FILE* output = std::fopen(file.c_str(), "wb");
_stream.open(path);
auto lines = ReadLines(reader.read(bytes));
if (Json::ReadOutside<Json::Value>(text, "A record").Members().empty()) return;
CPP
# A page's own elements are no document's.
echo 'for (const auto& element : page.Elements()) Draw(element);' >sample/src/game/Page.cpp
# Each way around a bound, one to a file, named by the line that must be found.
ways=(
    'auto text = Files::ReadText(file, Files::AnySize);'
    'auto text = Files::ReadText(file, SIZE_MAX);'
    'auto bytes = Files::ReadBytes(file, std::numeric_limits<std::size_t>::max());'
    'Task<> Fetch(std::string url, size_t maxBytes = static_cast<size_t>(-1));'
    'std::optional<Bytes> Load(const std::string& url, size_t maxBytes = ~size_t{0});'
    'std::ifstream file(path);'
    'std::string text(std::istreambuf_iterator<char>(std::fstream(path)), {});'
    'std::FILE* input = fopen(path.c_str(), "rb");'
    'const int file = ::open(path.c_str(), O_RDONLY);'
    'auto done = ::read(file, buffer, sizeof buffer);'
    'void* bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);'
    'SDL_Surface* picture = IMG_Load(path.c_str());'
    'SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");'
    'void* bytes = SDL_LoadFile(path.c_str(), &size);'
    'CURL* handle = curl_easy_init();'
    'httplib::Client client(host);'
    'for (const Json::Value& element : value.Elements()) list.push_back(Form<T>::Read(element));'
    'const Json::Value& first = document.Members().front();'
)
for i in "${!ways[@]}"; do
    printf '#include "game/Lamp.h"\n\n%s\n' "${ways[i]}" >"sample/src/game/Way$i.cpp"
done
# A body kept in a file of its own, which its header includes, is read as the header is.
printf '#pragma once\n\ntemplate <class T>\nT Loaded(const std::string& path) { return T(Files::ReadText(path, SIZE_MAX)); }\n' \
    >sample/src/game/Loading.inl
ways+=('(the .inl)')
# A request that names no bound for its reply is found by the file that sends it.
echo 'auto reply = co_await Http::Send({.Url = url});' >sample/src/game/Unbounded.cpp
if python3 "$root/tools/scripts/check_bounds.py" sample 2>found.txt; then
    echo "The check lets a file or a reply be read without a bound." >&2
    exit 1
fi
for i in "${!ways[@]}"; do
    [[ ${ways[i]} == '(the .inl)' ]] && continue
    grep -q "^src/game/Way$i.cpp:3: " found.txt || { echo "Missed: ${ways[i]}" >&2 && cat found.txt >&2 && exit 1; }
done
grep -q "^src/game/Loading.inl:4: " found.txt || { echo "Missed the reader in an .inl" >&2 && cat found.txt >&2 && exit 1; }
grep -q "^src/game/Unbounded.cpp: sends a request that takes a reply of any size" found.txt ||
    { echo "Missed the request without a bound" >&2 && exit 1; }
[[ $(wc -l <found.txt) -eq $((${#ways[@]} + 1)) ]] ||
    { echo "Found more than the ways around a bound:" >&2 && cat found.txt >&2 && exit 1; }
