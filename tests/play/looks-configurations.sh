# Every label keeps on its button's face, every store's price carries its unit and reads in its reader's order, and no
# paragraph ends in one word alone (texts.unfit, prices.bare), under every configuration that the stores and the server
# can send that changes what a screen lays out, not only under the one that the other sweeps launch with: each store
# group that the desktop offers, read from its help; the shop's vaults and yards for gold or for money, and the free
# vault as its countdown runs and once it is free for a video; the events on and off; every switch of the configuration
# that its page lists, sent off and sent on; and the offer to remove the ads before and after it is bought; the store's
# prices as its catalogue writes them and as a bare amount. A walk goes through home, its settings, the shop from its
# top to its end before and after the free vault is ready, every dialog of the developer menu's chapter, and the offer
# to remove the ads, then home and the shop again once they are gone, and last every event's screen that home and the
# race yard open, as the game's joins list them, in the cycle's first, themed or digging week. Every pair of two of a
# store group, a document, a form of price, a language that a player may choose and a shape of screen that the layouts
# tell apart is launched at least once. A finding names the language, the size, the configuration, the place and the
# label. The free vault's "Бесплатно" once left its button's face in Russian.
source "$(dirname "$0")/support/languages.bash"
source "$(dirname "$0")/support/prices.bash"
source_root=$(cd "$(dirname "$0")/../.." && pwd)
bundled=$source_root/content/Configuration/Bundled.jsonc

