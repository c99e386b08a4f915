# A saved game from the backend whose fields cannot be used is offered without them: the question whether to take it
# says what keeps this computer's values, and taking it keeps them. A record of another game is not offered at all.
source "$(dirname "$0")/support/backend.bash"
rm -rf save server.log
start_backend
play() { "$BRISKLANE_BIN/playtest" --data save --set "server=$server" "$@" -; }

yards=$(play --profile veteran <<<$'until state == HomeState\nprint yard.levels.0' | sed -n 's/^yard.levels.0=//p')
[[ -n $yards ]]

post conflict/409 '{"level": 12, "coins": 5000, "fCT": 1700000000000}'
play <<<"$send_record"$'\nseconds 3\nexpect state != RestoreState\nexpect currency.bar-gold == 100000'

post conflict/409 '{"gBB": "5000", "dB": 7, "hS": 12000, "cS": {"ys": {"uLs": [[99, 99, 99, 99]]}}}'
play <<SCRIPT
$send_record
until state == RestoreState
seconds 2
tap ContinueOldGame
seconds 1
expect text.Restore/Canvas/Content/ConfirmOldLeftOut/Panel/LeftOut == "Part of your saved game could not be used, so it keeps this computer's gold bars, collection."
shot left-out.png
tap ConfirmContinueOldGame
until state == HomeState
expect currency.bar-gold == 100000
expect currency.dynamite == 7
expect yard.levels.0 == "$yards"
SCRIPT
