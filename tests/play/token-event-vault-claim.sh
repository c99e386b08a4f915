# A player who wants no random loot claims the carnival's vault rung from its preview: the vault pays what the preview
# shows once, the tokens go, the ladder moves on, and the screen is the player's again (Close leads home), as it is
# after a relaunch. Each claim's leave, credits and mark of the ladder are made at its own place, once, and nowhere
# else.
sed 's|^    "gE": {|&\n      "uILH": true,|' "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >no-loot.jsonc
rm -rf save
play() {
    "$BRISKLANE_BIN/playtest" --data save --set time=2027-01-11T12:00:00Z --set in-app-event=carnival \
        --set configuration=no-loot.jsonc "$@" -
}
vault=TokenEventManager::ClaimFixedVaultRung
play --profile veteran <<SCRIPT
until state == TokenEventState within 30
until token-event.milestone == 1 within 15
until dialog == none within 10
seconds 2
tap Close
until state == HomeState
# The new week's screens that greet the player on the way home are closed.
seconds 2
if state != HomeState then tap Close
seconds 2
if state != HomeState then tap Close
seconds 2
if state != HomeState then tap Close
until state == HomeState within 10
until dialog == none within 10
grant token 90
expect currency.bar-gold == 100500
ledger open
tap OpenTokenEvent
until state == TokenEventState
# The second prize, dynamite for thirty tokens, is claimed by itself; the sixty left reach the vault, whose preview
# opens with its contents and the claim.
until dialog == RewardDialogState within 20
until dialog == none within 10
until dialog == VaultInfoDialogState within 20
seconds 1
expect token-event.milestone == 2
shot preview.png
expect ledger.leave == "token -30 at TokenEventManager::ClaimRung"
expect ledger.credit == "dynamite +5 at TokenEventManager::ClaimRung"
expect ledger.debit == none
expect ledger.mark.TokenEventProgressionCurrentMilestone == TokenEventManager::ClaimRung
ledger open
tap Claim
until dialog == none within 20
until token-event.milestone == 3 within 20
seconds 3
shot claimed.png
expect ledger.leave == "token -60 at TokenEventManager::ClaimFixedVaultRung"
expect ledger.credit == "magnet +4 at $vault | bar-gold +250 at $vault | helmet +4 at $vault"
expect ledger.debit == none
expect ledger.mark.TokenEventProgressionCurrentMilestone == TokenEventManager::ClaimFixedVaultRung
expect currency.token == 0
expect currency.bar-gold == 100750
tap Close
until state == HomeState within 10
SCRIPT
play <<'SCRIPT'
until state == HomeState within 30
seconds 3
expect token-event.milestone == 3
expect currency.token == 0
expect currency.bar-gold == 100750
SCRIPT
