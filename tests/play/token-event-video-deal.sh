# A token deal priced for a video is the screen's video row, which offers free tokens and spins the wheel: one of lucky
# cards priced so is refused and reported as the configuration is read, and the row that stays, a deal of tokens,
# pays tokens for its video, and never the cards.
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|' \
    -e 's|{"t": "neon-rush", "sT": "cycle@clock", "eT": "cycle+7d@clock", "dID": 7,|& "tEOC": {"dV": "CUSTOM", "d": [DEALS]},|' \
    -e 's|DEALS|{"n": "Cards", "pC": "video", "r": {"t": "ADDON", "v": "lucky-cards"}}, TOKENS|' \
    -e 's|TOKENS|{"n": "Tokens", "pC": "video", "r": {"t": "CURRENCY", "v": "token", "a": 30}}, TEN|' \
    -e 's|TEN|{"n": "Ten", "pA": 10, "pC": "token", "r": {"t": "CURRENCY", "v": "bar-gold", "a": 500}}|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >deals.jsonc
grep -q '"Cards", "pC": "video"' deals.jsonc
video=DynamicTemplate/Canvas/Slide/Content/Screen/DP_TokenEvent/Layout/List/Content/Video/Panel

"$BRISKLANE_BIN/playtest" --profile veteran --seed 1 --set configuration=deals.jsonc - <<SCRIPT
until state == HomeState
expect reports.refused: == 1
expect reports.spin, == 1
tap OpenTokenEvent
until state == TokenEventState
seconds 3
expect text.$video/Label == Watch a video for free tokens
expect currency.token == 0
shot video-deal.png
tap $video/Watch
until dialog == RewardWatchVideoDialogState within 5
tap AdCard/Panel/Buttons/Accept
until state == RouletteState within 40
seconds 2
tap Ok
until dialog == RewardDialogState within 15
seconds 1
shot video-deal-paid.png
tap Close
until dialog == none within 5
seconds 1
expect currency.token > 0
tap Close
until state == TokenEventState within 10
seconds 2
expect currency.token > 0
SCRIPT

# With no other deal priced for a video, the list offers no video at all, where it offered the cards' row of tokens.
sed 's|{"n": "Tokens", "pC": "video", "r": {"t": "CURRENCY", "v": "token", "a": 30}}, ||' deals.jsonc >cards.jsonc
! grep -q '"Tokens"' cards.jsonc
"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=cards.jsonc - <<SCRIPT
until state == HomeState
expect reports.spin, == 1
tap OpenTokenEvent
until state == TokenEventState
seconds 3
expect shown.$video == none
expect text.DynamicTemplate/Canvas/Slide/Content/Screen/DP_TokenEvent/Layout/List/Content/DoubleColumn/Left/Buy/Face/Price/Label == 10
shot video-deal-none.png
SCRIPT
