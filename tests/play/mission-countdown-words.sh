# The timed mission's countdown on the run's HUD writes its seconds as each language writes them.
for language in ja ru ar en; do
    case $language in
    ja) unit=秒 ;;
    ru) unit=" с" ;;
    ar) unit=ﺙ ;; # the letter as it is drawn on its own
    en) unit=s ;;
    esac
    "$BRISKLANE_BIN/playtest" --profile veteran --language "$language" - <<SCRIPT
until state == HomeState
first-missions
tap Missions
until dialog == MissionDialogState
tap WatchVideo
tap Accept
until mission.mystery.status == Unlocked
tap Close
until dialog == none
tap PlayGame
invulnerable
until text.Countdown/Bar/Label has "$unit" within 40
print text.Countdown/Bar/Label
shot countdown-$language.png
SCRIPT
done
