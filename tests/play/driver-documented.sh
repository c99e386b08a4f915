# docs/playtest.md has a row for every option, command, key and setting that the driver answers, and none for what it
# does not know.
"$BRISKLANE_BIN/playtest" --help | python3 "$(dirname "$0")/support/playtest-doc.py" "$(dirname "$0")/../../docs/playtest.md"
