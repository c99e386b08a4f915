# Every reading of text as JSON in the sources goes through the one door for outside data (or the game's own files'),
# and every other reading of text by hand happens in a reader that the list names; the check finds each way around
# them, however it is written and wherever it lies, while what only looks like one passes.
root=$(dirname "$0")/../..
python3 "$root/tools/scripts/check_outside.py" "$root"

rm -rf sample
mkdir -p sample/src/foundation/json sample/src/game sample/src/desktop sample/tools/playtest sample/tools/scripts
# The door's own folder may call the parsers.
echo 'T ReadOutside(std::string_view text) { return Deserialize<T>(text); }' >sample/src/foundation/json/Door.h
for each in $(seq 10); do echo "auto a$each = Json::ReadOutside<Lamp>(text, \"The lamp\");" >>sample/src/game/Doors.cpp; done
cat >sample/src/game/Fine.cpp <<'CPP'
// Json::Deserialize<Lamp>(text) in a comment, and /* JSON::Parse(text) */ in another, and std::stoi(text) in a third
const char* said = "Json::Value::Parse(text) std::from_chars(a, b, n) sscanf(text, \"%d\", &n) cJSON_Parse(text)";
const char* raw = R"x(Deserialize<Lamp>(") JSONNode::Parse(text) strtol(text))x";
auto lamp = Json::ReadContent<Lamp>(*file);
void Deserialize(const JSONNode& json);
void TryParseAndApplyConfiguration();
int pistol = stolen + ParseIntoTree(restore);
bool isOpen = text.find('{') != npos;
CPP
# A listed reader may read numbers by hand.
echo 'int Watts(const std::string& text) { return std::stoi(text); }' >sample/src/game/Listed.cpp
printf '# The readers.\nsrc/game/Listed.cpp: the lamp'"'"'s own watts\n' >sample/tools/scripts/text-readers.txt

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
    # Macros that hide the call's name or its brackets.
    '#define READ_LAMP Json::Deserialize'
    '#define PARSED(Kind, text) Kind##::Parse(text)'
    # A second JSON library.
    '#include <nlohmann/json.hpp>'
    'auto document = nlohmann::json::parse(text);'
    'cJSON* root = cJSON_Parse(text.c_str());'
    'simdjson::dom::parser parser;'
    '#include <boost/json.hpp>'
    '#  include "cJSON.h"'
    # Numbers, flags and dates read by hand where no list names the reader.
    'const int watts = std::stoi(text);'
    'const long watts = strtol(text.c_str(), nullptr, 10);'
    'const int watts = atoi(text.c_str());'
    'std::sscanf(text.c_str(), "%d", &watts);'
    'std::from_chars(text.data(), text.data() + text.size(), watts);'
    'const auto watts = Engine::TryParseInt(text);'
    'const bool lit = Engine::ParseBool(text);'
    'const auto lit = DateTime::TryParse(text);'
    'std::istringstream(text) >> watts;'
    'using std::stoll;'
    'auto* number = &std::strtod;'
    '#define WATTS(text) std::stoi(text)'
    # The content's YAML reader on what is no content.
    'const auto tree = Engine::Node::Parse(reply, "The reply");'
    'yaml_parser_set_input_string(&parser, bytes, size);'
    # A scanner of JSON's brackets and quotes by hand.
    "if (text[at] == '{' || text[at] == '\"') ++depth;"
)
for i in "${!ways[@]}"; do
    printf '#include "game/Lamp.h"\n\n%s\n' "${ways[i]}" >"sample/src/game/Way$i.cpp"
done
# The desktop and the tools are read as the game is.
printf '#include "game/Lamp.h"\n\n%s\n' 'auto lamp = Json::Deserialize<Lamp>(text);' >sample/src/desktop/Desk.cpp
printf '#include "game/Lamp.h"\n\n%s\n' 'auto record = JSON::Parse(text);' >sample/tools/playtest/Record.cpp
printf '#include "game/Lamp.h"\n\n%s\n' 'const int port = std::stoi(text);' >sample/tools/playtest/Port.h
expected=("${!ways[@]}")
if python3 "$root/tools/scripts/check_outside.py" sample 2>found.txt; then
    echo "The check lets text be read around the door." >&2
    exit 1
fi
for i in "${!ways[@]}"; do
    grep -q "^src/game/Way$i.cpp:3: reads text" found.txt || { echo "Missed: ${ways[i]}" >&2 && exit 1; }
