# What the events keep beside the player record, damaged: a daily-contest offer of no known contest or track, a
# cascade position before the road's start, more free lava runs than the event gives, sign-in days outside the week,
# more diamond vaults owed than any coupon gives, a step of the weekly race's settling that there is none of.
# Each is set back alone, the player is told once as of a record set back in part, and the game starts and plays.
play() { "$BRISKLANE_BIN/playtest" --data save "$@" -; }

rm -rf save
play --profile veteran <<<$'until state == HomeState\nseconds 3\nexpect contest == Survival/0\nexpect sign-in.days == 1'

# set KEY VALUE: puts VALUE in place of the preference KEY.
set_preference() {
    python3 - "$1" "$2" <<'PYTHON'
import sqlite3, sys
database = sqlite3.connect("save/stores.db")
where = "store = 'com.korvalen.brisklane.preferences' AND key = ?"
assert database.execute(f"SELECT value FROM entries WHERE {where}", (sys.argv[1],)).fetchone(), sys.argv[1]
database.execute(f"UPDATE entries SET value = ? WHERE {where}", (sys.argv[2], sys.argv[1]))
database.commit()
PYTHON
}

offer=$(python3 -c 'import sqlite3; print(sqlite3.connect("save/stores.db").execute(
    "SELECT value FROM entries WHERE key = '"'Repository.DailyContestOffer'"'").fetchone()[0])')
set_preference Repository.DailyContestOffer "$(sed 's/"dailyContestType":"1"/"dailyContestType":"7"/;
    s/"trackIndex":"0"/"trackIndex":"-2"/' <<<"$offer")"
set_preference CascadeOfferLastClaimedOfferIndex -2
set_preference FloorIsLavaManager.RemainingFreeCharacterAttempts 99999
set_preference SevenDaysSignInEventState \
    '{"id":"signin-0-a", "sT":"1799020800000", "lST":"1799064000533", "dC":"-5", "fR":"0", "aR":"0"}'
# Two that a veteran has not saved yet, put in as a damaged save would hold them.
put_preference() {
    python3 - "$1" "$2" <<'PYTHON'
import sqlite3, sys
database = sqlite3.connect("save/stores.db")
database.execute("INSERT OR REPLACE INTO entries VALUES ('com.korvalen.brisklane.preferences', ?, ?)", sys.argv[1:3])
database.commit()
PYTHON
}
put_preference CouponManager.PendingVaultsKey 2147483647
put_preference WRRewardStateKey 7

# The values set back reach the disk in the launch's first commits: a kill with the word on screen, unread, leaves a
# save in which nothing is damaged any more, and the next launch tells it all the same.
play <<<$'until dialog == PartlyDamagedSaveDialogState\nseconds 2\nkill' >/dev/null 2>&1

play <<'SCRIPT'
until state == HomeState
until dialog == PartlyDamagedSaveDialogState
seconds 1
shot damaged-event-save.png
tap Confirm
until dialog == none
expect contest == TimeTrial/0
expect lava-event.attempts == 3
expect sign-in.days == 1
expect vaults.diamond == 0
expect weekly.state == 0
expect currency.bar-gold == 100000
tap OpenCascadeOffer
until state == CascadeOfferState
seconds 2
tap Close
until state == HomeState
tap PlayGame
until state == RunnerState
seconds 5
expect run.crashed == no
SCRIPT

# Set back for good: the next launch says nothing.
play <<<$'until state == HomeState\nseconds 5\nexpect dialog == none\nexpect lava-event.attempts == 3'

# The carnival's ladder, saved on a rung far past its top: the climb starts again at the first rung, and its screen
# opens.
rm -rf save
carnival=(--set time=2027-01-11T12:00:00Z)
play --profile veteran "${carnival[@]}" <<<$'until state == HomeState\nseconds 3\nexpect token-event == carnival'
set_preference TokenEventProgressionCurrentMilestone 9999
play "${carnival[@]}" <<'SCRIPT'
until state == HomeState
until dialog == PartlyDamagedSaveDialogState
tap Confirm
until dialog == none
expect token-event.milestone == 0
tap OpenTokenEvent
until state == TokenEventState
seconds 3
shot damaged-rung.png
expect token-event.milestone == 0
expect currency.bar-gold == 100000
SCRIPT
