# The playtest driver itself (playtest/main.cpp and playtest/Session.cpp), on an empty scene: what passes, what fails,
# and what a kept save remembers.
play() { printf '%b\n' "$1" | "$BRISKLANE_BIN/playtest" --set scene= "${@:2}" - 2>&1; }

fails_with() {
    local output status=0
    output=$(play "${@:2}") || status=$?
    [[ $status == 1 && $output == *"$1"* ]] || { echo "Expected \"$1\", got status $status: $output" && exit 1; }
}

play 'frames 2 # a comment
      expect frame == 2.0
      until frame >= 62 within 1
      expect store.a/b == none
      background
      seconds 1
      expect frame < 63
      foreground
      clock +90m
      expect clock == 2027-01-04T13:30:02'

# The clocks read in UTC whatever the zone, and the game's local reading is a key of its own: noon UTC is one in the
# morning in Pago Pago, and a device clock turned back moves only the device's reading.
play 'expect clock == 2027-01-04T12:00:00
      expect clock.device == 2027-01-04T12:00:00
      expect clock.local == 2027-01-04T01:00:00
      clock -5h
      expect clock == 2027-01-04T12:00:00
      expect clock.device == 2027-01-04T07:00:00
      expect clock.local == 2027-01-04T01:00:00' --set zone=Pacific/Pago_Pago

fails_with '-:2: expect frame > 5' 'frames 1\nexpect frame > 5'
fails_with 'frame is "60"' 'until frame == 61 within 1'
fails_with 'no key "nonsense"' 'print nonsense'
# A key of a family that has no such member fails, also while the family has nothing to read, where it read none and
# a check that expects nothing there could not fail.
fails_with 'no key "token-event.pendnig"' 'expect token-event.pendnig == none'
fails_with 'no key "boss.stgae"' 'expect boss.stgae == none'
fails_with 'no key "allocations.mean"' 'print allocations.mean'
# So do a ride that the game lacks and a yard past the last, which read as a ride never watched for and an empty yard.
fails_with 'no ride nosuch_board' 'until state == HomeState\nprint transports.videos.nosuch_board' --set scene=StartUp
play 'until state == HomeState\nexpect yard.levels.99 == none\nexpect yard.levels.0 != none' --set scene=StartUp
fails_with 'no command "dance"' 'dance'
fails_with 'Too many arguments' 'frames 1 2'
fails_with 'accepts touches' 'tap PlayGame'
fails_with 'no way on' 'monkey 70'
# A finger lands on what is drawn on top: under the arena's name dialog, home's go button neither reads as one to tap
# nor is tapped, and the failure names the dialog's dimmer that takes the touch.
under_dialog='until state == HomeState\nseconds 2\ntap OpenMultiplayerYard\nseconds 3\ntap PlayGame
until dialog == ChooseNicknameDialogState within 3\nseconds 1.5\nexpect button.Buttons/Bottom/Go == no'
fails_with 'covered by Home/Home/Screen/Canvas/Dialogs/ChooseNicknameDialogState/Dimmer' "$under_dialog\ntap Buttons/Bottom/Go" \
    --set scene=StartUp --profile veteran
# A scene that the game does not have is refused before the playtest starts, as a bad setting is.
status=0
output=$(play 'frames 5' --set scene=Missing) || status=$?
[[ $status == 2 && $output == *'The setting "scene" must name a scene of the game'* ]] ||
    { echo "Expected a missing scene to be refused with status 2, got status $status: $output" && exit 1; }

rm -rf save shots
play 'clock +1d\nkill\ndance' --data save
play 'expect clock == 2027-01-05T12:00:00\nshot shots/empty.png\nstats' --data save --size 90x160 |
    python3 -c 'import json, sys; assert json.load(sys.stdin)["frames"] == 1'
[[ -s shots/empty.png ]]
