# The seven-day calendar as a veteran takes its first day's gifts from home: the free gift, and the video gift for a
# video, each paid once; the day's gifts taken, a tap on them again, home, the background, a relaunch on the same day
# and the calendar opened again pay nothing more.
source "$(dirname "$0")/support/paid.bash"
calendar='tap SignIn
until state == SevenDaysSignInState
seconds 2'
gift='until dialog == RewardDialogState within 40
seconds 1
print text.RewardDialogState/Panel/Amounts/Single/Amount
until dialog == none within 8
seconds 1'
launch sign-in.out --profile veteran <<SCRIPT
$arrive
$greeted
$(print_watched)
$calendar
expect sign-in.days == 1
tap SignIn
$gift
expect sign-in.free == 1
tap WatchVideo
until dialog == RewardWatchVideoDialogState
tap AdCard/Panel/Buttons/Accept
$gift
expect sign-in.video == 1
$(print_watched)
$(t SignIn)
$(t WatchVideo)
seconds 2
expect dialog == none
tap Close
$back_home
$(print_watched)
SCRIPT
free=$(printed sign-in.out text.RewardDialogState/Panel/Amounts/Single/Amount 1)
video=$(printed sign-in.out text.RewardDialogState/Panel/Amounts/Single/Amount 2)
paid sign-in.out currency.bar-gold $((${free//[+,]/} + ${video//[+,]/}))
only_paid sign-in.out currency.bar-gold
for key in "${watched[@]}"; do [ "$(printed sign-in.out "$key" 2)" == "$(printed sign-in.out "$key" 3)" ]; done
kept sign-in.out <<SCRIPT
$calendar
expect sign-in.days == 1
$(t SignIn)
$(t WatchVideo)
seconds 2
expect dialog == none
tap Close
$back_home
SCRIPT
