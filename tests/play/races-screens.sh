# The races' screens and dialogs at the narrowest, a tall and the widest shape that the canvas holds, and in Arabic,
# which reads from right to left, and Japanese: a new racer's way in, a veteran's race and result, the rankings and the
# weekly race against the local backend (support/races-screens.bash).
source "$(dirname "$0")/support/races-screens.bash"
race_screens_at 540x960 1080x2400 1200x1500 "540x960 --language ar" "1080x2400 --language ja"
