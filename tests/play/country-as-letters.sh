# A country that the configuration names for the player is the key of its name; one that names none of the game's
# texts is drawn on the settings screen as the letters it came in, its tags unread and its direction control written
# out, beside a known one drawn in its own words.
bundled="$(cd "$(dirname "$0")/../../content/Configuration" && pwd)/Bundled.jsonc"
with_country() { sed -e "0,/{/s||{\"uD\": {\"cC\": \"$1\"},|" "$bundled" >"$2"; }
with_country '<color=#ff0000><size=300>FREE</size></color>' markup.jsonc
with_country 'JP\\u202eoykoT' turned.jsonc
with_country 'DE' known.jsonc

settings() { "$BRISKLANE_BIN/playtest" --profile veteran --set country-selector=on --set configuration="$1" -; }
settings markup.jsonc <<'SCRIPT'
until state == HomeState within 30
tap Settings
until state == SettingsState
seconds 1.5
expect texts.shown has "| country.plain.<color=#ff0000><size=300>FREE</size></color> |"
expect texts.unfit == none
shot settings-country-markup.png
SCRIPT
settings turned.jsonc <<'SCRIPT'
until state == HomeState within 30
tap Settings
until state == SettingsState
seconds 1.5
expect texts.shown has "| country.plain.JP<U+202E>oykoT |"
expect texts.shown lacks "Tokyo"
shot settings-country-turned.png
SCRIPT
settings known.jsonc <<'SCRIPT'
until state == HomeState within 30
tap Settings
until state == SettingsState
seconds 1.5
expect texts.shown has "| Germany |"
SCRIPT
