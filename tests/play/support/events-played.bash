# The lines of a veteran's first steps into the events that run at the moment, for a save whose events hold something:
# three races won in a row, the day's sign-in gift taken, and a tile of the digging event's level broken where it runs;
# they end at home.
events_played='until state == HomeState
seconds 3
race-streak won 3
tap SignIn
seconds 2
tap SignIn
until dialog == RewardDialogState
seconds 2
tap Close
until dialog == none
tap Close
until state == HomeState
seconds 2
expect sign-in.free == 1
if state == DiggingEventState then tap Tile0-0/Dirt
seconds 2
if state == DiggingEventState then tap Close
until state == HomeState
seconds 1'
