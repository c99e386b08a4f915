# An offer's badge from the configuration is drawn as one line without what draws nothing: one that turns its text
# around and breaks it shows "-50% SALE", and one of only zero-width characters shows no badge.
source "$(dirname "$0")/support/prices.bash"
price_configurations
price_place shop-starter-pack

badge=Shop/Canvas/Content/Store/List/Content/Container/Offer/Badge
play_badge() {
    rm -rf save-badge
    sed 's|"pDL": "-70%"|"pDL": "'"$1"'"|' starter.jsonc >badge.jsonc
    "$BRISKLANE_BIN/playtest" --data save-badge "${options[@]}" --set configuration=badge.jsonc - <<SCRIPT
$arrive
$greeted
$reach
$2
shot $3
SCRIPT
}

play_badge '\\u202e-50%\\n\\nSALE' "expect text.$badge/Label == \"-50% SALE\"
expect texts.unfit == none" badge-turned.png
play_badge '\\u200b\\u200d\\u2060\\ufeff' "expect shown.$badge != yes" badge-empty.png
