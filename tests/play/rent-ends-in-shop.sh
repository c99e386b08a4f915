# An outfit rented by video whose rent runs out while the player is in the shop stays on until he is back home, where
# the character that he had before comes back.
browse() { for ((step = 0; step < $2; step++)); do printf 'tap %s\nseconds 0.6\n' "$1"; done; }

"$BRISKLANE_BIN/playtest" --profile veteran - <<SCRIPT
until state == HomeState
expect character.id == orrin
seconds 2
tap 270 620
until state == CharacterSelectionState
seconds 2
$(browse Right 14)
tap WatchVideo
seconds 3
tap Accept
until character.id == flower_nell
tap Close
until state == HomeState
tap Iap
until state == ShopState
seconds 2
clock +12h
seconds 3
expect character.id == flower_nell
tap Close
until state == HomeState
until character.id == orrin within 5
SCRIPT
