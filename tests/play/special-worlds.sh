# Down each special world's entrance, through it in its gear with the autoplayer, and back to the main street.
source "$(dirname "$0")/support/worlds.bash"
for world in skateworld waterparkworld wildwestworld flyingworld underwaterworld spaceworld; do
    visit_world "$world" 3
done
