# A data folder that cannot hold a save, a configuration that is no file and a first scene that does not exist are
# refused with a word on why, and so is a second launch on a folder that another is playing from.
play() { "$BRISKLANE_BIN/playtest" "$@" - <<<'until state == HomeState'; }

# refused WORDS OPTIONS: the launch fails, saying WORDS, without a crash.
refused() {
    local output status=0
    output=$(play "${@:2}" 2>&1) || status=$?
    if ((status == 0)) || [[ $output != *"$1"* || $output == *ILoadingScreenPlugin* ]]; then
        echo "A launch with ${*:2} should have been refused with \"$1\":" && echo "$output" | tail -n 20 && exit 1
    fi
}

rm -rf save && mkdir -p save/stores.db
refused "stores.db is not a file" --data save
refused "The data folder /proc/self cannot be used" --data /proc/self
# The lock file holds nothing: in the wrong shape it is set aside and made again, and the launch plays.
for shape in folder pipe device nowhere; do
    rm -rf save && mkdir save
    case $shape in
    folder) mkdir save/brisklane.lock ;;
    pipe) mkfifo save/brisklane.lock ;;
    device) ln -s /dev/zero save/brisklane.lock ;;
    nowhere) ln -s "$PWD/nowhere/lock" save/brisklane.lock ;;
    esac
    play --data save || { echo "A launch with the lock file as a $shape did not play" && exit 1; }
    [[ -f save/brisklane.lock && ! -L save/brisklane.lock ]] || { echo "The lock file was not made again" && exit 1; }
    ls -d save/brisklane.lock.damaged-* >/dev/null
done
rm -rf save && mkdir -p folder
refused "must name a file that exists" --set configuration=folder
refused "The setting \"scene\" must name a scene of the game" --set scene=Nowhere

# The first launch plays on while the second tries the same folder, even once the lock file is gone; the one that is
# killed lets go of it.
# A run that was stopped half way may have left its pipe behind.
rm -rf save lines
mkfifo lines
"$BRISKLANE_BIN/playtest" --data save - <lines >first.log 2>&1 &
first=$!
exec 3>lines
echo 'until state == HomeState' >&3
echo 'print state' >&3
until grep -q '^state=HomeState' first.log; do sleep 0.1; done
refused "another launch of the game is playing from it" --data save
# Nor when the lock file's name has been taken away under it.
rm save/brisklane.lock
refused "another launch of the game is playing from it" --data save
echo 'kill' >&3
exec 3>&-
# The script's kill ends the first launch with 0; anything else is the launch gone wrong while it held the folder.
wait $first || { cat first.log && exit 1; }
rm lines
play --data save

# The whole folder moved away while a launch plays: the save is made again in its place from what the game holds, with
# no word of a full disk, and the launch after has every bar.
rm -rf save moved lines && mkfifo lines
"$BRISKLANE_BIN/playtest" --data save --profile veteran - <lines >moving.log 2>&1 &
first=$!
exec 3>lines
printf 'until state == HomeState\nseconds 3\nprint saves\n' >&3
until grep -q '^saves=' moving.log; do sleep 0.1; done
mv save moved
printf 'grant bar-gold 7\nseconds 5\nexpect dialog == none\nexpect saves == written\nprint wallet.bar-gold\n' >&3
exec 3>&-
wait $first || { cat moving.log && exit 1; }
rm lines
bars=$(grep -oE '^wallet\.bar-gold=[0-9]+' moving.log | cut -d= -f2)
[[ -f moved/stores.db ]] || { echo "The folder moved away was not left as it was" && exit 1; }
[[ -n $bars ]] || { cat moving.log && exit 1; }
"$BRISKLANE_BIN/playtest" --data save - <<<"until state == HomeState"$'\n'"expect wallet.bar-gold == $bars" ||
    { echo "The launch after the folder moved away lost the bars" && exit 1; }

# A launch removes the drafts that killed launches left of the files that they were writing, which would otherwise hold
# the room of a nearly full disk for good: only the game's own, and every one that no write under way holds, whatever
# process number it carries (in a sandbox, every launch may be the same number, a running one's too).
rm -rf save && mkdir -p save/cache
sleep 0 &
ended=$!
wait $ended
sleep 300 &
running=$!
stale=("stores.reserve.$ended-1.tmp" "stores.reserve.$running-2.tmp" "cache/configuration.json.$ended-3.tmp"
    "store-account.json.2-9.tmp")
kept=("stores.reserve.$ended-4.tmp" notes.tmp "notes.$ended.tmp")
for draft in "${stale[@]}"; do head -c 1048576 /dev/zero >"save/$draft"; done
for file in "${kept[@]}"; do echo kept >"save/$file"; done
# A write under way holds its draft for as long as it lasts.
exec {held}<"save/${kept[0]}"
flock "$held"
play --data save
exec {held}<&-
kill $running
for draft in "${stale[@]}"; do [[ ! -e save/$draft ]] || { echo "The launch left save/$draft" && exit 1; }; done
for file in "${kept[@]}"; do [[ $(<"save/$file") == kept ]] || { echo "The launch took save/$file" && exit 1; }; done
