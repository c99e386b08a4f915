# A country that the configuration names for the player is one country by one rule: its two letters in either case
# name the flag and the name alike, so "gb" reads as the United Kingdom, while a text that names no country (markup,
# a direction control, a space before the letters) shows none on the settings screen, and no key as letters.
bundled="$(cd "$(dirname "$0")/../../content/Configuration" && pwd)/Bundled.jsonc"
with_country() { sed -e "0,/{/s||{\"uD\": {\"cC\": \"$1\"},|" "$bundled" >"$2"; }
with_country '<color=#ff0000><size=300>FREE</size></color>' markup.jsonc
with_country 'JP\\u202eoykoT' turned.jsonc
with_country ' DE' spaced.jsonc
with_country 'gb' lower.jsonc
with_country 'DE' known.jsonc

settings() { "$BRISKLANE_BIN/playtest" --profile veteran --set country-selector=on --set configuration="$1" -; }
for none in markup turned spaced; do
    settings $none.jsonc <<SCRIPT
until state == HomeState within 30
tap Settings
until state == SettingsState
seconds 1.5
expect texts.shown lacks "country.plain"
expect texts.shown lacks "FREE"
expect texts.shown lacks "Germany"
expect texts.unfit == none
shot settings-country-$none.png
SCRIPT
done
settings lower.jsonc <<'SCRIPT'
until state == HomeState within 30
tap Settings
until state == SettingsState
seconds 1.5
expect texts.shown has "| United Kingdom |"
expect texts.shown lacks "country.plain"
shot settings-country-lower.png
SCRIPT
settings known.jsonc <<'SCRIPT'
until state == HomeState within 30
tap Settings
until state == SettingsState
seconds 1.5
expect texts.shown has "| Germany |"
SCRIPT
