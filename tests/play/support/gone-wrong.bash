# Script lines for runs that go wrong, which the screenshot sets and the playtests of long words share.

# The arena's runner crashes into a roadblock and is offered to go on.
arena_crash='place Roadblock 1 25
until run.crashed == yes within 10
until dialog == SaveMeDialogState within 20
seconds 1.5'

# A veteran's arena tournament, from home to its second crash, the ticket's first continue spent on the way.
arena_second_crash="until state == HomeState within 20
seconds 2
tap ObstacleArena
seconds 3
tap PlayGame
until state == RunnerState within 40
seconds 4
$arena_crash
tap Continue
until dialog == none within 5
seconds 2
$arena_crash"

# thirsty_configuration BUNDLED: writes thirsty.jsonc, the configuration BUNDLED with a survival run that thirst ends in
# seconds.
thirsty_configuration() {
    sed -e 's|"gE": {|"gE": {"sHD": {"stage1": 8, "stage2": 8, "stage3": 8},|' \
        -e 's|"survivor": {"pIDs": 5,|"survivor": {"pIDs": 6,|' \
        "$1" >thirsty.jsonc
}

# A veteran's survival run of the daily contest, on thirsty.jsonc, from home to its failed end.
survival_failed='until state == HomeState
seconds 2
tap OpenMultiplayerYard
seconds 3
tap DailyContest
until state == SurvivalSelectionState
seconds 1
tap Buy
until state == RunnerState within 15
until state == SurvivalGameOverState within 60
seconds 3'
