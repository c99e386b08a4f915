# The hub map in Arabic, which reads from right to left, and in Japanese.
source "$(dirname "$0")/support/hub-map-screens.bash"
hub_map_screens_at "540x960 --language ar" "540x960 --language ja"
