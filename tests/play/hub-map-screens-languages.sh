# The hub map in Arabic, which reads from right to left, and in Japanese; LANGUAGES=all takes it in every language
# (support/languages.bash).
source "$(dirname "$0")/support/hub-map-screens.bash"
source "$(dirname "$0")/support/languages.bash"
SCREEN_RUNS=$'540x960 --language ar\n540x960 --language ja'
each_run hub_map_screens --languages
contact_sheets hub-*/
