# What the missions' playtests share: `easy_done`, the lines of a script that play a run from home whose gold does the
# easy mission that `first-missions` deals ("Collect 180 gold bars"), and come back home.
easy_done='tap PlayGame
until run.distance > 5
tap Pause
until dialog == GamePausedDialogState
set-run gold 300
tap Buttons/Continue
seconds 1
tap Pause
tap Buttons/GiveUp
until state == GameOverState
seconds 4
tap Close
until state == HomeState'
