# Lucky cards that were paid for are kept until a card's prize is paid: the cascade offer's, claimed for their third
# video, and the carnival's rung of lucky cards, climbed for its 200 tokens, each with the game closed on the cards
# before a pick, and floor is lava's rung of lucky cards, which its ladder marks claimed as a card turns, with the game
# closed before the prize comes. Each opens at home on the next launch and pays the card picked once; the launch after
# that stays at home, and the road and the ladders have moved on once.
source "$(dirname "$0")/support/shop.bash"
source "$(dirname "$0")/support/ways.bash"
rm -rf save
video='tap Road/Cell1
until dialog == RewardWatchVideoDialogState within 5
tap AdCard/Panel/Buttons/Accept
seconds 4'
vault="$(vault_back_to CascadeOfferState)
seconds 3"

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

# Floor is lava's fifth rung, reached by granted tokens at the end of a run.
rm -rf save
run=$lava_run
play --profile veteran <<SCRIPT
until state == HomeState
grant floor-is-lava-token 150
tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 1
$run
expect lava-event.unlocked == 4
tap 245 641
until state == GachaState within 10
seconds 5
tap Gacha/Canvas/Content/Table/Card2
frames 2
expect events.limited-time-event.milestone-claimed == 1
kill
SCRIPT

output=$(play <<SCRIPT
until state == GachaState within 30
seconds 5
$(balances)
tap Gacha/Canvas/Content/Table/Card2
until card != none within 2
print card
until dialog == RewardDialogState within 15
$(balances)
tap Close
until state == HomeState within 10
SCRIPT
)
paid "$output" card 1

play <<'SCRIPT'
until state == HomeState within 30
seconds 10
expect state == HomeState
tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 3
expect button.Claimed == yes
SCRIPT

# The carnival's sixth rung, of lucky cards, climbed as its road pays each prize that the tokens cover (the third
# rung's free vault opened on the way), and the game closed on its cards.
rm -rf save
carnival=(--set time=2027-01-11T12:00:00Z)
play --profile veteran "${carnival[@]}" <<SCRIPT
$arrive
$greeted
until state == HomeState
grant token 700
tap OpenTokenEvent
until state == TokenEventState within 10
seconds 3
if dialog != none then tap Close
until state == ShopState within 60
$(vault_back_to TokenEventState)
until state == GachaState within 90
seconds 2
expect token-event.milestone == 6
expect currency.token == 160
kill
SCRIPT

output=$(play "${carnival[@]}" <<SCRIPT
until state == GachaState within 30
seconds 3
$(balances)
tap Gacha/Canvas/Content/Table/Card2
until card != none within 2
print card
until dialog == RewardDialogState within 15
$(balances)
tap Close
until state == HomeState within 10
expect token-event.milestone == 6
expect currency.token == 160
SCRIPT
)
paid "$output" card 1

play "${carnival[@]}" <<'SCRIPT'
until state == HomeState within 30
seconds 10
expect state == HomeState
expect token-event.milestone == 6
SCRIPT
