# The ways from home into each mode and event, for the tests that break the game at random: `way NAME` prints the
# steps of one, a line each, every tap made only when its button is there, so that any first few of them can be played
# from wherever the game stands.
# Home after a launch: the hub, when the game has one, opens by itself at each launch but the first.
arrive='seconds 4
if state == HubMapState then tap CloseButton
until state == HomeState'
# What greets a player at home a moment later is closed as they would close it.
greeted='seconds 3
if dialog == MissionDialogState then tap Confirm
if state == SevenDaysSignInState then tap Close
if state == TokenEventState then tap Close
if state == CascadeOfferState then tap Close
if state == ExtractionModeState then tap Close
if state == FloorIsLavaProgressionState then tap Close
if state == DiggingEventState then tap Close
seconds 1'
# Taps NAME only when it is there to be tapped.
t() { echo "if button.$1 == yes then tap $1"; }
# Taps NAME only in the dialog DIALOG: a name such as Confirm is also the exit dialog's Quit.
in_dialog() { echo "if dialog == $1 then $(t "$2")"; }
# The vault that a prize has paid, opened in the shop as a player taps through it, and then the screen STATE that the
# shop leads back to: `vault_back_to STATE`.
vault_back_to() {
    printf '%s\n' "until dialog == VaultOpeningDialogState within 30" "seconds 3"
    for _ in 1 2 3 4; do printf '%s\n' "if dialog == VaultOpeningDialogState then tap Confirm" "seconds 2"; done
    printf '%s\n' "if dialog == VaultOpeningDialogState then tap Confirm" "until state == $1 within 20"
}
# From home to the shop's vaults, three drags down.
to_vaults='tap Iap
seconds 2
drag 270 800 270 400
seconds 3
drag 270 800 270 400
seconds 3
drag 270 800 270 400
seconds 3'
# A run of floor is lava from its ladder, until the runner crashes, and the ladder again once the save-me offer and any
# advertisement are closed as a player closes them.
lava_run='tap Start
until state == FloorIsLavaCharacterSelectionState within 10
seconds 1
tap PlayGame
until state == RunnerState within 10
until run.crashed == yes within 120
until dialog == SaveMeDialogState within 20
seconds 1
if text.LargeOffer/Buy/Face/Label != none then tap Content/Close
until dialog != SaveMeDialogState within 10
if dialog == InterstitialDialogState then tap AdCard/Panel/Buttons/Accept
until state == FloorIsLavaProgressionState within 30
seconds 3'
# The day's contest from home, played as a survival run to its end: the result's screen stands, and its Collect takes the
# player home.
contest_played='tap OpenMultiplayerYard
seconds 3
tap DailyContest
until state == SurvivalSelectionState within 10
seconds 2
tap Buy
until state == RunnerState within 30
invulnerable
autoplay 120 until race.finished == yes
until state == SurvivalGameOverState within 15
seconds 3'
way() {
    case $1 in
        run) printf '%s\n' "$(t PlayGame)" "seconds 2" "autoplay 20" "seconds 3" "$(t Content/Close)" ;;
        race) printf '%s\n' "$(t OpenMultiplayerYard)" "seconds 3" "$(t PlayGame)" "seconds 2" "$(t Done)" "seconds 1" \
            "$(t PlayGame)" "seconds 3" "autoplay 25" "seconds 4" "$(t Continue)" "$(t Collect)" ;;
        contest) printf '%s\n' "$(t OpenMultiplayerYard)" "seconds 3" "$(t DailyContest)" "seconds 2" "$(t Buy)" "seconds 2" \
            "$(t PlayGame)" "seconds 3" "autoplay 20" "seconds 3" "$(t Collect)" ;;
        extraction) printf '%s\n' "$(t OpenExtractionMode)" "seconds 2" "$(t PlayGame)" "seconds 3" "autoplay 30 out" \
            "seconds 2" "$(t Claim)" "seconds 5" "$(t Ok)" "seconds 3" "$(t Get)" ;;
        arena) printf '%s\n' "$(t ObstacleArena)" "seconds 3" "$(t PlayGame)" "seconds 8" "invulnerable" "autoplay 25" \
            "seconds 3" "$(t Accept)" "$(t Close)" "seconds 3" "autoplay 20" ;;
        lava) printf '%s\n' "$(t OpenLavaProgression)" "seconds 2" "$(t Start)" "seconds 1" "$(t PlayGame)" "seconds 3" \
            "autoplay 20" "seconds 3" "$(t Content/Close)" "seconds 3" "$(t Ladder/Content/StartCell/Panel/First)" \
            "$(t Ok)" "$(t Free)" "seconds 2" "$(in_dialog VaultOpeningDialogState Confirm)" ;;
        token) printf '%s\n' "$(t OpenTokenEvent)" "seconds 2" "$(t Claim)" "seconds 1" "$(t Collect)" "$(t Close)" \
            "seconds 1" "$(t PlayGame)" "seconds 3" "autoplay 20" ;;
        digging) printf '%s\n' "$(t OpenDiggingEvent)" "seconds 2" "$(t Start)" "seconds 1" \
            "$(for tile in 0-0 0-1 0-2 0-3 1-0 1-1 1-2 1-3; do t "Grid/Tile$tile/Dirt" && echo "seconds 0.5"; done)" \
            "$(t PlayGame)" "seconds 3" "autoplay 15" ;;
        # The board has no start button: a tap by that name would find the artifacts' flight anchor in the screen's
        # middle and dig whatever tile lies beneath it, another one once that is dug, so these ways tap tiles only.
        digging-board) printf '%s\n' "grant token 40" "$(t OpenDiggingEvent)" "seconds 2" "seconds 1" \
            "$(for row in 0 1 2 3 4 5 6 7 8; do for column in 0 1 2 3 4 5 6; do
                echo "if state == DiggingEventState then until digging-event.busy == no within 40"
                t "Grid/Tile$row-$column/Dirt"
            done; done)" ;;
        digging-return) printf '%s\n' "$(t OpenDiggingEvent)" "seconds 2" "seconds 1" \
            "$(for tile in 2-2 2-1; do t "Grid/Tile$tile/Dirt" && echo "seconds 0.5"; done)" "$(t Close)" "seconds 2" \
            "$(t OpenDiggingEvent)" "seconds 2" \
            "$(for tile in 2-3 1-1 1-2; do t "Grid/Tile$tile/Dirt" && echo "seconds 0.5"; done)" "seconds 2" "$(t Close)" ;;
        arena-stage) printf '%s\n' "$(t ObstacleArena)" "seconds 3" "$(t PlayGame)" \
            "$(for wait in 1 2 3 4 5 6 7 8; do echo "if state != RunnerState then seconds 4"; done)" "invulnerable" \
            "autoplay 200" "seconds 3" "$(t WatchVideo)" "seconds 1" "$(t Accept)" "seconds 3" "$(t Close)" \
            "seconds 3" ;;
        cascade) printf '%s\n' "$(t OpenCascadeOffer)" "seconds 2" "$(t Free)" "seconds 2.5" \
            "$(in_dialog VaultOpeningDialogState Confirm)" "seconds 2" "$(in_dialog VaultOpeningDialogState Confirm)" "$(t WatchVideo)" \
            "seconds 3" "$(t AdCard/Panel/Buttons/Accept)" "seconds 3" ;;
        sign-in) printf '%s\n' "$(t SignIn)" "seconds 2" "$(t SignIn)" "seconds 4" "$(t Collect)" "seconds 1" \
            "$(t WatchVideo)" "seconds 3" "$(t AdCard/Panel/Buttons/Accept)" "seconds 3" "$(t Close)" ;;
        wall) printf '%s\n' "$(t GameWall)" "seconds 2" "$(t Content/reward)" "seconds 2" "$(t Content/hub)" \
            "seconds 6" "$(t Play)" "seconds 2" "$(t Close)" ;;
        shop) printf '%s\n' "$(t Iap)" "seconds 2" "$(t Right)" "seconds 1" "$(t Buy)" "seconds 1" "$(t Accept)" \
            "seconds 2" "$(t Close)" ;;
        # An endless run down a subway from the main street to the arena's road, where a plate launches a rocket with
        # a diamond. A run from another character's yard stays in that yard's world.
        rocket) printf '%s\n' "if state == HomeState then tour arena" "$(t PlayGame)" "seconds 2" \
            "if state == RunnerState then invulnerable" "if state == RunnerState then lead-to arena" \
            "if run.world == orrin1 then take-subway 90" "seconds 4" "if state == RunnerState then vulnerable" \
            "autoplay 10" "autoplay 10" "autoplay 10" "autoplay 10" ;;
        # The weekly race's reward, named by the rankings that its screen fetches, paid at the race yard and confirmed
        # (against a server: the backend answers on a worker that runs in real time, hence the long waits).
        weekly) printf '%s\n' "$(t OpenMultiplayerYard)" "seconds 3" "$(t LeaderBoardMenu)" "seconds 60" "$(t Close)" \
            "seconds 3" "$(t Confirm)" "seconds 30" "seconds 30" ;;
    esac | tr -s '\n' | grep -v '^$'
}
ways=(run race contest extraction arena lava token digging cascade sign-in wall shop)
