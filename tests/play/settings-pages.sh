# Every page behind the settings list, and what a restart keeps of them.
play() { "$BRISKLANE_BIN/playtest" --data save --profile veteran "$@" -; }
rm -rf save
# The children's-privacy rows show only where the configuration links their documents.
cat >kids.json <<'JSON'
{"pCURL": "https://privacy.example/coppa", "pGURL": "https://privacy.example/gdpr-kids"}
JSON
pages=(--set configuration=kids.json --set country-selector=on --set consent-settings=on)
list=DynamicTemplate/Canvas/Slide/Content/Screen/DP_Settings/List/Content/Container

play "${pages[@]}" <<SCRIPT
until state == HomeState
tap Settings
until state == SettingsState
seconds 1.5
shot settings.png
# The two children's-privacy rows say which rules each page is about.
expect texts.shown has "Safe for children (USA) | Safe for children (Europe)"
tap 270 126
expect url == "https://brisklane.example/eula/en?appId=com.korvalen.brisklane&v=1.0.0&platform=Linux&lc=en"
tap 270 202
expect url == "https://brisklane.example/privacy-policy-games/en?appId=com.korvalen.brisklane&v=1.0.0&platform=Linux&lc=en"
tap 270 508
expect url == "https://brisklane.example/brsk-rewards/en?appId=com.korvalen.brisklane&v=1.0.0&platform=Linux&lc=en"
tap OpenUrl
expect url == "https://brisklane.example/eula/en?appId=com.korvalen.brisklane&v=1.0.0&platform=Linux&lc=en#third-party"
# The desktop has no help centre, and says so.
tap 270 356
until dialog == none
tap Accept

tap 270 279
until state == GameSettingsState
seconds 1.5
shot sound.png
# The music's and the sounds' rows, on their panel in the middle of the screen.
tap 270 433
tap 270 510
expect pref.Kv.GameAudio.Mute.MusicSongs == True
expect pref.Kv.GameAudio.Mute.Sfx == True
# Apart from the first tap: two at once are one double tap, whose second the redrawn switch ignores.
seconds 0.5
tap 270 510
tap Close
until state == SettingsState
seconds 1.5

tap 270 661
until state == ChildSafeState
seconds 1.5
shot coppa.png
expect text.ChildSafe/Canvas/Content/Card/coppa/Text == "Brisklane follows the COPPA rules for the privacy of children."
tap CoppaPrivacyPolicy
expect url == https://privacy.example/coppa
tap Close
until state == SettingsState
seconds 1.5
tap 270 738
until state == ChildSafeState
seconds 1.5
shot gdpr-kids.png
tap PrivoPrivacyPolicy
expect url == https://privacy.example/gdpr-kids
key escape
until state == SettingsState
seconds 1.5

tap 270 432
until state == InterestBasedAdsState
seconds 1.5
shot ads.png
tap 270 202
expect url == "https://brisklane.example/privacy-general/iba-notices?appId=com.korvalen.brisklane&v=1.0.0&platform=Linux&lc=en"
tap 270 126
expect dialog == none
tap Close
until state == SettingsState
seconds 1.5

tap CountrySelect
until state == CountrySelectState
seconds 1.5
shot countries.png
tap 270 283
until state == SettingsState
seconds 1.5
expect text.$list/Country/Card/Value == Algeria
SCRIPT

# Music stays off and the country chosen; the sounds were turned on again.
play --set country-selector=on <<SCRIPT
until state == HomeState
expect pref.Kv.GameAudio.Mute.MusicSongs == True
expect pref.Kv.GameAudio.Mute.Sfx == False
tap Settings
until state == SettingsState
seconds 1.5
expect text.$list/Country/Card/Value == Algeria
tap CountrySelect
until state == CountrySelectState
seconds 1.5
shot algeria-chosen.png
SCRIPT

# The country's name follows the device's language; the game takes that language at start.
play --set country-selector=on --language fr <<SCRIPT
until state == HomeState
tap Settings
until state == SettingsState
seconds 1.5
expect text.$list/Country/Card/Value == Algérie
tap CountrySelect
until state == CountrySelectState
seconds 1.5
shot countries-fr.png
SCRIPT

# The countries stand in the order in which the device's language sorts their names as written: in Arabic the list
# begins with Iceland's, where names compared as they are drawn, from their last letters, put Myanmar's first.
"$BRISKLANE_BIN/playtest" --profile veteran --set country-selector=on --language ar - <<SCRIPT
until state == HomeState
tap Settings
until state == SettingsState
seconds 1.5
tap CountrySelect
until state == CountrySelectState
seconds 1.5
shot countries-ar.png
tap 270 136
until state == SettingsState
seconds 1.5
expect lines.$list/Country/Card/Value == آيسلندا
SCRIPT
