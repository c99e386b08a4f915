# What the race lobby charges and gives back. A helmet paid for by a video costs nothing, and leaving gives back only
# the dynamite of an overdrive bought beside it. A trip to the shop for an overdrive that costs more than the player has
# keeps the helmet bought with configured prices, the lobby shows it again without charging, and leaving gives it back.
source "$(dirname "$0")/support/races.bash"
sed 's|"uGRs": true,|"uGRs": true, "rCPs": [{"co": "helmet", "a": 7}, {"co": "sprint", "a": 2000}],|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >prices.jsonc
lobby() {
    echo "$to_race"
    cat <<'SCRIPT'
until state == RaceConsumableSelectionState within 5
SCRIPT
}
{ lobby; cat <<'SCRIPT'; } | "$BRISKLANE_BIN/playtest" --profile veteran -
tap SelectHelmet
until dialog == StartRaceWithPowerupWatchVideoDialogState within 2
network off
tap AdCard/Panel/Buttons/Accept
until dialog == none within 40
expect currency.dynamite == 1000
tap SelectOverdrive
expect currency.dynamite == 995
shot video-and-dynamite.png
tap Close
until state == HomeState within 5
expect currency.dynamite == 1000
SCRIPT
{ lobby; cat <<'SCRIPT'; } | "$BRISKLANE_BIN/playtest" --profile veteran --set configuration=prices.jsonc -
network off
seconds 0.5
tap SelectHelmet
until dialog == NoInternetConnectionDialogState within 2
tap Confirm
until dialog == none within 2
tap SelectHelmet
expect currency.dynamite == 993
tap SelectOverdrive
until state == ShopState within 5
network on
seconds 2
tap Close
until state == RaceConsumableSelectionState within 10
seconds 1
expect currency.dynamite == 993
shot back-from-shop.png
tap Close
until state == HomeState within 5
expect currency.dynamite == 1000
SCRIPT
