# The hub map opens by itself on a later launch, never on the first, while the hub setting names a document: its
# introduction ends at this game's own house with Play wobbling, and Play leads home. Without the setting it never does.
play() { "$BRISKLANE_BIN/playtest" --data save --profile veteran "$@" -; }
rm -rf save

play --set hub=bundled <<SCRIPT
until state == HomeState within 30
expect hub.available == yes
SCRIPT

play --set hub=bundled <<SCRIPT
until state == HubMapState within 30
expect pref.HubMapAutoOpenedPref != none
until hub.input == open within 8
expect hub.play.Brisklane == Wobbling
expect hub.banner == Hidden
# A tap on the wobbling house leaves it wobbling.
tap-building Brisklane
expect hub.play.Brisklane == Wobbling
tap Play
until state == HomeState within 5
SCRIPT

play <<SCRIPT
until state == HomeState within 30
expect hub.available == no
SCRIPT
