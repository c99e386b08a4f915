# Each themed week's screen visited twenty times in one launch, after its tutorial: memory stays where it was after the
# first visits, since every row's scene dies with its row. Then one drawn visit, for what the scene costs in draw calls,
# triangles and frame time. Neither floor is lava nor the cascade offer opens by itself on the way home.
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >no-lava.jsonc
tutorial='until state == HomeState
tap OpenTokenEvent
until state == TokenEventState
seconds 7
tap ProgressStage
until dialog == RewardDialogState within 10
tap RewardDialogState/Dimmer
until dialog == none
tap Close
until state == HomeState'
visit='tap OpenTokenEvent
until state == TokenEventState
seconds 2
stats
tap Close
until state == HomeState
seconds 0.5'
visits="$(for _ in $(seq 20); do echo "$visit"; done)"$'\nprint sanitizers'
source "$(dirname "$0")/support/memory.bash"

for theme in earth-day:2027-02-09 festive-fun:2027-03-09 dino-world:2027-04-06 green-game-jam:2027-05-04 \
    ggj-restore-the-planet:2027-06-01 summer-sports:2027-06-29 snake-off:2027-07-27; do
    IFS=: read -r id day <<<"$theme"
    rm -rf "save-$id"
    play() { "$BRISKLANE_BIN/playtest" --data "save-$id" --set configuration=no-lava.jsonc --set "time=${day}T12:00:00Z" "$@" -; }
    play --profile veteran <<<"$tutorial"
    output=$(play <<<"$visits")
    rss=($(memory_figures "$output"))
    ((${#rss[@]} == 20))
    awk -v settled="${rss[4]}" -v last="${rss[-1]}" 'BEGIN { exit !(last <= settled * 1.02 + 4) }' ||
        { echo "$id: memory grew from ${rss[4]} MB to ${rss[-1]} MB." && exit 1; }
    drawn=$(play --render <<<"$visit" | tail -1)
    echo "$id: memory ${rss[*]} MB; a drawn visit: $drawn"
done
