# Every balance item of the developer menu does what its button says, read off the button as a developer reads it:
# "+1K Gold Bars" gives 1,000 bars and changes no other balance, "-10 Diamonds" takes ten diamonds, and no more than
# the balance holds, as every debit, "Set Vaults To 0" empties the vaults. The items are found on the menu's own pages,
# so that one added later is held too.
sections=("Gold Bars" "Diamonds" "Dynamite" "Tokens" "Live Ops Tokens" "Obstacle Arena Tickets" "Powers" "Vaults")
declare -A currencies=(
    ["Gold Bars"]=bar-gold ["Diamonds"]=diamond ["Dynamite"]=dynamite ["Tokens"]=token
    ["Floor Is Lava Tokens"]=floor-is-lava-token ["Obstacle Arena Tickets"]=obstacle-arena-ticket
    ["Obstacle Arena Ticket"]=obstacle-arena-ticket ["Magnets"]=magnet ["Helmets"]=helmet ["Planes"]=plane
    ["Doublers"]=doubler ["Vaults"]=vault ["Vault"]=vault)
ids=$(printf '%s\n' "${currencies[@]}" | sort -u)
balances() { for id in $ids; do echo "print currency.$id"; done; }

play() { timeout $((300 * ${BRISKLANE_TIME_SCALE:-1})) "$BRISKLANE_BIN/playtest" --profile veteran --set developer-menu=on -; }
opening='until state == HomeState
seconds 1
key tab
tap chapter:Progression
until devmenu.page == Progression within 1'

# The items of each section as its page lists them, each section after a line that names it, and again with the list
# dragged up for those below the screen's foot.
listed=$(play <<<"$opening
$(for index in "${!sections[@]}"; do
    printf 'tap "section:%s"\nprint devmenu.value.section-%s\nbuttons\n' "${sections[index]}" "$index"
    printf 'drag 270 900 270 200\nseconds 1\nbuttons\n'
done)")
keys=()
declare -A sectionOf=()
while IFS= read -r line; do
    if [[ $line =~ ^devmenu\.value\.section-([0-9]+)= ]]; then
        section=${sections[BASH_REMATCH[1]]}
    elif [[ $line =~ /(progression-currency-[a-z0-9-]+)/Button\  && -z ${sectionOf[${BASH_REMATCH[1]}]:-} ]]; then
        keys+=("${BASH_REMATCH[1]}")
        sectionOf[${BASH_REMATCH[1]}]=$section
    fi
done <<<"$listed"
echo "${#keys[@]} balance items"
((${#keys[@]} >= 42))

# Each item tapped in turn, with every balance before and after it and the words on its button.
output=$(play <<<"$opening
$(for key in "${keys[@]}"; do
    printf 'tap "section:%s"\nprint devmenu.value.%s\n%s\ntap %s\n%s\n' "${sectionOf[$key]}" "$key" "$(balances)" \
        "$key" "$(balances)"
done)")

failures=0
declare -A before=() after=()
lines=()
mapfile -t lines <<<"$output"
count=$(wc -w <<<"$ids")
at=0
for key in "${keys[@]}"; do
    while [[ ${lines[at]} != "devmenu.value.$key="* ]]; do at=$((at + 1)); done
    label=${lines[at]#*=}
    for ((n = 1; n <= count; n++)); do
        line=${lines[at + n]}
        id=${line%%=*}
        before[${id#currency.}]=${line#*=}
        line=${lines[at + count + n]}
        after[${id#currency.}]=${line#*=}
    done
    at=$((at + 2 * count + 1))
    # What the label promises: "+1K Gold Bars", "-10 Diamonds", "Set Vaults To 0".
    if [[ $label =~ ^Set\ (.+)\ To\ 0$ ]]; then
        name=${BASH_REMATCH[1]}
        change=set
    elif [[ $label =~ ^([+-])([0-9]+)(K?)\ (.+)$ ]]; then
        name=${BASH_REMATCH[4]}
        change=$((${BASH_REMATCH[1]}${BASH_REMATCH[2]}))
        if [[ -n ${BASH_REMATCH[3]} ]]; then change=$((change * 1000)); fi
    else
        echo "$key: \"$label\" says no amount" && failures=$((failures + 1)) && continue
    fi
    currency=${currencies[$name]:-}
    [[ -n $currency ]] || { echo "$key: \"$label\" names no balance" && failures=$((failures + 1)) && continue; }
    for id in $ids; do
        if [[ $id != "$currency" ]]; then
            wanted=${before[$id]}
        elif [[ $change == set ]]; then
            wanted=0
        else
            wanted=$((before[$id] + change))
            ((wanted >= 0)) || wanted=0
        fi
        if [[ ${after[$id]} != "$wanted" ]]; then
            echo "$key: \"$label\" left $id at ${after[$id]}, from ${before[$id]}, not $wanted"
            failures=$((failures + 1))
        fi
    done
done
((failures == 0))
