# A Close or Back that a hasty player gives while a screen still slides in closes it once it has arrived: the token
# event's own Close, from home and from a store promotion at launch, the common frame's Close and the back key.
# The cascade offer, whose pop-up would greet the player on the way home, is left out.
close=DynamicTemplate/Canvas/Slide/Content/Screen/DP_TokenEvent/Layout/Top/Close
sed 's|"cOs": \[|"cOsOff": [|' "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >no-cascade.jsonc
play() { "$BRISKLANE_BIN/playtest" --set configuration=no-cascade.jsonc "$@" -; }

play --profile veteran <<SCRIPT
until state == HomeState
seconds 2
tap OpenTokenEvent
until state == TokenEventState
tap-early $close
until state == HomeState within 2
tap OpenTokenEvent
until state == TokenEventState
key escape
until state == HomeState within 2
# By its last name, Close is the screen's, not the switched-off one of home's banner.
tap OpenTokenEvent
until state == TokenEventState
tap Close
until state == HomeState within 2
tap Settings
until state == SettingsState
tap-early DynamicTemplate/Canvas/Slide/Content/Header/Close
until state == HomeState within 2
SCRIPT

play --profile veteran --set in-app-event=neon-rush <<SCRIPT
until state == TokenEventState within 30
tap-early $close
until state == HomeState within 2
SCRIPT
