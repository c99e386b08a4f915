# The hub map at the narrowest, a tall and the widest shape that the canvas holds.
source "$(dirname "$0")/support/hub-map-screens.bash"
hub_map_screens_at 540x960 1080x2400 1200x1500
