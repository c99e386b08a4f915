# An event's stamp damaged alone, on a save in the digging event's days with floor is lava's tokens and four tiles dug:
# floor is lava's start in every wrong shape keeps the event at home with its tokens, and is told; the start of the
# window that the token and digging events share, or the record's last event of their line, damaged keeps the board's
# tiles and the tokens. Home shows what the undamaged save shows, a launch later too.
source "$(dirname "$0")/support/side-by-side.bash"
moment=2027-01-18T12:00:00Z
rm -rf base
"$BRISKLANE_BIN/playtest" --data base --set "time=$moment" --profile veteran - >/dev/null <<'SCRIPT'
until state == HomeState
seconds 3
grant token 40
grant floor-is-lava-token 50
if state == HomeState then tap OpenDiggingEvent
until state == DiggingEventState within 10
seconds 2
until digging-event.busy == no within 40
tap Grid/Tile0-0/Dirt
until digging-event.busy == no within 40
tap Grid/Tile0-1/Dirt
until digging-event.busy == no within 40
tap Grid/Tile0-2/Dirt
until digging-event.busy == no within 40
tap Grid/Tile0-3/Dirt
until digging-event.busy == no within 40
seconds 1
expect digging-event.broken == 4
tap Close
until state == HomeState
seconds 1
SCRIPT
[[ $? == 0 ]] || exit 1

cat >look.play <<'SCRIPT'
until state == HomeState
seconds 5
print dialog
if dialog == PartlyDamagedSaveDialogState then tap Confirm
seconds 2
print button.OpenLavaProgression
print lava-event
print lava-event.tokens
print button.OpenDiggingEvent
print digging-event.broken
print currency.token
SCRIPT

# Puts VALUE under the player record's field FIELD of SAVE.
record_field() {
    python3 - "$@" <<'PYTHON'
import json, sqlite3, sys
save, field, value = sys.argv[1:]
database = sqlite3.connect(f"{save}/stores.db")
store = "com.korvalen.enterprise.persistence"
record = json.loads(database.execute("SELECT value FROM entries WHERE store = ? AND key = '0'", (store,)).fetchone()[0])
record[field] = value
database.execute("UPDATE entries SET value = ? WHERE store = ? AND key = '0'", (json.dumps(record), store))
database.commit()
PYTHON
}

# trip NAME KEY SHAPE: a copy of the base with KEY alone in SHAPE, launched twice.
trip() {
    local save=$1 key=$2 shape=$3
    rm -rf "$save" && cp -r base "$save"
    case $key in
    control) ;;
    lATId) record_field "$save" lATId "$shape" ;;
    *) python3 "$(dirname "$0")/support/stored-keys.py" damage "$save" "$shape" "$key" >/dev/null ;;
    esac
    "$BRISKLANE_BIN/playtest" --data "$save" --set "time=$moment" look.play >"$save.first" 2>&1 || return 1
    "$BRISKLANE_BIN/playtest" --data "$save" --set "time=$moment" look.play >"$save.second" 2>&1 || return 1
}
cases=(
    "control|control|none"
    "lava-far-behind|FloorIsLavaManager.StartTime|far-behind"
    "lava-far-ahead|FloorIsLavaManager.StartTime|far-ahead"
    "lava-negative|FloorIsLavaManager.StartTime|negative"
    "lava-not-a-number|FloorIsLavaManager.StartTime|not-a-number"
    "lava-wrong-kind|FloorIsLavaManager.StartTime|wrong-kind"
    "shared-far-behind|TokenEventStartWindowTime|far-behind"
    "shared-far-ahead|TokenEventStartWindowTime|far-ahead"
    "shared-negative|TokenEventStartWindowTime|negative"
    "record-unknown-id|lATId|unknown-id"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name key shape <<<"$entry"
    alongside "$name" trip "$name" "$key" "$shape" </dev/null
done
failed=0
together || failed=1

shown() { grep -E '^[A-Za-z.-]+=' "$1" | grep -v '^dialog=' || true; }
for entry in "${cases[@]}"; do
    IFS='|' read -r name key shape <<<"$entry"
    [[ -f $name.second ]] || { echo "$name: the launches failed" && failed=1 && continue; }
    for launch in first second; do
        if ! diff <(shown control.first) <(shown "$name.$launch") >/dev/null; then
            echo "$name, $launch launch: home shows otherwise than the undamaged save:"
            diff <(shown control.first) <(shown "$name.$launch")
            failed=1
        fi
    done
    told=$(sed -n 's/^dialog=//p' "$name.first")
    if [[ $key == FloorIsLavaManager.StartTime && $told != PartlyDamagedSaveDialogState ]]; then
        echo "$name: the damaged start was not told" && failed=1
    fi
done
exit $failed
