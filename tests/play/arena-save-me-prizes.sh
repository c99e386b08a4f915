# The arena's offer to continue names the grand prize that waits and shows its picture, whatever the prize: once the
# player owns every character and ride among the prizes, the configuration's fallback takes their place, a diamond
# vault, a free vault or a currency, which the line names (a currency by its amount) beside its own picture.
bundled="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"
panel=SaveMe/Content/Arena/Panel
# The pictures are read by the first name that the shared atlas gives them (the magnet's currency picture is its
# reward picture too).
while IFS='|' read -r fallback line picture; do
    configuration=$bundled
    if [[ -n $fallback ]]; then
        configuration=fallback.jsonc
        sed -e "s/\"oABC\": {\"e\": true,/\"oABC\": {\"e\": true, \"fRF\": $fallback,/" "$bundled" >$configuration
        grep -q '"fRF"' $configuration
    fi
    "$BRISKLANE_BIN/playtest" --profile veteran --set "configuration=$configuration" - <<SCRIPT
until state == HomeState within 20
own neon_orrin
own neon_board
own kpop_lumi
own neon_bike
seconds 2
tap ObstacleArena
seconds 3
tap PlayGame
until state == RunnerState within 40
seconds 6
place Roadblock 1 25
until run.crashed == yes within 10
until dialog == SaveMeDialogState within 20
seconds 1.5
expect text.$panel/Win == "$line"
expect sprite.$panel/Prize/Picture == $picture
shot prize-$picture.png
SCRIPT
done <<'CASES'
|Keep going and win Diamond vault!|VaultDiamond_UI_TEX
{"t": "addon", "v": "free-vault"}|Keep going and win Free vault!|VaultFree_UI_TEX
{"t": "currency", "v": "diamond", "a": 50}|Keep going and win 50!|DiamondsBig_TEX_RGB
{"t": "currency", "v": "magnet", "a": 3}|Keep going and win 3!|icn_MagnetCur_UI_TEX
CASES
