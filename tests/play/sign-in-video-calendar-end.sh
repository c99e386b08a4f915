# A sign-in gift's video watched while its calendar ends still doubles that gift, once: when the next calendar takes
# its place on the screen (the fortnight's second calendar), and when none does yet and the screen leads home (the
# cycle's end), where the gift's dialog greets the player. The next calendar's own video gifts stay untaken.
source "$(dirname "$0")/support/paid.bash"
# The day's free gift, then its video, whose calendar ends while it plays.
video_over_the_end='tap SignIn
until state == SevenDaysSignInState
seconds 2
print sign-in
print currency.CURRENCY
tap SignIn
until dialog == RewardDialogState within 40
until dialog == none within 8
seconds 1
print currency.CURRENCY
tap WatchVideo
until dialog == RewardWatchVideoDialogState within 5
clock +10m
seconds 2
tap AdCard/Panel/Buttons/Accept
until dialog == RewardDialogState within 10
until dialog == none within 8
print currency.CURRENCY
print sign-in
expect sign-in.video == none'
# The free gift and the video paid alike; the calendar was replaced while the video played.
doubled() {
    local before free video
    before=$(printed "$1" "currency.$2" 1)
    free=$(printed "$1" "currency.$2" 2)
    video=$(printed "$1" "currency.$2" 3)
    [ "$((free - before))" -gt 0 ] && [ "$((video - free))" -eq "$((free - before))" ] ||
        { echo "$2 went $before, $free, $video: the video did not double the gift" >&2; return 1; }
    local first second
    first=$(printed "$1" sign-in 1)
    second=$(printed "$1" sign-in 2)
    [[ -n $first && -n $second && $first != "$second" ]]
}

# The first calendar's second day, dynamite, as the second calendar begins.
launch fortnight.out --profile veteran --set time=2027-01-17T23:57:00Z <<SCRIPT
$arrive
$greeted
${video_over_the_end//CURRENCY/dynamite}
expect state == SevenDaysSignInState
SCRIPT
doubled fortnight.out dynamite

# The second calendar's first day, gold, at the cycle's end: the screen goes home once the video has paid.
rm -rf save
launch cycle.out --profile veteran --set time=2027-01-31T23:57:00Z <<SCRIPT
$arrive
$greeted
${video_over_the_end//CURRENCY/bar-gold}
expect state == HomeState
SCRIPT
doubled cycle.out bar-gold
