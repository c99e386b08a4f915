# The game's own program: its options, its settings file, and that a signal ends it cleanly.
export XDG_CONFIG_HOME=$PWD/config XDG_DATA_HOME=$PWD/data
rm -rf config data
game=$BRISKLANE_BIN/brisklane

refuses() {
    local output status=0
    output=$(timeout 60 "$game" "${@:2}" 2>&1) || status=$?
    [[ $status == 2 && $output == *"$1"* ]] || { echo "Expected \"$1\", got status $status: $output" && exit 1; }
}

[[ $("$game" --version) == "Brisklane "* ]]
[[ $("$game" --help) == *language* ]]
refuses 'no option --fast' --fast
refuses '--data needs a value' --data
refuses 'no setting "colour"' --set colour=red
refuses 'WIDTHxHEIGHT' --set size=big

mkdir -p config/brisklane
# A line of the player's own file that cannot be used is passed over and said in the log, and the game starts; the
# same typed with --set still refuses.
printf '# mine\nnetwork = maybe\n' >config/brisklane/settings.conf
output=$(timeout --foreground --preserve-status --kill-after=60 4 "$game" 2>&1)
[[ $output == *'passed over: '*'settings.conf:2: The setting "network" must be on or off'* ]] ||
    { echo "The bad line was not told of: $output" && exit 1; }
refuses 'The setting "network" must be on or off' --set network=maybe

echo 'size=240x320' >config/brisklane/settings.conf
timeout --foreground --preserve-status --kill-after=60 4 "$game"
[[ -d data/brisklane ]]

# The database's side files in a wrong shape hold nothing of the save: the game's own program sets them aside and
# plays, and the save is whole afterwards: a new game would have 5 sticks of dynamite.
"$BRISKLANE_BIN/playtest" --data good --profile veteran - <<<'until state == HomeState'
for file in stores.db-wal stores.db-shm; do
    for form in folder pipe device nowhere file; do
        [[ $file == stores.db-wal && $form == file ]] && continue
        echo "$file as a $form"
        rm -rf save && cp -r good save && rm -rf "save/$file"
        case $form in
        folder) mkdir "save/$file" ;;
        pipe) mkfifo "save/$file" ;;
        device) ln -s /dev/zero "save/$file" ;;
        nowhere) ln -s "$PWD/nowhere" "save/$file" ;;
        file) touch elsewhere && ln -s "$PWD/elsewhere" "save/$file" ;;
        esac
        status=0
        output=$(timeout --foreground --preserve-status --kill-after=60 4 "$game" --data save 2>&1) || status=$?
        ((status == 0)) || { echo "The game did not play with $file as a $form: $status $output" && exit 1; }
        ls -d "save/$file".damaged-* >/dev/null
        "$BRISKLANE_BIN/playtest" --data save - <<<$'until state == HomeState\nexpect wallet.dynamite >= 1000'
    done
done

# A launch that must still be refused shows why, and the way out, in a window that stays until it is closed, as well
# as on standard error: a player who starts the game from an icon sees it.
# refused_in_window WORDS OPTIONS: the game's program, refused with WORDS, keeps its window open until it is ended.
refused_in_window() {
    timeout --foreground --kill-after=60 30 "$game" "${@:2}" >window.out 2>&1 &
    local launch=$! status=0
    sleep 3
    kill -0 $launch 2>/dev/null || { echo "The refused launch left no window: $(<window.out)" && exit 1; }
    kill -TERM $launch
    wait $launch || status=$?
    [[ $status == 1 && $(<window.out) == *"$1"* ]] || { echo "Expected \"$1\", status 1: $status $(<window.out)" && exit 1; }
}
rm -rf save && mkdir -p save/stores.db
refused_in_window "stores.db is not a file" --data save
# A log that leads elsewhere may hold the latest saves, and is not moved.
rm -rf save && cp -r good save && echo "a log" >elsewhere && rm -f save/stores.db-wal &&
    ln -s "$PWD/elsewhere" save/stores.db-wal
refused_in_window "stores.db-wal is a link" --data save
[[ -L save/stores.db-wal && $(<elsewhere) == "a log" ]]

# The window's notice, in each kind, as the playtest driver shows it: closing it ends the launch with status 1.
# notice WORDS PICTURE LANGUAGE [WAY [LINE]]: the refused launch's notice says WORDS, and the way out WAY, taken as
# PICTURE (at the size that `size` names, else the driver's own); LINE, a line of the script, holds more of it.
notice() {
    local status=0
    "$BRISKLANE_BIN/playtest" --data "${data:-save}" ${size:+--size "$size"} --show-refusal --language "$3" - \
        >notice.out 2>&1 <<SCRIPT || status=$?
until text.RefusalCard/Panel/Words/Detail has $1 within 5
${4:+expect text.RefusalCard/Panel/Words/Body has $4}
expect letters.RefusalCard/Panel/Words/Detail >= 0.95
${5:-}
shot $2
tap Accept
seconds 1
SCRIPT
    [[ $status == 1 && $(<notice.out) == *"quit with status 1"* ]] || { echo "$(<notice.out)" && exit 1; }
}
rm -rf save && mkdir -p save/stores.db
notice "stores.db is not a file" refused.png en "Move what it names out of the folder, keeping it"
notice "stores.db is not a file" refused-ja.png ja
# A link in the place of the save or of its log: the one way out that keeps the save puts the file that it leads to in
# its place, and the line says where that is. Removing it, as for what holds nothing of the save, would lose the last
# saves or start a new game.
for file in stores.db stores.db-wal; do
    rm -rf save && cp -r good save && cp "good/$file" elsewhere 2>/dev/null || echo "a log" >elsewhere
    rm -f "save/$file" && ln -s "$PWD/elsewhere" "save/$file"
    notice "$file is a link to $PWD/elsewhere" "refused-$file-link.png" en "put that file in the link's place"