done
for file in src/desktop/Desk.cpp tools/playtest/Record.cpp tools/playtest/Port.h; do
    grep -q "^$file:3: reads text" found.txt || { echo "Missed the reader in $file" >&2 && exit 1; }
done
[[ $(wc -l <found.txt) -eq $((${#ways[@]} + 3)) ]] ||
    { echo "Found more than the ways around the door:" >&2 && cat found.txt >&2 && exit 1; }

# A listed reader that reads nothing any more, or one listed without a word of why, is named.
rm -f sample/src/game/Way* sample/src/desktop/Desk.cpp sample/tools/playtest/*
printf 'src/game/Listed.cpp\nsrc/game/Gone.cpp: the lamp'"'"'s old watts\n' >sample/tools/scripts/text-readers.txt
if python3 "$root/tools/scripts/check_outside.py" sample 2>found.txt; then
    echo "The check keeps a list that is not true." >&2
    exit 1
fi
grep -q "text-readers.txt:1: says nothing of what src/game/Listed.cpp reads" found.txt &&
    grep -q "text-readers.txt:2: src/game/Gone.cpp reads no text by hand any more" found.txt ||
    { echo "The list's faults are not named:" >&2 && cat found.txt >&2 && exit 1; }

# A stored tree whose items are refused once it has been read counts them as one document's refusals.
rm -f sample/src/game/Listed.cpp
printf '# The readers.\n' >sample/tools/scripts/text-readers.txt
printf 'src/game/Stored.cpp: the stored lamps\nsrc/game/Counted.cpp: the stored lamps\n' >sample/tools/scripts/tree-readers.txt
cat >sample/src/game/Stored.cpp <<'CPP'
for (const JSONNode& item : UserPrefs::GetJson("lamps").Childs())
    if (!item["w"]) Outside::Refuse("A stored lamp", Outside::RefusedError("no watts"));
CPP
cat >sample/src/game/Counted.cpp <<'CPP'
const Outside::RecordChecks checks("The stored lamps");
for (const JSONNode& item : UserPrefs::GetJson("lamps").Childs())
    if (!item["w"]) Outside::Refuse("A stored lamp", Outside::RefusedError("no watts"));
CPP
if python3 "$root/tools/scripts/check_outside.py" sample 2>found.txt; then
    echo "The check lets a stored tree's refusals go uncounted." >&2
    exit 1
fi
grep -q "^src/game/Stored.cpp:1: checks the items of a stored tree outside Outside::RecordChecks" found.txt &&
    [[ $(wc -l <found.txt) -eq 1 ]] ||
    { echo "The stored tree's checks are not named alone:" >&2 && cat found.txt >&2 && exit 1; }

# A field from outside read other than by its record's key table (a tree read key by key, a stored one, a tree's value
# read by hand) is named where no list names the reader of the tree; a listed reader passes, as does a record read
# through the door.
rm -f sample/src/game/Stored.cpp sample/src/game/Counted.cpp
cat >sample/src/game/Tree.cpp <<'CPP'
const JSONNode loot = Json::ReadOutside<Enterprise::JSONNode>(text, "The loot");
const int bars = loot["bars"].AsAmount("The bars");
const double weight = loot["items"][0]["w"] . AsFraction(Outside::AmountBounds, "The weight");
const JSONNode reply = Json::ReadOutsideTree(text, "The reply", {});
const JSONNode stored = Enterprise::UserPrefs::GetJson("lamps");
auto lamp = Json::ReadOutside<Lamp>(text, "The lamp");
void Read(const JSONNode& loot); // AsAmount("bars") in a comment
CPP
cp sample/src/game/Tree.cpp sample/src/game/ListedTree.cpp
printf 'src/game/ListedTree.cpp: the lamps'"'"' loot, read by hand\n' >sample/tools/scripts/tree-readers.txt
if python3 "$root/tools/scripts/check_outside.py" sample 2>found.txt; then
    echo "The check lets a field from outside be read around the records' keys." >&2
    exit 1
fi
for line in 1 2 3 4 5; do
    grep -q "^src/game/Tree.cpp:$line: reads a field from outside" found.txt ||
        { echo "Missed line $line of the tree's reader:" >&2 && cat found.txt >&2 && exit 1; }
done
[[ $(wc -l <found.txt) -eq 5 ]] || { echo "Found more than the tree's reader:" >&2 && cat found.txt >&2 && exit 1; }