# The store groups, as the desktop's help lists them.
help=$("$BRISKLANE_BIN/playtest" --help)
listed=$(sed -n 's/^  store-group .*: \(.*\) (default .*/\1/p' <<<"$help" | tr -d ,)
read -ra groups <<<"$listed"
((${#groups[@]} > 2)) || { echo "The store groups were not found in the driver's help." >&2 && exit 1; }

# The shapes of screen, width over height, that the layouts' fitters tell apart, read where the game keeps them: a
# screen 1080 pixels wide of each.
fitter=$source_root/src/ui/toolkit/adapt/KvAspectRatioFitter.cpp
listed=$(sed -n 's/.*\(ShapeAspects = {\|TallestAspect = \)\([^;]*\).*/\2/p' "$fitter" | tr -d '{}f,' | tr '\n' ' ')
read -ra aspects <<<"$listed"
((${#aspects[@]} >= 7)) || { echo "The game's shapes of screen were not found in $fitter." >&2 && exit 1; }
sizes=()
for aspect in "${aspects[@]}"; do
    height=$(awk "BEGIN { printf \"%d\", 1080 / $aspect + 0.5 }")
    sizes+=("1080x$height")
done
mapfile -t sizes < <(printf '%s\n' "${sizes[@]}" | sort -t x -k 2 -n -u)

# The switches that a section leaves off unless it sends them, as their page lists them: each is sent off in one
# document and on in another. Of those that the bundled document leaves out, the game's section's are sent on.
switches_page=$source_root/docs/architecture/outside-data/switches.md
switches=$(grep -oP '^ *- (?:`[A-Za-z]+`: |.*?\): `[A-Za-z]+`|`ext` itself: `[A-Za-z]+`)' "$switches_page" |
    grep -oP '`[A-Za-z]+`(?=:|$)' | tr -d '`' | sort -u)
game_switches=$(sed -n '/^- the game.s section/,/^- /s/^  - `\([A-Za-z]*\)`: .*/\1/p' "$switches_page")
mapfile -t listed <<<"$switches" && mapfile -t game_listed <<<"$game_switches"
((${#listed[@]} > 10 && ${#game_listed[@]} > 3)) ||
    { echo "The switches were not found on their page." >&2 && exit 1; }
switched() {
    local value=$1 switch expressions=()
    for switch in $switches; do expressions+=(-e "s/\"$switch\": \(true\|false\)/\"$switch\": $value/g"); done
    if [[ $value == true ]]; then
        for switch in $game_switches; do
            grep -q "\"$switch\":" "$bundled" || expressions+=(-e "s/^      \"aE\": true,/&\n      \"$switch\": true,/")
        done
    fi
    sed "${expressions[@]}" "$bundled"
}

# The events of the bundled schedule, as its own account of them names their sections.
events=$(sed -n '/timed events. cycle/,/^ *"loe"/p' "$bundled" | grep -oP '\("\K[A-Za-z0-9]+(?=")' | sort -u)
mapfile -t listed <<<"$events"
((${#listed[@]} >= 6)) || { echo "The schedule's events were not found in $bundled." >&2 && exit 1; }
without_events() {
    local event expressions=()
    for event in $events; do expressions+=(-e "s/\"$event\": \([[{]\)/\"${event}Off\": \1/"); done
    sed "${expressions[@]}" "$bundled"
}

# The documents: the bundled one; one that sells for money what it sells for dynamite (the vaults' diamond vault, the
# next yard); one with a starter pack on offer at a discount; one without the events' schedules; every switch off;
# every switch on.
documents=(bundled money starter events-off switches-off switches-on)
cp "$bundled" bundled.jsonc
price_configurations
without_events >events-off.jsonc
switched false >switches-off.jsonc
switched true >switches-on.jsonc
for document in "${documents[@]}"; do
    [[ $document == bundled ]] || ! cmp -s "$document.jsonc" "$bundled" ||
        { echo "The document $document is the bundled one: its changes found nothing to change." >&2 && exit 1; }
done

# What the checks find where the walk stands; each place prints the state once as it arrives, which names it.
look() { printf 'print state\nprint dialog\nprint texts.unfit\nprint prices.bare\n'; echo "$1" >>"$places"; }
# Closes what greets a player at home, as the player would: the events and modes that a day brings, and a dialog.
greetings() {
    local _
    for _ in 1 2 3; do
        printf '%s\nseconds 1\n' "if state == ExtractionModeState then tap Close" \
            "if state == SevenDaysSignInState then tap Close" "if state == ObstacleArenaIntroState then tap Ok" \
            "if state == TokenEventState then tap Close" "if state == CascadeOfferState then tap Close" \
            "if state == FloorIsLavaProgressionState then tap Close" "if state == DiggingEventState then tap Close" \
            "if dialog != none then key escape" "if button.GoToOrrinsYard == yes then tap GoToOrrinsYard"
    done
}
# The shop from its top to its end, a drag at a time, named NAME-0 and on.
shop() {
    local width=$1 height=$2 name=$3 step
    printf 'tap Iap\nuntil state == ShopState within 10\nseconds 3\n'
    look "$name-0"
    for step in $(seq 11); do
        printf 'drag %d %d %d %d\nseconds 1.5\n' $((width / 2)) $((height * 8 / 10)) $((width / 2)) $((height * 35 / 100))
        look "$name-$step"
    done
    printf 'tap Close\nuntil state == HomeState within 10\nseconds 2\n'
    greetings
}
# The dialogs of the developer menu's chapter, each of which opens one; the master pop-up's items open none.
dialogs=$(grep -o '"dialogs-[a-z0-9-]*"' "$source_root/src/devmenu/registry/BrskDeveloperMenuRegistry.Dialogs.cpp" |
    tr -d '"' | grep -v master-popup) || dialogs=
[[ -n $dialogs ]] || { echo "The developer menu's dialogs were not found." >&2 && exit 1; }
every_dialog() {
    local dialog
    for dialog in $dialogs; do
        printf 'key tab\nif devmenu.page != Dialogs then tap chapter:Dialogs\ntap %s\nseconds 0.2\n' "$dialog"
        printf 'if devmenu.page == Dialogs then key tab\nseconds 1.5\n'
        look "$dialog"
        printf 'if dialog != none then key escape\nseconds 0.5\n'
    done
}
# The actions by which the game's joins open their screens from home and from the race yard, read from the joins
# themselves, so that a new event's screen joins the walk unasked; the arena's video and its choice of a name act on
# the arena's own screen and open no event.
event_actions=$(grep -rhoP '(MakeState<\w+>\(machine, |actions\.Add\()GameAction::\K\w+' "$source_root/src/app/joins" |
    grep -vx -e None -e WatchVideo -e ChangeName | sort -u) || event_actions=
[[ $event_actions == *OpenTokenEvent* && $event_actions == *OpenMultiplayerYard* ]] ||
    { echo "The events' actions were not found in the game's joins." >&2 && exit 1; }
# Each event's screen that a yard offers, as it opens, with what it greets with, and dragged, named event-ACTION and
# event-ACTION dragged; then back to the yard, home's own or the race yard (YARD, the action that opens it).
events_walk() {
    local width=$1 height=$2 yard=${3:-GoToOrrinsYard} action
    for action in $event_actions; do
        [[ $action != OpenMultiplayerYard ]] || continue
        printf 'if button.%s == yes then tap %s\nseconds 2.5\n' "$action" "$action"
        look "event-$action, day +$days"
        printf 'if dialog != none then key escape\nseconds 0.5\n'
        printf 'if state != HomeState then drag %d %d %d %d\nseconds 1\n' $((width / 2)) $((height * 8 / 10)) \
            $((width / 2)) $((height * 35 / 100))
        look "event-$action dragged, day +$days"
        printf '%s\nseconds 0.5\n' "if dialog != none then key escape" "if button.Close == yes then tap Close" \
            "if state != HomeState then key escape" "if state != HomeState then tap Close" \
            "if dialog != none then key escape"
        printf 'if button.%s == yes then tap %s\nseconds 1\n' "$yard" "$yard"
    done
}
# The events at home and in the race yard, then home again.
every_event() {
    printf 'if button.OpenMultiplayerYard == yes then tap OpenMultiplayerYard\nseconds 3\n'
    look race-yard
    events_walk "$1" "$2" OpenMultiplayerYard
    printf 'if button.GoToOrrinsYard == yes then tap GoToOrrinsYard\nseconds 3\n'
    greetings
    events_walk "$1" "$2"
}
# A walk at SIZE goes through the events $days later than the game's first day.
walk() {
    local width=${1%x*} height=${1#*x}
    cat <<SCRIPT
until state == HomeState within 30
seconds 2
$(greetings)
$(look home)
if button.Settings == yes then tap Settings
seconds 2
$(look settings)
key escape
seconds 2
$(greetings)
$(shop "$width" "$height" shop)
$(every_dialog)
clock +5h
seconds 2
$(greetings)
$(shop "$width" "$height" shop-vault-free)
if button.BuyRemoveAds == yes then tap BuyRemoveAds
seconds 2
$(look remove-ads)
if dialog == RemoveAdsOfferDialogState then tap RemoveAdsOfferDialogState/Panel/Buy
seconds 2
if shown.Card/Panel == yes then tap Card/Panel/Buttons/Accept
seconds 3
$(greetings)
$(look home-without-ads)
$(shop "$width" "$height" shop-without-ads)
clock +${days}d
seconds 3
$(look "greeting, day +$days")
$(greetings)
$(every_event "$width" "$height")
SCRIPT
}

# How the store writes its prices: as the catalogue has them ("$1.99"), or as a bare amount, as the Chinese stores do.
prices=(catalogue 68)
# Each launch: a language, a store group, a document, a size and a form of price. Round by round every language meets
# every store group, and the rest turn with both, so that every two of them meet.
runs=()
for ((round = 0; round < ${#groups[@]}; ++round)); do
    for ((index = 0; index < ${#all_languages[@]}; ++index)); do
        runs+=("${all_languages[index]} ${groups[round]} ${documents[(index + round) % ${#documents[@]}]} \
${sizes[(index + 2 * round) % ${#sizes[@]}]} ${prices[(index + round) % 2]}")
    done
done
# Every script is written before the first launch begins. The events are walked in the cycle's first week, its themed
# week or its digging weeks, by turns, so that each language and each configuration meets each.
launches=0
for run in "${runs[@]}"; do
    days=$((launches++ % 3 * 7))
    read -r language group document size price <<<"$run"
    name=$language-$group-$document-$size-$price
    places=$name.places
    rm -rf "$places" "$name" "$name.status"
    walk "$size" >"$name.script"
done
launch() {
    local language=$1 group=$2 document=$3 size=$4 price=$5 name=$1-$2-$3-$4-$5 status
    [[ $price != catalogue ]] || price=
    "$BRISKLANE_BIN/playtest" --data "$name" --profile veteran --set "store-group=$group" \
        --set developer-menu=on --set "price=$price" \
        --set "configuration=$document.jsonc" --language "$language" --size "$size" "$name.script" >"$name.log" 2>&1 && status=0 || status=$?
    echo "$status" >"$name.status"
}
export -f launch
export BRISKLANE_BIN
printf '%s\n' "${runs[@]}" | xargs -P "${BRISKLANE_SIDE_BY_SIDE:-$(nproc)}" -L 1 bash -c 'launch "$@"' launch

status=0
for run in "${runs[@]}"; do
    read -r language group document size price <<<"$run"
    name=$language-$group-$document-$size-$price
    launched=$(cat "$name.status" 2>/dev/null) || launched=
    if [[ $launched != 0 ]]; then
        printf '\n%s failed:\n' "$name" && grep -v '=none$' "$name.log" | tail -30
        status=1
        continue
    fi
    # Each finding once a launch, with the first place where it was seen.
    found=$(awk -v run="$language $size, store $group, prices $price, $document" '
        FNR == NR { names[NR] = $0; next }
        /^state=/ { place = names[++reached] " (" substr($0, 7) ")" }
        /^(texts\.unfit|prices\.bare)=/ && !/=none$/ {
            finding = substr($0, index($0, "=") + 1)
            if (!seen[finding]++) print run ", " place ": " finding
        }' "$name.places" "$name.log")
    [[ -z $found ]] || { echo "$found" && status=1; }
done
((status == 0)) && echo "${#runs[@]} launches: every label whole and every price with its unit"
exit $status
