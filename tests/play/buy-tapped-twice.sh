# A hasty second tap on Buy while the store's sheet is still coming, as a phone's takes a moment to open it, starts no
# second purchase: the player is told that the first is still with the store, one sheet opens, and one pack is paid
# for and delivered, kept across two relaunches. Once the store has answered, Buy sells again. A kill while the sheet
# is coming charges and delivers nothing.
source "$(dirname "$0")/support/shop.bash"
launch=(--set store-sheet-ms=500)
toast=Shop/Canvas/Dialogs/ToastDialogState/Panel/Message
hasty() {
    printf 'until state == HomeState\ntap Iap\nseconds 2\n'
    for ((i = 0; i < $1; i++)); do printf 'drag 270 800 270 400\nseconds 3\n'; done
    printf 'double-tap %s\nexpect dialog == ToastDialogState\n' "$2"
    printf 'expect text.%s has STILL WITH THE STORE\n' "$toast"
}
# The one sheet, accepted; the toast and what the purchase brought closed; no second sheet follows.
accepted=$'until button.Accept == yes within 2\ntap Accept\nseconds 1\nif dialog == ToastDialogState then tap Confirm\nseconds 1
if dialog == RewardDialogState then tap Close
seconds 2
expect button.Accept == no
expect delivered == 1'

echo "a pack"
buy "$(hasty 0 'Buy showing "20"')" "$accepted"$'\nexpect currency.dynamite == 1020
tap Buy showing "20"\nuntil button.Accept == yes within 2\ntap Accept\nseconds 2\nexpect currency.dynamite == 1040' \
    $'expect currency.dynamite == 1040\nexpect delivered == 2'
echo "a character"
buy "$(hasty 2 "BuyCharacter showing KingOrrin_UI_TEX")" "$accepted"$'\nexpect owned.king_orrin == yes' \
    $'expect owned.king_orrin == yes\nexpect delivered == 1'
echo "killed before the sheet"
buy "$(hasty 0 'Buy showing "20"')" kill $'expect currency.dynamite == 1000\nexpect delivered == 0'
