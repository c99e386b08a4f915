# What the race playtests share: `$to_race`, the taps that take a veteran from home through the race yard, naming the
# player Zed, to the press that starts a race.
to_race='until state == HomeState
seconds 2
tap OpenMultiplayerYard
seconds 3
tap PlayGame
until dialog == ChooseNicknameDialogState within 3
tap Home/Home/Screen/Canvas/Dialogs/ChooseNicknameDialogState/Panel/Name
type Zed
key enter
tap Home/Home/Screen/Canvas/Dialogs/ChooseNicknameDialogState/Panel/Done
until dialog == none within 3
tap PlayGame'