done
notice "stores.db-wal is a link to $PWD/elsewhere" refused-link-ru.png ru
# The database behind a link keeps its log beside the file that the link leads to, and a kill can leave the latest
# commits there: the way out names the log too, and once both are in their places the next launch has every commit.
# linked_with_log FOLDER PICTURE: so in FOLDER, whose save is FOLDER/save, its notice taken as PICTURE.
linked_with_log() {
    local folder=$1
    rm -rf "$folder" && mkdir -p "$folder" && cp -r good "$folder/save" && mv "$folder/save/stores.db" "$folder/elsewhere"
    rm -f "$folder"/save/stores.db-* && ln -s "$folder/elsewhere" "$folder/save/stores.db"
    bars=$(cd "$folder" && python3 - <<'PYTHON'
import json, os, sqlite3
database = sqlite3.connect("elsewhere", isolation_level=None)
database.execute("PRAGMA journal_mode=WAL")
database.execute("PRAGMA wal_autocheckpoint=0")
where = "store = 'com.korvalen.enterprise.persistence' AND key = '0'"
record = json.loads(database.execute(f"SELECT value FROM entries WHERE {where}").fetchone()[0])
record["gBB"] += 7
database.execute(f"UPDATE entries SET value = ? WHERE {where}", (json.dumps(record),))
print(record["gBB"], flush=True)
os._exit(0)  # as a kill would, before the log is emptied into the file
PYTHON
    )
    [[ -s $folder/elsewhere-wal ]]
    data=$folder/save notice "put that file in its place, and $folder/elsewhere-wal in the place of stores.db-wal" "$2" en
    rm "$folder/save/stores.db" && mv "$folder/elsewhere" "$folder/save/stores.db"
    mv "$folder/elsewhere-wal" "$folder/save/stores.db-wal"
    "$BRISKLANE_BIN/playtest" --data "$folder/save" - <<<$'until state == HomeState
expect wallet.bar-gold == '"$bars"
}
linked_with_log "$PWD/linked" refused-link-log.png
# Three paths of a player's deep folders, wherever the game is kept: on a tall phone the card has the height for their
# lines, and the letters keep their size.
size=1080x2400 linked_with_log "$PWD/home/someone/.local/share/Brisklane/saves/player-one/backup/2027-01-02/linked" \
    refused-link-log-deep.png
# A link to no file holds nothing of the save: the way out moves the link away, and the game begins again.
for target in /dev/zero "$PWD/nowhere"; do
    rm -rf save && mkdir save && ln -s "$target" save/stores.db
    words="which does not exist" && [[ -e $target ]] && words="which is no file"
    notice "stores.db is a link to $target, $words; move the link out of the folder" "refused-link-${target##*/}.png" en \
        "Move what it names out of the folder"
    mv save/stores.db "link-${target##*/}"
    "$BRISKLANE_BIN/playtest" --data save - <<<$'until state == HomeState
expect wallet.dynamite == 5'
done
# A deep folder: the line with its path comes apart at the path's slashes, and keeps the size of its letters.
deep=$PWD/a-folder-of-the-players-own/with-another-folder-inside-it/and-one-more-below-that/where-the-game-keeps/save
rm -rf "$deep" && mkdir -p "$deep/stores.db"
for language in en de ja ar; do
    data=$deep notice "stores.db is not a file" "refused-deep-$language.png" $language
done
# A long folder of short names, as a player's home and backups make, in every language and on a tall phone: the path
# has lines of its own, so that neither "The data" nor "cannot be used" is left alone on a line beside a piece of it.
source "$(dirname "$0")/support/languages.bash"
long=$PWD/home/someone/.local/share/Brisklane/saves/player-one/backup/2027-01-02/before-update
rm -rf home && mkdir -p "$long/stores.db"
alone='expect lines.RefusalCard/Panel/Words/Detail has "The data folder / /"'
for language in "${all_languages[@]}"; do
    data=$long notice "stores.db is not a file" "refused-long-$language.png" "$language" "" "$alone"
done
for language in en ru; do
    data=$long size=1080x2400 notice "stores.db is not a file" "refused-long-tall-$language.png" "$language" "" "$alone"
done
# A folder whose own name is longer than a line, with "_" between its words or nothing at all: the name breaks on the
# notice's lines, and the reason keeps the size of its letters.
for name in Brisklane_saves_of_the_player_kept_here_before_the_update_of_2027_01_02 \
    BrisklaneSavesOfThePlayerKeptHereBeforeTheUpdateOf20270102; do
    rm -rf home && mkdir -p "home/$name/stores.db"
    for language in en ru ar ja; do
        data=$PWD/home/$name notice "stores.db is not a file" "refused-name-${name:0:10}-$language.png" "$language"
    done
done
# A launch that plays from the folder meanwhile, fed its script line by line.
rm -rf save lines && mkfifo lines
"$BRISKLANE_BIN/playtest" --data save - <lines >first.log 2>&1 &
first=$!
exec 3>lines
printf 'until state == HomeState\nprint state\n' >&3
until grep -q '^state=HomeState' first.log; do sleep 0.1; done
# A short reason gives back the room that it leaves, where the card took the screen's height and left its lower half
# empty: the card stands clear of the screen's top and bottom, the reason's letters at their size.
notice "another launch of the game is playing from it" refused-in-use.png en "Close that one" \
    $'expect top.RefusalCard/Panel >= 150\nexpect bottom.RefusalCard/Panel <= 810'
notice "another launch of the game is playing from it" refused-in-use-ar.png ar
echo kill >&3
exec 3>&-
wait $first || { cat first.log && exit 1; }
rm lines
