# No balance goes below zero from what the backend sends: an adjustment takes at most what there is and says what it
# took, one past the cap either way is refused, and a restored record's negative balance is left out: the device keeps
# its own.
source "$(dirname "$0")/support/backend.bash"
rm -rf save server.log
start_backend
play() { "$BRISKLANE_BIN/playtest" --data save --set "server=$server" "$@" -; }

play --profile veteran <<<'until state == HomeState'
post adjustment '{"aId": "fine-1", "pRs": [{"t": "CURRENCY", "v": "bar-gold", "a": -999999999}]}'
# The settings' player id sends the record, and the reply brings the adjustment.
play <<'SCRIPT'
until state == HomeState
tap Settings
tap Udid
until dialog == RewardDialogState
seconds 2
expect text.DynamicTemplate/Canvas/Dialogs/RewardDialogState/Panel/Amounts/Single/Amount == "-100,000"
expect text.DynamicTemplate/Canvas/Dialogs/RewardDialogState/Panel/Title/Label == "Taken back"
shot taken.png
expect wallet.bar-gold == 0
SCRIPT

# A credit past the cap is refused alone, and the diamonds beside it come.
post adjustment '{"aId": "gift-1", "pRs": [{"t": "CURRENCY", "v": "bar-gold", "a": 2147483647},
    {"t": "CURRENCY", "v": "diamond", "a": 5}]}'
play <<'SCRIPT'
until state == HomeState
tap Settings
tap Udid
until dialog == RewardDialogState
seconds 2
expect wallet.diamond == 505
expect wallet.bar-gold == 0
SCRIPT

post conflict/409 '{"gBB": -5000, "hS": 12000}'
play <<SCRIPT
$send_record
until state == RestoreState
seconds 2
tap ContinueOldGame
tap ConfirmContinueOldGame
until state == HomeState
expect wallet.bar-gold == 0
SCRIPT
