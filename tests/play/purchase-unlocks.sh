# The shop's outfits and bundles, and a yard bought early, each bought, cancelled, refused and pending.
source "$(dirname "$0")/support/shop.bash"

each outfit "$(offer 2 "BuyCharacter showing KingOrrin_UI_TEX")" "expect owned.king_orrin == yes" \
    "expect owned.king_orrin == no"
# The shop draws the order of its outfits at each launch: drawn with other numbers, King Orrin's card stands on the
# second row, below the view, and is still the one bought.
launch=(--seed 4)
buy "$(offer 2 "BuyCharacter showing KingOrrin_UI_TEX")" $'tap Accept\nseconds 1' \
    $'expect owned.king_orrin == yes\nexpect owned.phoenix_lumi == no\nexpect owned.magma_ferro == no'
launch=()
each vip-outfits "$(offer 2 $list/SecondaryOffers/Vip/Buy)" \
    $'expect owned.aqua_bodo == yes\nexpect owns.characters == 8' "expect owns.characters == 1"
each all-yards "$(offer 2 $list/SecondaryOffers/AllYards/Buy)" "expect owns.yards == 11" "expect owns.yards == 3"
each mega-bundle "$(offer 1 $list/MegaSale/Buy)" \
    $'expect owns.yards == 11\nexpect owns.characters == 22\nexpect currency.diamond == 550\nexpect ads == no' \
    $'expect owns.characters == 1\nexpect currency.diamond == 500\nexpect ads == yes'

# The bundled configuration unlocks yards early only with dynamite, so this one sells the next yard for money too.
sed -e 's|"uYI": false|"uYI": true|' -e 's|^  "iapuPacks": \[|&\n    {"id": "com.korvalen.brisklane.unlock_lumi"},|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >early-yards.jsonc
launch=(--set configuration=early-yards.jsonc)
each yard $'until state == HomeState\nseconds 2\ntap Right\nuntil state == YardUnlockState\nseconds 2\ntap yard_lumi/ForMoney\nseconds 1' \
    "expect owns.yards == 4" "expect owns.yards == 3"
