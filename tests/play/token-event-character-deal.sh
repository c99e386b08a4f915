# A token event that sells a character, among prizes enough to fill the screen, shows its price in tokens on the
# carousel, with the event's tokens on the currency bar. With too few tokens the button leads to the event's screen,
# which moves on to the row that tells how to get more, and takes nothing; with enough, it takes the price and the
# character is the player's.
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|' \
    -e 's|{"t": "neon-rush", "sT": "cycle@clock", "eT": "cycle+7d@clock", "dID": 7,|& "tEOC": {"dV": "CUSTOM", "d": [DEAL]},|' \
    -e 's|DEAL|{"n": "zf", "pA": 100, "pC": "token", "r": {"t": "ADDON", "v": "zombie_ferro"}}, GOLD, GOLD, GOLD, GOLD, GOLD|' \
    -e 's|GOLD|{"n": "g", "pA": 300, "pC": "token", "r": {"t": "CURRENCY", "v": "bar-gold", "a": 500}}|g' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >deal.jsonc
grep -q zombie_ferro deal.jsonc

# carousel GRANT: opens the carousel with GRANT tokens and turns it to the character on sale.
carousel() {
    printf 'until state == HomeState\ngrant token %s\nseconds 2\ntap 270 620\nuntil state == CharacterSelectionState\n' "$1"
    printf 'seconds 2\n'
    for _ in $(seq 15); do printf 'tap Right\nseconds 1.2\n'; done
    printf 'expect text.CharacterSelection/Canvas/Content/Offer/Tokens/Face/Price/Label == 100\n'
}

"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=deal.jsonc - <<SCRIPT
$(carousel 40)
tap BuyWithTokens
until state == TokenEventState
expect currency.token == 40
seconds 3
expect shown.DynamicTemplate/Canvas/Slide/Content/Screen/DP_TokenEvent/Layout/List/Content/Text == yes
shot more-tokens.png
expect owned.zombie_ferro == no
SCRIPT

"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=deal.jsonc - <<SCRIPT
$(carousel 5000)
tap BuyWithTokens
seconds 2
expect state == CharacterSelectionState
expect currency.token == 4900
expect owned.zombie_ferro == yes
SCRIPT
