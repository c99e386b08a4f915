# The ribbon over extraction's result, getting away or caught, says so in a word or two, near the size that English has:
# a long phrase there wraps into two small lines ("Pris la main dans le sac !" drew at 0.65). In the languages whose
# words run long, a run that gets out at the first way out and one that crashes.
source "$(dirname "$0")/support/at-once.bash"
source "$(dirname "$0")/support/way-in.bash"

ribbons() {
    local play=("$BRISKLANE_BIN/playtest" --profile veteran --language "$1" -)
    "${play[@]}" <<SCRIPT
$(way_in extraction)
invulnerable
autoplay 90 out until dialog == ExtractionModeExtractingConfirmDialogState
tap Claim
until state == ExtractionGameOverState within 20
seconds 3
print text.Success/Label
expect shown.Success/Label == yes
expect letters.Success/Label >= 0.8
SCRIPT
    "${play[@]}" <<SCRIPT
$(way_in extraction)
until state == ExtractionGameOverState within 120
seconds 3
print text.Failure/Label
expect shown.Failure/Label == yes
expect letters.Failure/Label >= 0.8
SCRIPT
}
at_once ribbons en de fr es it pt
