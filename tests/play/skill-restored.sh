# A game restored from the backend brings its own ranking of the player's skill, which the boss fight follows from then
# on, and not the ranking of the game that it replaced.
source "$(dirname "$0")/support/backend.bash"
rm -rf save server.log
start_backend

post conflict/409 '{"gBB": 5000, "hS": 12000, "uPD": {"dR": 3}}'
"$BRISKLANE_BIN/playtest" --data save --set "server=$server" --profile unskilled - <<SCRIPT
until state == HomeState
expect skill == easy
tap Settings
tap Udid
seconds 10
tap Close
# On the way home the cascade offer's road (once a day) and the extraction event's screen (once a week) may greet the
# player, one at a time; the player closes each.
seconds 2
if state == CascadeOfferState then tap Close
if state == ExtractionModeState then tap Close
until state == RestoreState
seconds 2
tap ContinueOldGame
tap ConfirmContinueOldGame
until state == HomeState
expect currency.bar-gold == 5000
expect skill == hard
SCRIPT
