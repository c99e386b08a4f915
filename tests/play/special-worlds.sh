# Down each special world's entrance, through it in its gear with the autoplayer, and back to the main street.
source "$(dirname "$0")/support/worlds.bash"
for visit in skateworld:skateboard waterparkworld:surfboard wildwestworld:cart flyingworld:wingsuit \
    underwaterworld:swim spaceworld:spacesuit; do
    visit_world "${visit%:*}" 3 "${visit#*:}"
done
