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

echo "a damaged database"
rm -rf save && cp -r good save
python3 -c 'open("save/stores.db", "r+b").write(b"not a database" * 8)'
told DamagedSaveDialogState $'expect ads == no\nexpect wallet.bar-gold == 100\nshot damaged.png'
ls save/stores.db.damaged-*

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

# The room that the save sets aside for a full disk holds nothing that the save needs once it is read: in the wrong
# shape it is set aside as a damaged one is and made again, the player is told, and every launch plays on.
for shape in folder pipe device; do
    echo "the reserve as a $shape"
    rm -rf save && cp -r good save && rm save/stores.reserve
    case $shape in
    folder) mkdir save/stores.reserve ;;
    pipe) mkfifo save/stores.reserve ;;
    device) ln -s /dev/zero save/stores.reserve ;;
    esac
    told PartlyDamagedSaveDialogState $'expect wallet.dynamite == 1000\nexpect ads == no'
    ls -d save/stores.reserve.damaged-*
    [[ -f save/stores.reserve && ! -L save/stores.reserve ]] || { echo "The reserve was not made again" && exit 1; }
done
