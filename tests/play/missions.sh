# A day of missions over several launches: progress, a claim, both ways to unlock the mystery slot, and midnight.
play() { "$BRISKLANE_BIN/playtest" --data save "$@" -; }
rm -rf save

play --profile veteran <<'SCRIPT'
until state == HomeState
expect mission.easy.status == Unlocked
expect mission.mystery.status == Locked
first-missions
tap PlayGame
until run.distance > 5
tap Pause
until dialog == GamePausedDialogState
set-run gold 300
tap Buttons/Continue
expect mission.easy.progress >= 300
seconds 1
shot completed.png
tap Pause
tap Buttons/GiveUp
until state == GameOverState
seconds 4
tap Close
until state == HomeState
SCRIPT

play <<'SCRIPT'
until state == HomeState
expect mission.easy.status == Completed
expect currency.bar-gold == 100300
tap Missions
until dialog == MissionDialogState
seconds 1
shot missions.png
tap Claim
until mission.easy.status == Claimed
expect currency.bar-gold == 100400
tap WatchVideo
tap Accept
until mission.mystery.status == Unlocked
expect currency.dynamite == 1000
seconds 2
shot unlocked.png
SCRIPT

play <<'SCRIPT'
until state == HomeState
expect mission.easy.status == Claimed
expect mission.mystery.status == Unlocked
expect currency.bar-gold == 100400
clock +13h
until mission.mystery.status == Locked
expect mission.easy.status == Unlocked
expect mission.easy.progress == 0
network off
seconds 1
tap Missions
until dialog == MissionDialogState
tap Buy
until mission.mystery.status == Unlocked
kill
SCRIPT

play <<'SCRIPT'
until state == HomeState
expect mission.mystery.status == Unlocked
expect currency.dynamite == 997
SCRIPT
