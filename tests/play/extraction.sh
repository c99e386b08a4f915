# The extraction event from home: its button and countdown, its rules on the first visit only, browsing the tracks,
# a run through the stages to an extraction point, running on past one and getting out at the next, the result, a
# track's character and then its looping rewards, a vault and back, and a trial run for a video. A relaunch in the
# same week keeps the parts; the next week's event empties them.
rm -rf save
play() { "$BRISKLANE_BIN/playtest" --data save "$@" -; }

play --profile veteran --render <<'SCRIPT'
until state != StartUpState
until state == HomeState within 30
expect extraction == extraction-heist
seconds 2
expect text.Home/Home/Screen/Canvas/Content/Buttons/Events/Extraction/Timer/Label == "6 days"
shot home-button.png
open-tutorial ExtractionRulesDialogTutorial
open-tutorial ExtractionPointTutorial
tap OpenExtractionMode
until state == ExtractionModeState
seconds 1.5
shot screen.png
until dialog == ExtractionRulesDialogState within 3
seconds 1
shot rules.png
tap Close
until dialog == none
tap Right
seconds 2
shot browsed.png
tap Left
seconds 2
tap Close
until state == HomeState
# The cascade offer's road may greet the player on the way home, once a day. The event's screen opens by itself only
# after a new player's first quarter of an hour, so it stays shut now.
seconds 3
if state == CascadeOfferState then tap Close
until state == HomeState
seconds 3
expect state == HomeState
expect pref.ExtractionMode.AutoOpened == False
tap OpenExtractionMode
until state == ExtractionModeState
seconds 3
expect dialog == none
tap PlayGame
until state == RunnerState
expect extraction.runs == 1
until extraction.stage == 1 within 10
seconds 4
shot run.png
invulnerable
autoplay 60
until dialog == ExtractionModeExtractingConfirmDialogState within 60
shot extraction-point.png
tap Continue
until dialog == none
autoplay 60
until dialog == ExtractionModeExtractingConfirmDialogState within 90
expect extraction.passed >= 1
tap Claim
until state == ExtractionGameOverState within 20
seconds 5
shot result.png
expect extraction.successes == 1
tap Close
until state == ExtractionModeState
expect currency.extraction-character-part-0 > 0
tap Close
until state == HomeState
# The seven-day calendar or the cascade offer's road may open by itself on the way home; the event's screen does not
# open again.
seconds 3
if state == SevenDaysSignInState then tap Close
if state == CascadeOfferState then tap Close
until state == HomeState
seconds 3
expect state == HomeState
SCRIPT

# Enough gears for the first track's character, then its looping rewards: gold, then a vault in the shop and back.
play --render <<'SCRIPT'
until state != StartUpState
until state == HomeState within 30
expect currency.extraction-character-part-0 > 0
grant extraction-character-part-0 200
tap OpenExtractionMode
until state == ExtractionModeState
seconds 3
expect dialog == none
expect extraction.parts0 == no/0
shot claim-ready.png
tap Get
until dialog == RewardDialogState within 5
seconds 1
shot claimed-character.png
until dialog == none within 8
expect extraction.parts0 == yes/0
tap Get
until dialog == RewardDialogState within 5
until dialog == none within 8
expect extraction.parts0 == yes/1
tap Get
until state == ShopState within 10
until dialog == VaultOpeningDialogState within 10
seconds 3
tap Confirm
seconds 2
if dialog == VaultOpeningDialogState then tap Confirm
seconds 2
if dialog == VaultOpeningDialogState then tap Confirm
seconds 2
if dialog == VaultOpeningDialogState then tap Confirm
seconds 2
if dialog == VaultOpeningDialogState then tap Confirm
seconds 2
if dialog == VaultOpeningDialogState then tap Confirm
until state == ExtractionModeState within 30
expect extraction.parts0 == yes/2
SCRIPT

# Later in the week the parts are still there; the next week's event starts afresh.
play <<'SCRIPT'
until state != StartUpState
until state == HomeState within 30
expect currency.extraction-character-part-0 > 0
clock +7d
SCRIPT
play <<'SCRIPT'
until state != StartUpState
until state == HomeState within 30
expect extraction == extraction-heist
expect currency.extraction-character-part-0 == 0
expect extraction.parts0 == no/0
# The new week's event may open its screen by itself again.
expect pref.ExtractionMode.AutoOpened == False
SCRIPT
