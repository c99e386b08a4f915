# The quick checks keep what they found in each file between runs, and never let a kept result hide what a file does
# now: a new file, and a file whose text changed though its size and time did not, are read again, and so is every file
# once a list that the check reads has changed.
root=$(dirname "$0")/../..
rm -rf sample
mkdir -p sample/src/game sample/tools/scripts
for each in $(seq 11); do
    echo "auto a$each = Json::ReadOutside<Lamp>(text, \"The lamp\");" >>sample/src/game/Doors.cpp
done
echo 'int Watts(const std::string& text) { return std::stoi(text); }' >sample/src/game/Watts.cpp
printf 'src/game/Watts.cpp: the lamp'"'"'s own watts\n' >sample/tools/scripts/text-readers.txt

# check FINDING...: the check fails naming each FINDING, and nothing else.
check() {
    if python3 "$root/tools/scripts/check_outside.py" sample 2>found.txt; then
        echo "The check passes what it found before: $*" >&2
        exit 1
    fi
    for finding; do
        grep -q "^$finding" found.txt || { cat found.txt >&2 && echo "Not found: $finding" >&2 && exit 1; }
    done
    [[ $(wc -l <found.txt) -eq $# ]] || { cat found.txt >&2 && echo "Found more than $*" >&2 && exit 1; }
}

python3 "$root/tools/scripts/check_outside.py" sample
[[ -s sample/build/checks/check_outside.json ]] || { echo "The check keeps nothing of what it read." >&2 && exit 1; }

echo 'int Volts(const std::string& text) { return std::stoi(text); }' >sample/src/game/Volts.cpp
check "src/game/Volts.cpp:1: reads text by hand"
rm sample/src/game/Volts.cpp

# The same number of letters, at the same time: only the text tells the change.
cp -p sample/src/game/Doors.cpp stamp
sed -i '1s/ReadOutside<Lamp>/Value::Parse     /' sample/src/game/Doors.cpp
[[ $(stat -c %s sample/src/game/Doors.cpp) == $(stat -c %s stamp) ]] || { echo "The sample changed its size." >&2 && exit 1; }
touch -r stamp sample/src/game/Doors.cpp
check "src/game/Doors.cpp:1: reads text through Json::Value::Parse"
cp -p stamp sample/src/game/Doors.cpp

# A reader taken off the list is named, though its own text is as it was.
printf '# No readers.\n' >sample/tools/scripts/text-readers.txt
check "src/game/Watts.cpp:1: reads text by hand"
