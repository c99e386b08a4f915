# Yards bought with dynamite, down to the last stick, and what a restart remembers of them.
# The cascade offer, whose pop-up would take the new yard's welcome's turn on the way home, is left out.
sed 's|"cOs": \[|"cOsOff": [|' "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >no-cascade.jsonc
play() { "$BRISKLANE_BIN/playtest" --data save --set configuration=no-cascade.jsonc "$@" -; }
rm -rf save

play <<'SCRIPT'
until state == HomeState
skip-tutorials
grant dynamite 55
# Looked at the running token event once, so that its pop-up does not greet the player on the way home.
tap OpenTokenEvent
until state == TokenEventState
seconds 2
tap Close
until state == HomeState
seconds 3
# Then enough runs for the events that wait for them, and a look at floor is lava, which would otherwise open by
# itself once. On the way home the cascade offer's road, where the schedule has one, greets the player, once a day.
add-runs 8
tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 2
tap Close
until state == HomeState
# On the way home the cascade offer's road (once a day) and the extraction event's screen (once a week) may greet the
# player, one at a time; the player closes each.
seconds 2
if state == CascadeOfferState then tap Close
if state == ExtractionModeState then tap Close
until state == HomeState
grant bar-gold 5000
SCRIPT

play <<'SCRIPT'
until state == HomeState
expect currency.dynamite == 60
tap Right
until state == YardUnlockState
shot worlds.png
ledger open
tap yard_lumi/ForDynamite
until currency.dynamite == 0
# The unlock takes its price at its one place, and gives no currency.
expect ledger.debit == "dynamite -60 at YardManager::TryUnlockYardWithDynamites"
expect ledger.credit == none
expect ledger.leave == none
until state == HomeState
until dialog == YardUnlockedDialogState
seconds 1
shot unlocked.png
# The character stands where it stood in the first yard.
tap Close
seconds 3
expect character.in-yard == "0.00 0.30"
SCRIPT

# The game comes back on the new yard, with the first one to its left.
play <<'SCRIPT'
until state == HomeState
seconds 3
shot restarted.png
tap Left
seconds 2
expect character.in-yard == "0.00 0.30"
tap Build
until state == YardUpgradeState
tap Row0/Card/Button
until currency.bar-gold == 5050
seconds 5
SCRIPT

# That step stays built: the next one of its row costs more.
play <<'SCRIPT'
until state == HomeState
tap Build
until state == YardUpgradeState
tap Row0/Card/Button
until currency.bar-gold < 5000
SCRIPT
