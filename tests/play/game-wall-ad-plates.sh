# The game wall's "ad" plates, under the download arrow of a tile at the list's side, stay whole inside the list in
# the languages with the longest word for it, at both of the phone's sizes.
for language in ru it de; do
    for size in 540x960 1080x2400; do
        "$BRISKLANE_BIN/playtest" --profile veteran --set store-group=googleplay --language "$language" --size "$size" - <<SCRIPT
until state == HomeState within 30
tap GameWall
until state == GameWallState within 10
until gamewall.icons == 5 within 5
seconds 1
expect texts.unfit == none
shot wall-$language-$size.png
SCRIPT
    done
done
