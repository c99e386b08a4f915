# Every block of each special world's stage is got through by the autoplayer, in its gear.
source "$(dirname "$0")/support/worlds.bash"
tour_worlds special skateworld waterparkworld wildwestworld flyingworld underwaterworld spaceworld
