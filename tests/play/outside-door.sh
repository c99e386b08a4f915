# Every reading of text as JSON in the sources goes through the one door for outside data (or the game's own files'),
# and the check finds each way around it, however it is written, while what only looks like one passes.
root=$(dirname "$0")/../..
python3 "$root/tools/scripts/check_outside.py" "$root"

rm -rf sample
mkdir -p sample/src/foundation/json sample/src/game
# The door's own folder may call the parsers.
echo 'T ReadOutside(std::string_view text) { return Deserialize<T>(text); }' >sample/src/foundation/json/Door.h
for each in $(seq 10); do echo "auto a$each = Json::ReadOutside<Lamp>(text, \"The lamp\");" >>sample/src/game/Doors.cpp; done
cat >sample/src/game/Fine.cpp <<'CPP'
// Json::Deserialize<Lamp>(text) in a comment, and /* JSON::Parse(text) */ in another
const char* said = "Json::Value::Parse(text)";
const char* raw = R"x(Deserialize<Lamp>(") JSONNode::Parse(text))x";
auto lamp = Json::ReadContent<Lamp>(*file);
void Deserialize(const JSONNode& json);
CPP
# Each way around the door, one to a file, named by the line that must be found.
ways=(
    'auto lamp = Json::Deserialize<Lamp>(text);'
    'auto lamp = Deserialize <std::vector<int>>(text);'
    'auto value = Json::Value::Parse(text);'
    'auto value = Value :: Parse(text);'
    'auto tree = Enterprise::JSONNode::Parse(text);'
    'auto tree = JSON::Parse(text);'
    '#include <rapidjson/document.h>'
    'namespace J = Korvalen::Json;'
    'using Enterprise::JSON::Parse;'
    'using Json::Deserialize;'
    'auto lamp = Json::Deserialize<Lamp>("{}" /* " */ + text);'
)
for i in "${!ways[@]}"; do
    printf '#include "game/Lamp.h"\n\n%s\n' "${ways[i]}" >"sample/src/game/Way$i.cpp"
done
if python3 "$root/tools/scripts/check_outside.py" sample 2>found.txt; then
    echo "The check lets text be read around the door." >&2
    exit 1
fi
for i in "${!ways[@]}"; do
    grep -q "^src/game/Way$i.cpp:3: reads text through" found.txt || { echo "Missed: ${ways[i]}" >&2 && exit 1; }
done
[[ $(wc -l <found.txt) -eq ${#ways[@]} ]] || { echo "Found more than the ways around the door:" >&2 && cat found.txt >&2 && exit 1; }
