# The arena's tickets: three on opening it, none left after spending them, then the no-tickets dialog's three ways
# on (a video that pays a ticket and starts the tournament, the small pack from the store, the shop), and the free
# ticket of every hour, up to two, while the player stands on the arena's yard; and a count at the cap.
tickets=Home/Home/Screen/Canvas/Content/Buttons/ArenaYard/Tickets/Label
dialog=Home/Home/Screen/Canvas/Dialogs/ObstacleArenaNoTicketsDialogState/Panel
rm -rf save
"$BRISKLANE_BIN/playtest" --data save --profile veteran - <<SCRIPT
until state == HomeState within 20
seconds 2
tap ObstacleArena
until text.$tickets == "3" within 5
spend obstacle-arena-ticket 3
tap PlayGame
until dialog == ObstacleArenaNoTicketsDialogState within 3
seconds 1
expect text.$dialog/Balance/Label == "0"
expect text.$dialog/Pack/Count == "Get 10 tickets"
expect events.video-offers.popup-show == 1
shot no-tickets.png
# A video pays a ticket, and the tournament opens on it; the ticket goes on the first stage, so leaving before it
# keeps the ticket.
tap WatchVideo
until dialog == RewardWatchVideoDialogState within 3
seconds 1
tap Accept
until state == ObstacleArenaTournamentProgressionState within 10
expect currency.obstacle-arena-ticket == 1
expect events.obstacle-arena.tournament-start == 1
seconds 2
tap Close
until dialog == ObstacleArenaExitTournamentDialogState within 3
seconds 1
tap Confirm
until state == HomeState within 10
seconds 2
expect currency.obstacle-arena-ticket == 1
# The store's small pack.
spend obstacle-arena-ticket 1
tap PlayGame
until dialog == ObstacleArenaNoTicketsDialogState within 3
seconds 1
tap Buy
seconds 1
tap Accept
until dialog == RewardDialogState within 5
seconds 1
shot tickets-bought.png
until dialog == none within 8
expect currency.obstacle-arena-ticket == 10
until text.$tickets == "10" within 3
# The shop, for more.
spend obstacle-arena-ticket 10
tap PlayGame
until dialog == ObstacleArenaNoTicketsDialogState within 3
seconds 1
tap OpenIAP
until state == ShopState within 5
seconds 2
# Its tickets head the shop's packs, once the arena is open.
expect text.Shop/Canvas/Content/Store/List/Content/Container/Separator/Label == "Tickets"
tap Close
until state == HomeState within 5
# An hour on the yard brings a ticket, and no more than two come however long the player waits.
seconds 2
clock +59m
seconds 2
expect currency.obstacle-arena-ticket == 0
clock +2m
until text.$tickets == "1" within 5
clock +5h
until text.$tickets == "2" within 5
seconds 2
expect currency.obstacle-arena-ticket == 2
# Tickets up to the cap are counted short, as every other count is, and read at size ("1,000,000,000" shrank to .47).
grant obstacle-arena-ticket cap
until text.$tickets == "1B" within 5
seconds 1
shot tickets-at-the-cap.png
SCRIPT
