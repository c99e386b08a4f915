# The seven-day calendar counts each local day once, and only a day after the last one that it counted: a clock set
# back a day, and forward again, unlocks no gift however often it is turned, and the next day that comes unlocks one.
# The token events, floor is lava, the cascade offer and the extraction event, whose pop-ups would take the
# calendar's turns, are left out.
sed -e 's|"tLOEs": \[|"tLOEsOff": [|' -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' \
    -e 's|"eM": \[|"eMOff": [|' "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >calendar.jsonc
# From home into the calendar, which counts the day, and back; the mission dialog on the way home is closed first, and
# so is the calendar where a new day has opened it by itself.
visit() {
    printf '%s\n' 'seconds 2' 'if dialog == MissionDialogState then tap Confirm' 'until dialog == none within 8' \
        'if state == SevenDaysSignInState then tap Close' 'until state == HomeState' 'seconds 1' 'tap SignIn' \
        'until state == SevenDaysSignInState' 'seconds 1' "expect sign-in.days == $1" 'tap Close' \
        'until state == HomeState'
}
"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=calendar.jsonc --set time=2027-01-06T12:00:00Z \
    - <<SCRIPT
until state == HomeState within 20
# The veteran's calendar stands at its second day today.
$(visit 2)
# Back to yesterday, on to today, and two days back.
clock -26h
$(visit 2)
clock +26h
$(visit 2)
clock -48h
$(visit 2)
# The day after the last one counted.
clock +72h
$(visit 3)
SCRIPT
