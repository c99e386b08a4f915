# A spin of the prize wheel that a video paid for is kept until it is spun: a game closed on the wheel before the spin
# opens the wheel at home on the next launch, which pays its slice once, and the launch after that stays at home.
source "$(dirname "$0")/support/shop.bash"
rm -rf save

play --profile veteran <<'SCRIPT'
until state == HomeState
seconds 3
tap 440 630
until paused == true
seconds 4
tap Accept
until state == RouletteState
seconds 2
kill
SCRIPT

output=$(play <<SCRIPT
until state == RouletteState within 30
seconds 2
$(balances)
tap Ok
seconds 7
print wheel
until dialog == RewardDialogState
$(balances)
SCRIPT
)
paid "$output" wheel 1

play <<'SCRIPT'
until state == HomeState within 30
seconds 10
expect state == HomeState
SCRIPT
