# Every script that needs each language that a player may choose reads the game's own list: the check names a script
# that writes all of them out, in any order or spread over a line that a backslash carries on, and passes over a list
# of some of them, the reader of the game's list itself and codes inside longer words.
root=$(dirname "$0")/../..
python3 "$root/tools/scripts/check_languages.py" "$root"
source "$root/tests/play/support/languages.bash"
[[ " ${all_languages[*]} " == *" en "* && " ${all_languages[*]} " == *" zh-hant "* ]] ||
    { echo "The game's list of languages reads \"${all_languages[*]}\"." >&2 && exit 1; }

rm -rf sample
mkdir -p sample/src/services sample/tests/play/support sample/tools/scripts
cat >sample/src/services/SupportedLanguages.h <<'CPP'
inline constexpr std::string_view SupportedLanguageCodes[] = {"en", "zh-hant",
                                                              "ar"};
CPP
printf '%s\n' 'all_languages=(en zh-hant ar)' >sample/tests/play/support/languages.bash
cat >sample/tests/play/copies.sh <<'SH'
at_once banner ar en zh-hant
languages=(${LANGUAGES-en \
    zh-hant ar})
at_once banner en ar
printf "%s\n" arena end zh-hantx
at_once banner en ar zh-hant
SH
printf '%s\n' 'for language in en ar zh-hant; do :; done' >sample/tools/scripts/sheets
if python3 "$root/tools/scripts/check_languages.py" sample 2>found.txt; then
    echo "The check misses a copy of the list of languages." >&2
    exit 1
fi
for place in tests/play/copies.sh:1 tests/play/copies.sh:2 tests/play/copies.sh:6 tools/scripts/sheets:1; do
    grep -qF "$place: writes out every language" found.txt || { cat found.txt >&2 && echo "Not found: $place" >&2 && exit 1; }
done
[[ $(wc -l <found.txt) == 4 ]] || { cat found.txt >&2 && echo "The check names more than the sample's copies." >&2 &&
    exit 1; }
