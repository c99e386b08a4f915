# The ribbon over extraction's result, getting away or caught, says so in a word or two, at a heading's size in every
# language: a long phrase there wraps into two small lines ("Pris la main dans le sac !" drew at 0.65, "Удалось
# сбежать!" at 0.69). A run that gets out at the first way out and one that crashes.
source "$(dirname "$0")/support/at-once.bash"
source "$(dirname "$0")/support/way-in.bash"
source "$(dirname "$0")/support/headings.bash"
source "$(dirname "$0")/support/languages.bash"

ribbons() {
    local play=("$BRISKLANE_BIN/playtest" --profile veteran --language "$1" -)
    "${play[@]}" <<SCRIPT
$(way_in extraction)
invulnerable
autoplay 90 out until dialog == ExtractionModeExtractingConfirmDialogState
tap Claim
until state == ExtractionGameOverState within 20
seconds 3
$(heading Success/Label)
SCRIPT
    "${play[@]}" <<SCRIPT
$(way_in extraction)
until state == ExtractionGameOverState within 120
seconds 3
$(heading Failure/Label)
SCRIPT
}
at_once ribbons "${all_languages[@]}"
