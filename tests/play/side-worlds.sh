# Down the subway into each side world, through it with the autoplayer, and back to the main street; a screenshot of each.
source "$(dirname "$0")/support/worlds.bash"
for world in lumi1 bodo1 pip1 ferro1 orrin2 nell1 bodo2 pip2; do
    visit_world "$world" 2
done
