# The daily contest with time trials that it cannot play: the easy one lists a time for one track of three, the medium
# one for none, and the hard one is entered for nothing. Each keeps the contest's own terms, told of, and the day's time
# trial opens with a time to beat on every card; the hard card asks its own time and price, which entering it pays.
base="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"
sed -e 's|"easy": {"tTBs": \[70, 66, 62\], "pIDs": 2|"easy": {"tTBs": [70], "pIDs": 2|' \
    -e 's|"medium": {"tTBs": \[64, 60, 57\], "pIDs": 4|"medium": {"tTBs": [], "pIDs": 4|' \
    -e 's|"hard": {"tTBs": \[60, 56, 53\], "pIDs": 6|"hard": {"tTBs": [60, 56, 53], "pIDs": 0|' \
    "$base" >contest.jsonc
grep -q '"tTBs": \[70\]' contest.jsonc && grep -q '"tTBs": \[\]' contest.jsonc && grep -q '"pIDs": 0' contest.jsonc
cards=DailyContestSelection/Canvas/Content/TimeTrial
"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=contest.jsonc - >contest.out <<SCRIPT
until state == HomeState
seconds 2
expect reports.lacks == 3
tap OpenMultiplayerYard
seconds 3
tap DailyContest
until state == SurvivalSelectionState
seconds 2
tap Buy
until state == RunnerState within 20
invulnerable
autoplay 120 until race.finished == yes
until state == SurvivalGameOverState within 15
seconds 3
tap Collect
until state == HomeState within 10
clock +22h
seconds 3
expect contest == TimeTrial/1
tap DailyContest
until state == TimeTrialSelectionState
seconds 2
shot cards.png
expect text.$cards/Easy/Time/Label == "75s"
expect text.$cards/Medium/Time/Label == "68s"
expect text.$cards/Hard/Time/Label == "62s"
expect text.$cards/Hard/Buy/Face/Price/Label == "6"
print currency.dynamite
tap $cards/Hard/Buy
until state == RunnerState within 20
print currency.dynamite
SCRIPT
before=$(grep '^currency.dynamite=' contest.out | sed -n 1p | cut -d= -f2)
after=$(grep '^currency.dynamite=' contest.out | sed -n 2p | cut -d= -f2)
[[ $((before - after)) -eq 6 ]] || { echo "The hard time trial took $before - $after dynamite, not its own 6" >&2; exit 1; }
