# The daily contest's and the extraction event's screens at the narrowest, a tall and the widest shape that the canvas
# holds, and in Arabic, which reads from right to left, and Japanese.
source "$(dirname "$0")/support/contest-screens.bash"
contest_screens_at 540x960 1080x2400 1200x1500 "540x960 --language ar" "1080x2400 --language ja"
