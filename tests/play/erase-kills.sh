# The settings' account row of the Chinese stores erases the save and keeps what the player paid for: a real SIGKILL
# just before each of the erase's commits to the save, and the erase left to end, each find ads still removed at the
# next launch. Stopped before its one commit, the game is as it was; after it, a new game begins.
rm -rf save
play() { "$BRISKLANE_BIN/playtest" --data save --set store-group=chinageneral "$@" -; }
erase=$'until state == HomeState\ntap Settings\nuntil state == SettingsState\nseconds 1.5\ndrag 270 800 270 200\nseconds 2
tap 270 786\nseconds 1\nmark-commits\nexpect-end tap Accept'

play --profile veteran <<'SCRIPT'
until state == HomeState
tap Iap
seconds 2
tap BuyRemoveAds
seconds 1
tap Accept
seconds 1
expect ads == no
SCRIPT
# A veteran's bars, which a new game does not have.
bars() { play <<<$'seconds 8\nexpect ads == no\nprint currency.bar-gold' | sed -n 's/^currency.bar-gold=//p'; }
veteran=$(bars)
((veteran > 1000))
rm -rf veteran && cp -r save veteran

for commit in 1 2; do
    echo "stopped before commit $commit"
    status=0
    play --set stop-before-commit=$commit <<<"$erase" >erase.out 2>&1 || status=$?
    # The kill's status before the erase's commit; after it the erase ends the game itself.
    if ((commit == 1 ? status != 137 : status != 0)); then
        cat erase.out >&2
        echo "The erase ended with status $status" >&2
        exit 1
    fi
    now=$(bars)
    [[ -n $now ]]
    if ((commit == 1 && now != veteran)); then echo "The game was erased without its commit: $now bars" >&2 && exit 1; fi
    if ((commit == 2 && now == veteran)); then echo "The erase left the game as it was" >&2 && exit 1; fi
done

# On a full disk the erase is refused whole: the player is told that nothing was erased, the game plays on as it was,
# the analytics files stay, and no commit once the disk has room again erases anything.
echo "refused by a full disk"
rm -rf save && cp -r veteran save
[[ -f save/analytics.jsonl ]]
# The erase's Accept ends no game here.
refused_erase=${erase/mark-commits$'\n'expect-end /disk full$'\n'}
play >refused.out <<SCRIPT
$refused_erase
until text-key.Card/Panel/Words/Body == DEVICE_ERASE_REFUSED within 5
expect text-key.Card/Panel/Title == DEVICE_ERASE_REFUSED_TITLE
shot erase-refused.png
tap Accept
until dialog == none within 5
disk free
seconds 5
expect saves == written
print currency.bar-gold
SCRIPT
[[ $(sed -n 's/^currency.bar-gold=//p' refused.out) == "$veteran" ]] || { echo "The game did not play on" >&2 && exit 1; }
[[ -f save/analytics.jsonl ]] || { echo "The refused erase deleted the analytics files" >&2 && exit 1; }
now=$(bars)
((now == veteran)) || { echo "The refused erase left $now bars of $veteran" >&2 && exit 1; }
