# In Arabic the cascade offer's road and the digging event's strip of rewards run from the right, as the rest of the
# screens do, and from the left in English: the first card and the road's start stand on the side where reading
# starts, and so does the strip's first reward. The pictures it leaves show the road's bends, which must turn the
# right way on both sides.
bundled="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"
sed -e 's|"tLOEs": \[|"tLOEsOff": [|' -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|' \
    -e 's|"eM": \[|"eMOff": [|' "$bundled" >offer.jsonc
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|' \
    -e 's|"eM": \[|"eMOff": [|' "$bundled" >digging.jsonc
home='until state == HomeState
seconds 2
if dialog == MissionDialogState then tap Confirm
until dialog == none within 8'

# side LANGUAGE: "right" where the first card, the road's start and the strip's first reward stand right of the next.
for run in en:left ar:right; do
    IFS=: read -r language side <<<"$run"
    "$BRISKLANE_BIN/playtest" --profile veteran --language "$language" --set configuration=offer.jsonc - <<SCRIPT |
$home
tap OpenCascadeOffer
until state == CascadeOfferState
seconds 1.5
print left.Road/Cell1
print left.Road/Cards/Cell2
print left.Road/Piece0
print left.Road/Piece1
shot road-$language.png
SCRIPT
        tee "road-$language.log"
    "$BRISKLANE_BIN/playtest" --profile veteran --language "$language" --set configuration=digging.jsonc \
        --set time=2027-01-18T12:00:00Z - <<SCRIPT | tee "strip-$language.log"
$home
tap OpenDiggingEvent
until state == DiggingEventState
until digging-event.busy == no within 10
seconds 1
print left.Strip/Cells/Cell1
print left.Strip/Cells/Cell2
shot strip-$language.png
SCRIPT
    # stands LOG FIRST SECOND: whether FIRST stands on the reading side of SECOND.
    stands() {
        local first second
        first=$(sed -n "s|^left\.$2=||p" "$1")
        second=$(sed -n "s|^left\.$3=||p" "$1")
        echo "$language: $2 at $first, $3 at $second"
        if [[ $side == right ]]; then ((first > second)); else ((first < second)); fi
    }
    stands "road-$language.log" Road/Cell1 Road/Cards/Cell2
    stands "road-$language.log" Road/Piece0 Road/Piece1
    stands "strip-$language.log" Strip/Cells/Cell1 Strip/Cells/Cell2
done
