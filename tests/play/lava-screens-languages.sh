# Floor is lava's screens in Arabic, which reads from right to left, and in Japanese.
source "$(dirname "$0")/support/lava-screens.bash"
lava_screens_at "540x960 --language ar" "1200x1500 --language ar" "540x960 --language ja" "1080x2400 --language ja"
