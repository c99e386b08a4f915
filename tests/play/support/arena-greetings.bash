# Home again after a pop-ups' pause, closing what greets the player unless it is the arena's introduction; for the
# arena's playtests that wait for that introduction.
arena_greetings='clock +2m
if state == HomeState then tap Settings
seconds 2
if state == SettingsState then tap Close
seconds 3
if dialog == MissionDialogState then tap Confirm
seconds 2
if state == TokenEventState then tap Close
seconds 2
if state == SevenDaysSignInState then tap Close
seconds 2
if state == CascadeOfferState then tap Close
seconds 2'
