# A ride that the arena's tournaments win offers, in the rides' collection, the way to the arena: it leads home, onto
# the arena's yard with the player's arena name, and reports the arena opened from the rides.
yard=Home/Home/Screen/Canvas/Content/Buttons/ArenaYard
"$BRISKLANE_BIN/playtest" --profile veteran - <<SCRIPT
until state == HomeState within 30
seconds 2
expect yard.current != yard_obstacle_arena
tap Transport/Wrapper/Bubble
until state == TransportMetaCollectionState within 5
tap neon_bike
expect transports.previewed == neon_bike
expect transports.action == arena
expect events.obstacle-arena.open == 0
tap Action/Arena
until state == HomeState within 5
seconds 2
expect yard.current == yard_obstacle_arena
expect events.obstacle-arena.open == 1
until text.$yard/Middle/Name/Face/Label != none within 5
SCRIPT
