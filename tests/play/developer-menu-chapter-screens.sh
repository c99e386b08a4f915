# Pictures of every chapter of the developer menu and of every section of its LiveOps chapter, at a phone's size (and
# the busiest pages at a tall phone's), to be looked at in this test's output folder. The LiveOps page's cost is
# printed while it is open.
chapters="GeneralGame GeneralTech Ads LiveOps Tutorial Dialogs Progression Missions ShopOffers Competition Diagnostics"
sections=("Token Event" "Doubler Roulette Event" "Premium Roulette Event" "Cascade Offer" "Digging Event"
          "Extraction Mode" "Floor Is Lava" "Obstacle Arena" "7 Days Signin" "Roulette Progression"
          "Transport Meta Collection")
script() {
    size=$1
    echo "until state == HomeState"
    echo "seconds 1"
    echo "key tab"
    for chapter in $chapters; do
        echo "tap chapter:$chapter"
        echo "until devmenu.page != \"Developer Menu\" within 1"
        echo "seconds 0.5"
        echo "shot chapter-$chapter-$size.png"
        echo "tap Previous"
        echo "until devmenu.page == \"Developer Menu\" within 1"
        echo "seconds 0.5"
    done
    echo "tap chapter:LiveOps"
    echo "until devmenu.page == LiveOps within 1"
    echo "seconds 0.5"
    echo "stats"
    echo "seconds 5"
    echo "stats"
    for index in "${!sections[@]}"; do
        echo "tap \"section:${sections[$index]}\""
        echo "seconds 0.5"
        echo "shot liveops-$index-$size.png"
    done
    echo "key tab"
    echo "tap PlayGame"
    echo "until state == RunnerState"
    echo "seconds 2"
    echo "key tab"
    echo "tap chapter:Runner"
    echo "until devmenu.page == Runner within 1"
    echo "seconds 0.5"
    echo "shot chapter-Runner-$size.png"
}
for size in 540x960 1080x2400; do
    script "$size" | timeout $((600 * ${BRISKLANE_TIME_SCALE:-1})) "$BRISKLANE_BIN/playtest" --profile veteran --size "$size" --set developer-menu=on -
done
