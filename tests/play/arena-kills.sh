# The arena tournament killed once its first stage is won: in the stage's reward dialog, in the video that doubles
# them, in the doubled dialog, or by a real kill -9 as the stage's run ends, in the dialog or while its rewards are
# collected. The relaunch pays the won stage's rewards once, as its dialog would have without the video, or doubled
# once the video was watched, and the tournament goes on at the second stage, for no other ticket and with the rewards
# that it drew.
source "$(dirname "$0")/support/paid.bash"
source "$(dirname "$0")/support/kill9.bash"
reward=DynamicTemplate/Canvas/Dialogs/ObstacleArenaRewardDialogState/Panel
running="$arrive
$greeted
tap ObstacleArena
until text.Home/Home/Screen/Canvas/Content/Buttons/ArenaYard/Middle/Name/Face/Label != \"\" within 5
$(print_watched)
tap PlayGame
until state == RunnerState within 40
expect arena.stage == 1"
won="$running
autoplay 120 until state != RunnerState"
start="$won
until dialog == ObstacleArenaRewardDialogState within 30
seconds 1
expect arena.stage == 2"
launch veteran.out --profile veteran <<<'until state == HomeState'
cp -r save veteran

# What the stage's dialog pays when it is closed.
launch closed.out <<SCRIPT
$start
tap Close
until dialog != ObstacleArenaRewardDialogState within 5
seconds 2
$(print_watched)
SCRIPT
[ "$(printed closed.out currency.bar-gold)" -gt "$(printed closed.out currency.bar-gold 1)" ]

# And what the doubled dialog pays, twice as much.
rm -rf save && cp -r veteran save
launch doubled.out <<SCRIPT
$start
tap WatchVideo
tap Accept
until dialog == ObstacleArenaRewardDialogState within 15
seconds 1
tap Claim
until dialog != ObstacleArenaRewardDialogState within 5
seconds 2
$(print_watched)
SCRIPT
[ "$(printed doubled.out currency.bar-gold)" -gt "$(printed closed.out currency.bar-gold)" ]

# After the relaunch the balances are those, the map leads into the second stage, and no ticket goes.
resumed_as() {
    echo "$arrive
$greeted
$(as_printed "$1")
tap ObstacleArena
until text.Home/Home/Screen/Canvas/Content/Buttons/ArenaYard/Middle/Name/Face/Label != \"\" within 5
tap PlayGame
until state == RunnerState within 60
expect arena.stage == 2
$(as_printed "$1")"
}
resumed=$(resumed_as closed.out)
for moment in dialog video doubled; do
    echo "killed in the stage's $moment"
    rm -rf save && cp -r veteran save
    case $moment in
        dialog) kill='kill' ;;
        video) kill=$'tap WatchVideo\nseconds 1\nkill' ;;
        doubled) kill=$'tap WatchVideo\ntap Accept\nuntil dialog == ObstacleArenaRewardDialogState within 15\nseconds 1\nkill' ;;
    esac
    launch killed.out <<<"$start"$'\n'"$kill"
    paid_as=closed.out
    [ $moment == doubled ] && paid_as=doubled.out
    launch relaunched.out <<<"$(resumed_as $paid_as)"
done
# A real kill -9 at some moment of the dialog, after the win was saved: the same as the driver's kill.
for delay in 0 0.05 0.3; do
    echo "SIGKILL $delay s into the dialog"
    rm -rf save && cp -r veteran save
    kill9 killed.out "$delay" --data save <<<"$start"$'\nprint frame\nseconds 600'
    launch relaunched.out <<<"$resumed"
done
# And while the dialog's rewards are collected: the frames run far faster than a window's, so that the kill may also
# come once the next stage's run has begun, which a kill loses as a crash would; but what was won is paid once.
for delay in 0 0.002 0.004; do
    echo "SIGKILL $delay s after closing the dialog"
    rm -rf save && cp -r veteran save
    kill9 killed.out "$delay" --data save <<<"$start"$'\nprint frame\ntap Close\nseconds 600'
    launch relaunched.out <<<"$arrive"$'\n'"$greeted"$'\n'"$(as_printed closed.out)"
done
# A real kill -9 as the stage is won, when the run ends and the win is written: either the win reached the save, and
# the relaunch pays the stage once and goes on at the second stage, or it did not, and the run is lost as a crash would
# lose it, with its ticket and nothing paid but the diamonds of rockets that took off; never the stage without the gold
# bars that its run collected. The win is written some 90 frames, a few hundredths of a second, after the last rival
# to go out leaves eight players in: the kills are timed from there, and spread thickly over the moment of the write.
for delay in 0 0.004 0.008 0.012 0.016 0.02 0.024 0.028 0.032 0.036 0.04 0.05 0.1; do
    echo "SIGKILL $delay s after the stage's eighth player was left in"
    rm -rf save && cp -r veteran save
    kill9 killed.out "$delay" --data save <<<"$running"$'\nautoplay 120 until arena.alive <= 8\nprint frame\nautoplay 120 until state != RunnerState\nseconds 600'
    launch relaunched.out <<<"$arrive"$'\n'"$greeted"$'\nseconds 2\nprint arena.stage\n'"$(print_watched)"
    stage=$(printed relaunched.out arena.stage)
    for key in "${watched[@]}"; do
        case $stage in
            2) expected=$(printed closed.out "$key") ;;
            1) expected=$(printed closed.out "$key" 1)
                [[ $key == currency.obstacle-arena-ticket ]] && expected=$((expected - 1))
                # The diamonds of the road's rockets are the player's the moment they take off.
                if [[ $key == currency.diamond ]] && (($(printed relaunched.out "$key") >= expected &&
                    $(printed relaunched.out "$key") <= $(printed closed.out "$key"))); then
                    expected=$(printed relaunched.out "$key")
                fi ;;
            *) echo "the relaunch stands at stage $stage" && exit 1 ;;
        esac
        [[ $(printed relaunched.out "$key") == "$expected" ]] ||
            { echo "at stage $stage, $key is $(printed relaunched.out "$key"), not $expected" && exit 1; }
    done
done
