# The cascade offer's road, claimed by a veteran through every kind of deal and round its cycle: a free deal, one
# video, dynamite for a vault (opened in the shop, and back), three videos for lucky cards, a free character (the game
# is killed while its dialog shows, and the character and the road's place are kept), two videos across a relaunch for
# a free vault, dynamite for two currencies, and on from the cycle's start, where the owned character now pays its
# fallback. Restarts east and west of UTC keep the player's end; the subscription stores never show the offer. The
# token events, floor is lava and the calendar, whose pop-ups come first, are left out.
sed -e 's|"tLOEs": \[|"tLOEsOff": [|' -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >offer.jsonc
source "$(dirname "$0")/support/ways.bash"
rm -rf save save-east save-west
# A save starts from the veteran's game; later launches go on from the save alone, since the profile would grant its
# money again.
play() {
    local save=$1 profile=()
    shift
    [[ -d $save ]] || profile=(--profile veteran)
    "$BRISKLANE_BIN/playtest" "${profile[@]}" --data "$save" --set configuration=offer.jsonc "$@" -
}
home='until state == HomeState
seconds 2
if dialog == MissionDialogState then tap Confirm
until dialog == none within 8'
open='tap OpenCascadeOffer
until state == CascadeOfferState
seconds 1'
# The road moves on once its claim animation has shuffled the cards.
settle='seconds 2.5'
video='tap WatchVideo
until dialog == RewardWatchVideoDialogState
tap AdCard/Panel/Buttons/Accept
until dialog != RewardWatchVideoDialogState within 40'
vault=$(vault_back_to CascadeOfferState)

play save <<SCRIPT
$home
expect cascade-offer == reward-track
expect cascade-offer.claimed == -1
expect currency.bar-gold == 100000
expect currency.dynamite == 1000
$open
# Free: 300 gold.
tap Free
expect currency.bar-gold == 100300
expect cascade-offer.claimed == 0
$settle
# One video: 5 dynamite and 200 gold.
$video
until dialog == none within 5
expect currency.dynamite == 1005
expect currency.bar-gold == 100500
expect cascade-offer.claimed == 1
$settle
# 15 dynamite for a diamond vault, which the shop opens before it leads back to the road.
expect vaults.diamond == 0
tap BuyWithDynamite
expect currency.dynamite == 990
expect cascade-offer.claimed == 2
expect vaults.diamond == 1
until state == ShopState within 5
$vault
expect vaults.diamond == 0
$settle
# Three videos for the lucky cards: the first two only count.
$video
until dialog == none within 5
expect cascade-offer.videos == 1
expect cascade-offer.claimed == 2
$video
until dialog == none within 5
expect cascade-offer.videos == 2
$video
until state == GachaState within 10
expect cascade-offer.videos == 0
expect cascade-offer.claimed == 3
seconds 5
tap Gacha/Canvas/Content/Table/Card2
until dialog == RewardDialogState within 15
until state == CascadeOfferState within 15
$settle
# A free character: it is the player's as soon as it is claimed, before its dialog has been seen.
expect owned.zombie_ferro == no
tap Free
until dialog == RewardDialogState within 5
expect owned.zombie_ferro == yes
expect cascade-offer.claimed == 4
kill
SCRIPT

play save <<SCRIPT
$home
expect owned.zombie_ferro == yes
expect character.id == zombie_ferro
expect cascade-offer.claimed == 4
$open
# Two videos for a free vault, across a relaunch.
$video
until dialog == none within 5
expect cascade-offer.videos == 1
tap Close
until state == HomeState
SCRIPT

play save <<SCRIPT | tee balances.txt
$home
expect cascade-offer.videos == 1
$open
$video
until state == ShopState within 10
expect cascade-offer.claimed == 5
expect cascade-offer.videos == 0
$vault
$settle
print currency.diamond
print currency.bar-gold
SCRIPT
# What the vaults gave is left to chance, so the next claims are counted from the balances they left.
diamonds=$(sed -n 's/^currency.diamond=//p' balances.txt)
gold=$(sed -n 's/^currency.bar-gold=//p' balances.txt)

play save <<SCRIPT | tee balances.txt
$home
$open
# 20 dynamite for 10 diamonds and 500 gold; then 3 dynamite for free.
tap BuyWithDynamite
expect currency.diamond == $((diamonds + 10))
expect currency.bar-gold == $((gold + 500))
$settle
tap Free
expect cascade-offer.claimed == 7
$settle
# Round the cycle: back to the vault for dynamite.
expect cascade-offer.next == dynamite
tap BuyWithDynamite
expect cascade-offer.claimed == 2
until state == ShopState within 5
$vault
$settle
shot road-second-cycle.png
$video
until dialog == none within 5
$video
until dialog == none within 5
$video
until state == GachaState within 10
seconds 5
tap Gacha/Canvas/Content/Table/Card2
until dialog == RewardDialogState within 15
until state == CascadeOfferState within 15
$settle
print currency.dynamite
SCRIPT
dynamite=$(sed -n 's/^currency.dynamite=//p' balances.txt)

# The character is the player's already: its card pays the fallback, 30 dynamite, with no character's dialog.
play save <<SCRIPT
$home
$open
expect cascade-offer.next == free
tap Free
expect currency.dynamite == $((dynamite + 30))
expect cascade-offer.claimed == 4
seconds 1
expect dialog == none
SCRIPT

# The player's own days of the offer, three here, count on the local clock, and a relaunch keeps them.
sed -e 's|"dID": 28, "cSDI": 2|"dID": 3, "cSDI": 2|' offer.jsonc >short.jsonc
for zone in east:Asia/Tokyo west:America/Los_Angeles; do
    save=save-${zone%%:*}
    "$BRISKLANE_BIN/playtest" --profile veteran --data "$save" --set configuration=short.jsonc \
        --set "zone=${zone#*:}" - <<SCRIPT | tee times.txt
until state == HomeState
print clock.local
print cascade-offer.end
SCRIPT
    now=$(sed -n 's/^clock\.local=//p' times.txt)
    end=$(date -u -d "${now/T/ } UTC 3 days" +%Y-%m-%dT%H:%M:%S)
    grep -qx "cascade-offer.end=$end" times.txt
    "$BRISKLANE_BIN/playtest" --data "$save" --set configuration=short.jsonc --set "zone=${zone#*:}" - <<SCRIPT
clock +5h
until state == HomeState
expect cascade-offer == reward-track
expect cascade-offer.end == $end
clock +3d
seconds 1
expect cascade-offer == off
SCRIPT
done

# The subscription stores never show it.
for group in subscriptiona subscriptionb; do
    "$BRISKLANE_BIN/playtest" --profile veteran --set configuration=offer.jsonc --set "store-group=$group" - <<SCRIPT
$home
expect cascade-offer == off
SCRIPT
done
