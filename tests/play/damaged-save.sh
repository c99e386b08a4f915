# A save that is damaged is never taken for a new player without a word: the player is told, and the damaged copy is
# kept. A record of which only a field is bad, or negative, keeps the rest. The desktop store's account, which on a phone is the
# store's and not the game's, stays with the player.
play() { "$BRISKLANE_BIN/playtest" --data save "$@" -; }

# A veteran who has paid to remove ads.
rm -rf good
play --data good --profile veteran <<'SCRIPT'
until state == HomeState
seconds 2
tap BuyRemoveAds
until dialog == RemoveAdsOfferDialogState
seconds 1
tap Buy
seconds 1
tap Accept
until dialog == RewardDialogState
expect ads == no
SCRIPT

# record TEXT: puts TEXT in place of the stored player record, or with "gBB=VALUE" changes that one field.
record() {
    python3 - "$1" <<'PYTHON'
import json, sqlite3, sys
database = sqlite3.connect("save/stores.db")
where = "store = 'com.korvalen.enterprise.persistence' AND key = '0'"
text = sys.argv[1]
if text.startswith("gBB="):
    old = json.loads(database.execute(f"SELECT value FROM entries WHERE {where}").fetchone()[0])
    old["gBB"] = json.loads(text[4:])
    text = json.dumps(old)
database.execute(f"UPDATE entries SET value = ? WHERE {where}", (text,))
database.commit()
PYTHON
}

# told DIALOG CHECKS: the next launch opens DIALOG at home and then holds CHECKS; the one after says nothing.
told() {
    play <<SCRIPT
until state == HomeState
until dialog == $1
seconds 1
$2
tap Confirm
until dialog == none
SCRIPT
    play <<<$'until state == HomeState\nseconds 5\nexpect dialog == none'
}

# A save whose database was taken away, deleted or moved, beside what shows that it stood there: the player is told
# that it is lost, with no copy promised, and plays on as a new game; the launch after says nothing more.
for gone in "rm save/stores.db" "mv save/stores.db moved.db" "rm save/stores.db save/stores.reserve"; do
    echo "a save whose database is gone: $gone"
    rm -rf save moved.db && cp -r good save && $gone
    told MissingSaveDialogState $'expect wallet.bar-gold == 100\nshot missing.png'
done
echo "the first launch of an empty folder says nothing"
rm -rf save && mkdir save
play <<<$'until state == HomeState\nseconds 5\nexpect dialog == none'

echo "a damaged database"
rm -rf save && cp -r good save
python3 -c 'open("save/stores.db", "r+b").write(b"not a database" * 8)'
told DamagedSaveDialogState $'expect ads == no\nexpect wallet.bar-gold == 100\nshot damaged.png'
ls save/stores.db.damaged-*
# A kill soon after the damaged database was set aside, before the player has read of it, leaves them to be told all the
# same at the next launch.
for commit in 1 3; do
    echo "a damaged database, and a kill before commit $commit of the script"
    rm -rf save && cp -r good save
    python3 -c 'open("save/stores.db", "r+b").write(b"not a database" * 8)'
    status=0
    play --set stop-before-commit=$commit <<<$'mark-commits\nuntil state == HomeState\nseconds 5' >/dev/null 2>&1 ||
        status=$?
    ((status == 137)) || { echo "The launch was not killed before commit $commit: $status" && exit 1; }
    told DamagedSaveDialogState $'expect wallet.bar-gold == 100'
done

for text in null '{}' '' '[1]'; do
    echo "a record of $text"
    rm -rf save && cp -r good save
    record "$text"
    told DamagedSaveDialogState $'expect wallet.dynamite == 5\nexpect ads == no'
done

# A field of the wrong kind is back at its default, and a negative balance at 0.
for field in 'gBB="plenty"/100' 'gBB=-500/0'; do
    echo "a record of ${field%/*}"
    rm -rf save && cp -r good save
    record "${field%/*}"
    told PartlyDamagedSaveDialogState "expect wallet.bar-gold == ${field#*/}"$'\nexpect wallet.dynamite == 1000\nshot partly.png'
done

# shape FILE SHAPE: puts SHAPE in the place of FILE in the save.
shape() {
    rm -rf "save/$1"
    case $2 in
    folder) mkdir "save/$1" && head -c 204800 /dev/zero >"save/$1/filler" ;;
    pipe) mkfifo "save/$1" ;;
    device) ln -s /dev/zero "save/$1" ;;
    nowhere) ln -s "$PWD/nowhere/$1" "save/$1" ;;
    file) echo "not the game's" >elsewhere && ln -s "$PWD/elsewhere" "save/$1" ;;
    esac
}

# The room that the save sets aside for a full disk holds nothing that the save needs once it is read, nor does the
# database's index, which the database makes again from its log, nor a log that is no file: in the wrong shape each is
# set aside as a damaged save is, the player is told what happened, which is not that anything was reset, and every
# launch plays on with the whole save.
for file in stores.reserve stores.db-shm stores.db-wal; do
    for form in folder pipe device nowhere file; do
        [[ $file == stores.db-wal && $form == file ]] && continue
        echo "$file as a $form"
        rm -rf save && cp -r good save
        shape $file $form
        told SetAsideDialogState $'expect wallet.dynamite == 1000\nexpect ads == no\nexpect text-key.Panel/Message == dialog.set-aside.message'
        ls -d save/$file.damaged-* >/dev/null
        [[ ! -e save/$file || -f save/$file && ! -L save/$file ]] || { echo "$file was not made again" && exit 1; }
        [[ $form != file || $(<elsewhere) == "not the game's" ]] || { echo "What $file led to was changed" && exit 1; }
    done
done
rm -rf save && cp -r good save && shape stores.reserve folder
play --language ar <<<$'until dialog == SetAsideDialogState\nseconds 1\nshot set-aside-ar.png'

# Launches that find the reserve damaged again and again, all on the same moment of the playtest's clock, each set it
# aside and make it again, on a small disk too; only the newest copies are kept, and a damaged database
# set aside on the same moment takes no earlier copy's place.
small=$PWD/small
mkdir -p "$small"
if mount -t tmpfs -o size=8m tmpfs "$small" 2>/dev/null; then
    trap 'umount "$small"' EXIT
else
    echo "(no small disk here: the folder is on the test's own)"
fi
rm -rf "$small/save" && cp -r good "$small/save"
for launch in $(seq 10); do
    shape=$small/save/stores.reserve
    rm -rf "$shape" && mkdir "$shape" && head -c 204800 /dev/zero >"$shape/filler"
    "$BRISKLANE_BIN/playtest" --data "$small/save" --set time=2027-01-05T12:00:00 - \
        <<<$'until dialog == SetAsideDialogState\nexpect wallet.dynamite == 1000'
    [[ -f $shape && ! -L $shape && $(stat -c %s "$shape") == 1048576 ]] ||
        { echo "Launch $launch did not make the reserve again" && exit 1; }
    copies=("$small"/save/stores.reserve.damaged-*)
    ((${#copies[@]} == (launch < 3 ? launch : 3))) || { echo "Launch $launch left ${#copies[@]} copies" && exit 1; }
done
rm -rf save && cp -r good save
for copy in first second; do
    echo "$copy damaged database" >save/stores.db
    play --set time=2027-01-05T12:00:00 <<<$'until dialog == DamagedSaveDialogState'
done
[[ $(cat save/stores.db.damaged-*) == *"first damaged"*"second damaged"* ]] || { echo "A damaged copy was lost" && exit 1; }
