# Lucky cards that a deal paid for are kept until a card is picked: the cascade offer's lucky cards, claimed for their
# third video, with the game closed on the cards before a pick, open at home on the next launch and pay the card
# picked once; the launch after that stays at home, and the road has moved on past the deal once.
source "$(dirname "$0")/support/shop.bash"
source "$(dirname "$0")/support/ways.bash"
rm -rf save
video='tap Road/Cell1
until dialog == RewardWatchVideoDialogState within 5
tap AdCard/Panel/Buttons/Accept
seconds 4'
vault='until dialog == VaultOpeningDialogState within 30
seconds 3
if dialog == VaultOpeningDialogState then tap Confirm
seconds 2
if dialog == VaultOpeningDialogState then tap Confirm
seconds 2
if dialog == VaultOpeningDialogState then tap Confirm
seconds 2
if dialog == VaultOpeningDialogState then tap Confirm
seconds 2
if dialog == VaultOpeningDialogState then tap Confirm
until state == CascadeOfferState within 20
seconds 3'

play --profile veteran <<SCRIPT
$arrive
$greeted
until state == HomeState
tap OpenCascadeOffer
until state == CascadeOfferState
seconds 2
tap Road/Cell1
seconds 3
$video
if dialog != none then tap Close
seconds 2
expect cascade-offer.next == dynamite
tap Road/Cell1
$vault
expect cascade-offer.claimed == 2
$video
$video
$video
until state == GachaState within 10
expect cascade-offer.claimed == 3
seconds 2
kill
SCRIPT

output=$(play <<SCRIPT
until state == GachaState within 30
seconds 3
$(balances)
tap Gacha/Canvas/Content/Table/Card2
until card != none within 2
print card
until dialog == RewardDialogState
$(balances)
tap Close
until state == HomeState within 10
expect cascade-offer.claimed == 3
SCRIPT
)
paid "$output" card 1

play <<'SCRIPT'
until state == HomeState within 30
seconds 10
expect state == HomeState
expect cascade-offer.claimed == 3
SCRIPT
