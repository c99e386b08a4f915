# A sweep of taps passes only on the screens that it names. After each tap it prints what is in front (`in_front`), and
# `reached` reads that back from its output: every tap must have brought something in front of the screen that it
# was made on, and every card or screen that the sweep names must have come, whatever the language or the order of
# the rows.

# The commands that print what is in front now: the game's state, its dialog, and the text key of a device card's body
# (`DEVICE_NO_SUPPORT`), which reads the same in every language.
in_front=$'print state\nprint dialog\nprint text-key.Card/Panel/Words/Body'

# `reached LOG FROM NAME...` fails, naming each fault, where an `in_front` of the playtest's output LOG shows the game
# state FROM with nothing in front of it (a tap that opened nothing), or where a NAME (a state, a dialog or a card's
# key) was never in front.
reached() {
    local log=$1 from=$2 fronts name status=0
    shift 2
    fronts=$(awk '/^state=/ { state = substr($0, 7); getline dialog; getline card
                              if (dialog !~ /^dialog=/ || card !~ /^text-key\./) next
                              sub(/^dialog=/, "", dialog); sub(/^[^=]*=/, "", card); print state, dialog, card }' "$log")
    [[ -n $fronts ]] || { echo "$log: shows nothing of what was in front" >&2 && return 1; }
    if grep -qx "$from none none" <<<"$fronts"; then
        echo "$log: $(grep -cx "$from none none" <<<"$fronts") taps on $from opened nothing" >&2
        status=1
    fi
    for name; do
        grep -qw -- "$name" <<<"$fronts" || { echo "$log: $name never came" >&2 && status=1; }
    done
    return $status
}
