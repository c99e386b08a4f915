# The big Go button swells and sways in its pulse, and a word must stay on its face at the pulse's fullest as well as
# at rest: the screenshot's own check is looked at on each tenth of the pulse. Home's, the carnival's and the new
# yard's Go, in every language on a tall phone, and in the scripts whose letters reach furthest below and above the line (Arabic's ق,
# Vietnamese's stacked marks) on the short phone and the tablets too. The Arabic Go's tail once left the face of the
# buttons less tall than home's.
source "$(dirname "$0")/support/ways.bash"
source "$(dirname "$0")/support/side-by-side.bash"
source "$(dirname "$0")/support/languages.bash"

# Prints what the screenshot's check finds on each tenth of the Go's pulse of 1.4 s.
pulse() {
    local step
    for step in $(seq 10); do printf 'frames 8\nprint texts.unfit\n'; done
}
runs=()
for language in "${all_languages[@]}"; do runs+=("$language 1080x2400"); done
for language in ar vi; do
    for size in 540x960 1200x1500 1536x2048; do runs+=("$language $size"); done
done
for run in "${runs[@]}"; do
    read -r language size <<<"$run"
    apart "home-$language-$size" --profile veteran --set developer-menu=on --language "$language" --size "$size" <<SCRIPT
$arrive
$greeted
until state == HomeState within 10
until dialog == none within 10
$(pulse)
shot home-$language-$size.png
tap Iap
until state == ShopState
seconds 2
key tab
tap chapter:Dialogs
tap dialogs-shop-yard-unlocked
key tab
until dialog == YardUnlockedDialogState
seconds 1
$(pulse)
shot yard-$language-$size.png
SCRIPT
    apart "carnival-$language-$size" --profile veteran --language "$language" --size "$size" \
        --set time=2027-01-11T12:00:00Z --set in-app-event=carnival <<SCRIPT
until state == TokenEventState within 30
until dialog == RewardDialogState within 15
until dialog == none within 10
seconds 2
$(pulse)
shot carnival-$language-$size.png
SCRIPT
done
together || exit 1

status=0
for log in home-*.log carnival-*.log; do
    if grep -q '^texts.unfit=.*/Face/Run/' "$log"; then
        echo "${log%.log}: a Go leaves its face" && status=1
        grep -o '[^ =]*/Face/Run/[^;]*' "$log" | sed 's/ rows .*//' | sort -u | sed 's/^/  /'
    fi
done
exit $status
