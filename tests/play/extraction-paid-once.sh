# The extraction event as a veteran plays it from home, swiping: the event's screen, a run through the stage to its
# way out, taken with the loot, the result, and back through the screen to home. The parts collected reach the
# track's balances once, with the gold picked up; home, the background, a relaunch and the screen opened again pay
# nothing more.
source "$(dirname "$0")/support/paid.bash"
watched+=(currency.extraction-character-part-0 currency.extraction-character-part-1)
screen='tap OpenExtractionMode
until state == ExtractionModeState
seconds 3
if dialog == ExtractionRulesDialogState then tap Close
until dialog == none'
launch extraction.out --profile veteran <<SCRIPT
$arrive
$greeted
$(print_watched)
$screen
tap PlayGame
until state == RunnerState
autoplay 300 out until dialog == ExtractionModeExtractingConfirmDialogState
print extraction.loot
tap Claim
until state == ExtractionGameOverState within 20
seconds 5
print run.gold
expect extraction.successes == 1
tap Close
until state == ExtractionModeState
seconds 2
tap Close
$back_home
$(print_watched)
SCRIPT
loot=$(printed extraction.out extraction.loot)
[ "${loot%+*}" -gt 0 ]
paid extraction.out currency.extraction-character-part-0 "${loot%+*}"
paid extraction.out currency.extraction-character-part-1 "${loot#*+}"
paid extraction.out currency.bar-gold "$(printed extraction.out run.gold)"
only_paid extraction.out currency.extraction-character-part-0 currency.extraction-character-part-1 currency.bar-gold \
    currency.diamond
kept extraction.out <<SCRIPT
$screen
tap Close
$back_home
SCRIPT
