# The digging event as a veteran meets it from home on the cycle's day 14: the board's first level, dug on its free
# tokens over two visits, the gold that the tiles hide, and the chest that finding the level's artifact opens, which
# also pays what the tiles left undug hid. It all reaches the balance once, each prize paid where the board pays it;
# home, the background, a relaunch and the board opened again pay nothing more.
source "$(dirname "$0")/support/paid.bash"
watched+=(currency.token)
board='tap OpenDiggingEvent
until state == DiggingEventState within 10
until digging-event.busy == no within 10
seconds 3'
launch digging.out --profile veteran --set time=2027-01-18T12:00:00Z <<SCRIPT
$arrive
$greeted
$(print_watched)
$board
expect digging-event.level == 1
ledger open
$(for row in 0 1 2 3; do for column in 0 1 2 3; do echo "print text.Grid/Tile$row-$column/Prize/Amount"; done; done)
tap Grid/Tile0-0/Dirt
tap Grid/Tile0-1/Dirt
seconds 1
tap Close
$back_home
$board
tap Grid/Tile1-1/Dirt
seconds 1
tap Grid/Tile1-2/Dirt
until dialog == RewardDialogState within 10
seconds 1
print text.RewardDialogState/Panel/Amounts/Single/Amount
until digging-event.level == 2 within 40
until digging-event.busy == no within 40
print ledger.credit
expect ledger.debit == none
expect ledger.leave == none
$(print_watched)
tap Close
$back_home
$(print_watched)
SCRIPT
hidden=0
for amount in $(grep '^text.Grid/Tile.*/Prize/Amount=' digging.out | cut -d= -f2); do hidden=$((hidden + amount)); done
[ "$hidden" -gt 0 ]
chest=$(printed digging.out text.RewardDialogState/Panel/Amounts/Single/Amount)
paid digging.out currency.bar-gold $((hidden + ${chest//[+,]/}))
only_paid digging.out currency.bar-gold
# Each prize was paid at its own place: a tile's where it is collected, the chest's and the undug tiles' where the chest
# is claimed; nothing was paid elsewhere.
credits=$(printed digging.out ledger.credit | sed 's/ | /\n/g')
if ! grep -q ' at DiggingEventManager::CollectTileReward$' <<<"$credits" ||
    ! grep -q ' at DiggingEventManager::ClaimChest$' <<<"$credits" ||
    grep -q -v -e ' at DiggingEventManager::CollectTileReward$' -e ' at DiggingEventManager::ClaimChest$' <<<"$credits"; then
    echo "The board paid past its places: $credits" >&2 && exit 1
fi
kept digging.out <<SCRIPT
$board
expect digging-event.level == 2
tap Close
$back_home
SCRIPT
