# On the modes' screens, no picture or button stands over a text, and a button says what it does: the lava pass shows
# its first card whole under the header, where the list used to start behind it; floor is lava's ladder slides up under
# its top panel, where a strip of a rung used to show between the two; a rung's prize amounts stay above the claim and
# video buttons that hang over the foot of its boxes, which used to hide them; the extraction track's rewards stand
# under the line that says what the parts are for, not on its end; at an extraction point, each pill of loot keeps its
# icon, which stands out of its end, clear of the pill beside it, which it used to reach into; the cascade offer's
# amounts stand on their deals' buttons, not behind them; and the arena's retry for a ticket says "Try again" beside its
# price, where it used to show only the price. At a phone's size and at 4:5.
source "$(dirname "$0")/support/at-once.bash"
# The cascade offer on its own, so that no other event's pop-up comes first.
sed -e 's|"tLOEs": \[|"tLOEsOff": [|' -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|' \
    -e 's|"eM": \[|"eMOff": [|' "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >offer.jsonc
edges() { for part; do printf 'print top.%s\nprint bottom.%s\nprint left.%s\nprint right.%s\n' "$part" "$part" "$part" "$part"; done; }
progression=DP_FloorIsLavaProgression
cell=$progression/Ladder/Content/StartCell/Panel
ticket=Crashed/Panel/Ticket
loot=Panel/Loot

clear() {
    local size=$1 fails=0
    "$BRISKLANE_BIN/playtest" --profile veteran --size "$size" - >"lava-$size.out" <<SCRIPT || return 1
until state == HomeState within 20
tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 2
tap Start
until state == FloorIsLavaCharacterSelectionState within 10
seconds 2
tap Right
seconds 2
tap Left
seconds 2
tap PlayGame
until state == RunnerState within 10
autoplay 28
until run.crashed == yes within 120
until dialog == SaveMeDialogState within 20
seconds 1
if text.LargeOffer/Buy/Face/Label != none then tap Content/Close
until dialog != SaveMeDialogState within 10
if dialog == InterstitialDialogState then tap AdCard/Panel/Buttons/Accept
until state == FloorIsLavaProgressionState within 30
seconds 3
expect shown.$cell/First/Claim/Label == yes
expect shown.$cell/Second/Video/Label == yes
$(edges $cell/First/Amount $cell/First/Claim/Label $cell/Second/Amount $cell/Second/Video/Label)
$(edges $progression/Last $progression/Ladder)
tap Last/Second
until state == FloorIsLavaPassState within 10
seconds 2
$(edges Header/Bar List/Content/Overview/Card)
SCRIPT
    "$BRISKLANE_BIN/playtest" --profile veteran --size "$size" - >"extraction-$size.out" <<SCRIPT || return 1
until state == HomeState within 30
seconds 2
tap OpenExtractionMode
until state == ExtractionModeState
seconds 1
if dialog == ExtractionRulesDialogState then tap Close
until dialog == none
seconds 2
$(edges Track/Info Track/Next Track/After)
tap PlayGame
until state == RunnerState
until extraction.stage == 1 within 10
invulnerable
autoplay 60
until dialog == ExtractionModeExtractingConfirmDialogState within 60
seconds 1
$(edges $loot/Part0 $loot/Part0/Icon $loot/Part1 $loot/Part1/Icon)
$(edges $loot/Gold $loot/Gold/Icon $loot/Diamond $loot/Diamond/Icon)
SCRIPT
    "$BRISKLANE_BIN/playtest" --profile veteran --size "$size" --set configuration=offer.jsonc - >"cascade-$size.out" <<SCRIPT || return 1
until state == HomeState
seconds 2
if dialog == MissionDialogState then tap Confirm
until dialog == none within 8
tap OpenCascadeOffer
until state == CascadeOfferState
seconds 1.5
$(edges Road/Cell1/Prizes/SingleAmount Road/Cell1/Footer/Free Cell2/Prizes/FirstAmount Cell2/Prizes/SecondAmount Cell2/Footer/Video)
SCRIPT
    # Two crashes go on, the first free and the second for a ticket; the third is out, with a ticket left to retry.
    local crashes='' crash
    for crash in 1 2 3; do
        crashes+=$'place Roadblock 1 25\nuntil run.crashed == yes within 10\nuntil dialog == SaveMeDialogState within 20\n'
        crashes+=$'seconds 1.5\n'
        ((crash == 3)) || crashes+=$'tap Continue\nuntil dialog == none within 5\nseconds 2\n'
    done
    "$BRISKLANE_BIN/playtest" --profile veteran --size "$size" - >"arena-$size.out" <<SCRIPT || return 1
until state == HomeState within 20
seconds 2
tap ObstacleArena
seconds 3
tap PlayGame
until state == RunnerState within 40
seconds 4
$crashes
until state == ObstacleArenaTournamentProgressionState within 10
seconds 2
expect shown.$ticket == yes
print text.$ticket/Face/Label
$(edges $ticket/Face/Label $ticket/Cost/Icon)
SCRIPT
    # The edges of each part as "TOP BOTTOM LEFT RIGHT", one a line.
    readings() { sed -n 's/^[a-z]*\.[^=]*=//p' "$1" | grep -E '^-?[0-9]+$' | paste -d ' ' - - - -; }
    # above NAME UPPER LOWER: the first part ends above where the second begins (a pixel of rounding allowed).
    above() {
        local t1 b1 l1 r1 t2 b2 l2 r2
        read -r t1 b1 l1 r1 <<<"$2"
        read -r t2 b2 l2 r2 <<<"$3"
        echo "$size: $1: $t1-$b1 above $t2-$b2"
        ((b1 <= t2 + 1)) || { echo "  they overlap" && fails=1; }
    }
    local -a lava extraction arena cascade
    mapfile -t lava < <(readings "lava-$size.out")
    mapfile -t extraction < <(readings "extraction-$size.out")
    mapfile -t arena < <(readings "arena-$size.out")
    mapfile -t cascade < <(readings "cascade-$size.out")
    above "the free prize's amount and its claim button" "${lava[0]}" "${lava[1]}"
    above "the pass prize's amount and its video button" "${lava[2]}" "${lava[3]}"
    local panel ladder
    read -r _ panel _ _ <<<"${lava[4]}"
    read -r ladder _ _ _ <<<"${lava[5]}"
    echo "$size: floor is lava's top panel ends at $panel, its ladder begins at $ladder"
    ((ladder < panel)) || { echo "  a rung shows between the two" && fails=1; }
    above "the lava pass's header and its first card" "${lava[6]}" "${lava[7]}"
    above "the extraction track's line and its next reward" "${extraction[0]}" "${extraction[1]}"
    above "the extraction track's line and the reward after" "${extraction[0]}" "${extraction[2]}"
    # The columns that a pill of loot and its icon cover together, as "LEFT RIGHT".
    pill() {
        local l1 r1 l2 r2
        read -r _ _ l1 r1 <<<"$1"
        read -r _ _ l2 r2 <<<"$2"
        echo "$((l1 < l2 ? l1 : l2)) $((r1 > r2 ? r1 : r2))"
    }
    # beside NAME ONE OTHER: the two pills, each "LEFT RIGHT", stand apart in their row (a pixel of rounding allowed).
    beside() {
        local l1 r1 l2 r2
        read -r l1 r1 <<<"$2"
        read -r l2 r2 <<<"$3"
        echo "$size: $1: $l1-$r1 beside $l2-$r2"
        (((r1 < r2 ? r1 : r2) <= (l1 > l2 ? l1 : l2) + 1)) || { echo "  they overlap" && fails=1; }
    }
    local gear battery gold diamonds
    gear=$(pill "${extraction[3]}" "${extraction[4]}")
    battery=$(pill "${extraction[5]}" "${extraction[6]}")
    gold=$(pill "${extraction[7]}" "${extraction[8]}")
    diamonds=$(pill "${extraction[9]}" "${extraction[10]}")
    beside "the extraction point's gears and batteries" "$gear" "$battery"
    beside "the extraction point's batteries and gold" "$battery" "$gold"
    beside "the extraction point's gold and diamonds" "$gold" "$diamonds"
    above "the cascade offer's free amount and its button" "${cascade[0]}" "${cascade[1]}"
    above "the cascade offer's first amount and its video button" "${cascade[2]}" "${cascade[4]}"
    above "the cascade offer's second amount and its video button" "${cascade[3]}" "${cascade[4]}"
    local label
    label=$(sed -n 's/^text\.[^=]*=//p' "arena-$size.out")
    echo "$size: the arena's ticket retry says \"$label\""
    [[ $label == "Try again" ]] || { echo "  it does not say what it does" && fails=1; }
    local l1 r1 l2 r2
    read -r _ _ l1 r1 <<<"${arena[0]}"
    read -r _ _ l2 r2 <<<"${arena[1]}"
    echo "$size: its label from $l1 to $r1, its price's tag from $l2 to $r2"
    ((r1 <= l2 + 1)) || { echo "  the tag covers the label" && fails=1; }
    return $fails
}
at_once clear 540x960 1200x1500
