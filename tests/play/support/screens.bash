source "$(dirname "${BASH_SOURCE[0]}")/at-once.bash"

# Screenshots of every screen and dialog of the first hour, for looking at: `screens SIZE [OPTION...]` plays a new
# player's first runs and character tutorial, then a veteran's round of the menus, the shop and the wheel, a finished
# yard, the game offline, the child-safety pages, a side world, the boss fight, the lucky cards, the request for a
# rating and the choice of a saved game, at that size, and leaves the pictures in SIZE/ (or in SIZE-LANGUAGE/ with
# --language). Positions that no button names are worked out from the size. In Chinese the settings have no row for a
# race name: the game gives Chinese players a name of its own.
screens() {
    local size=$1 width=${1%x*} height=${1#*x}
    shift
    local folder=$size language
    language=$(sed -n 's/.*--language \([^ ]*\).*/\1/p' <<<"$*")
    [[ -z $language ]] || folder=$size-$language
    # Canvas units to pixels: the 960x1440 canvas grows taller or wider with the screen.
    local scale
    scale=$(awk "BEGIN { print ($width / 960 < $height / 1440) ? $width / 960 : $height / 1440 }")
    local x=$((width / 2)) character=$((height * 646 / 1000)) sound safe row configuration
    # Rows of a settings list: the third, the sixth and the step from one to the next.
    sound=$(awk "BEGIN { printf \"%d\", 496 * $scale + 0.5 }")
    safe=$(awk "BEGIN { printf \"%d\", 904 * $scale + 0.5 }")
    row=$(awk "BEGIN { printf \"%d\", 136 * $scale + 0.5 }")
    configuration=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../../content/Configuration" && pwd)/Bundled.jsonc
    rm -rf "$folder" && mkdir "$folder"
    (
        cd "$folder"
        "$BRISKLANE_BIN/playtest" --size "$size" --data new-player "$@" - <<SCRIPT
# A new player: home, the tutorial run, game over, the builder's tutorial, a second run and the first vault.
until state == HomeState
seconds 2
shot 01-home.png
tap PlayGame
until state == RunnerState
seconds 12
shot 02-tutorial.png
swipe left
seconds 3
swipe up
until run.height > 1 within 1
seconds 1
shot 03-hud.png
autoplay 25
until state == GameOverState within 120
seconds 9
shot 04-game-over-to-builder.png
tap Build
until state == YardUpgradeState
seconds 3
shot 05-builder-tutorial.png
tap Upgrade
seconds 7
shot 06-builder-step-done.png
tap Close
until state == HomeState
seconds 5
shot 07-home-after-building.png
tap PlayGame
until state == RunnerState
autoplay 40
until state == GameOverState within 200
seconds 9
shot 08-game-over-to-vault.png
tap Vault
until state == ShopState
seconds 2
shot 09-vault-tutorial.png
tap Crack
seconds 3
shot 10-vault-cracking.png
tap OpenNow
seconds 4
shot 11-vault-opening.png
tap Confirm
seconds 3
tap Confirm
seconds 3
tap Confirm
seconds 3
shot 12-shop-after-vault.png
SCRIPT
        "$BRISKLANE_BIN/playtest" --size "$size" --profile veteran "$@" - <<SCRIPT
# A veteran: home and its dialogs, the seven-day calendar, the cascade offer, settings, the shop, worlds, builder, characters, a run, pause, game over, save me.
until state == HomeState
seconds 2
shot 20-home.png
tap SignIn
until state == SevenDaysSignInState
seconds 2
shot 20a-sign-in.png
tap SignIn
until dialog == RewardDialogState
seconds 1
shot 20b-sign-in-reward.png
until dialog == none within 8
seconds 1
shot 20c-sign-in-collected.png
tap Close
until state == HomeState
seconds 1
# The cascade offer's road may have opened by itself on the way home.
if state == HomeState then tap OpenCascadeOffer
until state == CascadeOfferState
seconds 2
shot 20d-cascade-offer.png
tap Close
until state == HomeState
seconds 1
tap Missions
until dialog == MissionDialogState within 5
seconds 2
shot 21-missions.png
key escape
until dialog == none within 3
seconds 1
key escape
until dialog == ExitGameDialogState within 2
seconds 1
shot 22-exit.png
key escape
until dialog == none within 2
tap BuyRemoveAds
until dialog == RemoveAdsOfferDialogState
seconds 1
shot 23-remove-ads.png
key escape
until dialog == none within 3
tap Settings
until state == SettingsState
seconds 1.5
shot 24-settings.png
tap $x $sound
until state == GameSettingsState within 2
seconds 1.5
shot 25-sound.png
tap Close
until state == SettingsState
seconds 1.5
tap OpenCouponsDialog
until dialog == EnterCouponDialogState within 5
seconds 1.5
shot 26-coupon.png
key escape
seconds 1.5
$(if [[ $language != zh ]]; then printf '%s\n' "tap ChangeName" "until dialog == ChooseNicknameDialogState" \
    "seconds 1.5" "shot 27-name.png" "key escape" "until dialog == none" "seconds 1"; fi)
key escape
until state == HomeState
seconds 2
tap Iap
until state == ShopState
seconds 2
shot 28-shop.png
drag $x $((height * 83 / 100)) $x $((height * 42 / 100))
seconds 3
$(if ((height * 2 < width * 3)); then printf 'drag %s %s %s %s\nseconds 3' $x $((height * 83 / 100)) $x $((height * 62 / 100)); fi)
shot 29-shop-further.png
tap LootboxInfoPremium
until dialog == InfoDialogState
seconds 1
shot 30-vault-odds.png
tap Close
until dialog == none
tap Close
until state == HomeState
seconds 2
tap Right
until state == YardUnlockState
seconds 2
shot 31-worlds.png
key escape
until state == HomeState
seconds 2
tap Build
until state == YardUpgradeState
seconds 2
shot 32-builder.png
tap Close
until state == HomeState
seconds 2
tap $x $character
until state == CharacterSelectionState
seconds 2
shot 33-characters.png
tap Info
until dialog == PowerInfoDialogState
seconds 1
shot 34-power-info.png
key escape
until dialog == none
tap Right
seconds 2
shot 35-character-locked.png
tap Close
until state == HomeState
seconds 2
tap PlayGame
until run.distance > 5
shot 36-hud.png
tap Pause
until dialog == GamePausedDialogState
seconds 1
shot 37-pause.png
tap Buttons/GiveUp
until state == GameOverState
seconds 4
shot 38-game-over.png
tap PlayGame
until state == RunnerState
frames 2
until dialog == SaveMeDialogState within 90
seconds 1
shot 39-save-me.png
tap SaveMeWithWatchVideo
until dialog == SaveMeWatchVideoDialogState
seconds 1
shot 40-video.png
tap Accept
seconds 1
shot 41-saved.png
SCRIPT
        "$BRISKLANE_BIN/playtest" --size "$size" --profile veteran "$@" - <<SCRIPT
# A veteran's purchases and prizes: the pretend store, a reward, a shortage of dynamite and the prize wheel.
until state == HomeState
seconds 2
tap BuyRemoveAds
until dialog == RemoveAdsOfferDialogState
seconds 1
tap Buy
until text-key.Card/Panel/Words/Body == DEVICE_STORE_BODY within 5
seconds 1
shot 50-pretend-store.png
tap Accept
until dialog == RewardDialogState
seconds 1
shot 51-reward.png
until dialog == none within 5
spend dynamite 990
tap Iap
seconds 2
drag $x $((height * 83 / 100)) $x $((height * 42 / 100))
seconds 3
tap BuyDiamondVaultWithDynamites
until dialog == NoDynamiteCurrencyDialogState
seconds 2
shot 52-no-dynamite.png
key escape
until dialog == none
tap Close
until state == HomeState
seconds 2
# Past its first minute, the seven-day calendar opens by itself on the way home, or else the cascade offer's road; the
# player closes it.
if state == SevenDaysSignInState then tap Close
if state == CascadeOfferState then tap Close
until state == HomeState
seconds 2
# The prize chest in the yard, low on its left, where the events' buttons do not reach in Arabic.
tap $((width * 760 / 1000)) $((height * 682 / 1000))
until paused == true
seconds 4
tap Accept
until state == RouletteState
seconds 2
shot 53-wheel.png
tap Ok
seconds 7
until dialog == RewardDialogState
shot 54-wheel-prize.png
SCRIPT
        # A new player's character tutorial, which follows the first vault on the way home.
        "$BRISKLANE_BIN/playtest" --size "$size" --data new-player "$@" - <<SCRIPT
until state == HomeState
until hand == shown within 20
seconds 1
shot 13-character-tutorial-home.png
tap $x $character
until state == CharacterSelectionState
until hand == shown
seconds 1
shot 14-character-tutorial.png
tap Upgrade
until tutorial.CharacterTutorial == done
seconds 2
shot 15-character-upgraded.png
SCRIPT
        "$BRISKLANE_BIN/playtest" --size "$size" --profile veteran "$@" - <<SCRIPT
# A veteran's first yard built to its end, which unlocks the next, and the game without a network.
until state == HomeState
grant bar-gold 9000000
seconds 2
tap Build
until state == YardUpgradeState
$(for _ in $(seq 19); do printf 'tap Upgrade\nseconds 5\n'; done)
until dialog == YardUnlockedDialogState
seconds 1
shot 60-yard-unlocked.png
tap Close
until dialog == none
tap Left
seconds 3
shot 61-yard-finished.png
network off
seconds 2
shot 62-home-offline.png
tap Iap
until state == ShopState
seconds 2
shot 63-shop-offline.png
tap Close
until state == HomeState
seconds 2
# Past its first minute, the seven-day calendar opens by itself on the way home; the player closes it.
if state == SevenDaysSignInState then tap Close
until state == HomeState
seconds 2
tap PlayGame
until dialog == SaveMeDialogState within 90
seconds 1
tap SaveMeWithWatchVideo
until dialog == NoInternetConnectionDialogState
seconds 1
shot 64-no-internet.png
SCRIPT
        # The child-safety rows show only where the configuration links their documents.
        echo '{"pCURL": "https://privacy.example/coppa", "pGURL": "https://privacy.example/gdpr-kids"}' >kids.json
        "$BRISKLANE_BIN/playtest" --size "$size" --profile veteran --set configuration=kids.json "$@" - <<SCRIPT
until state == HomeState
seconds 1
tap Settings
until state == SettingsState
seconds 1.5
shot 65-settings-child-safe.png
tap $x $safe
until state == ChildSafeState
seconds 1.5
shot 66-child-safe.png
tap Close
until state == SettingsState
seconds 1.5
tap $x $((safe + row))
until state == ChildSafeState
seconds 1.5
shot 67-child-safe-second.png
SCRIPT
        "$BRISKLANE_BIN/playtest" --size "$size" --profile veteran "$@" - <<SCRIPT
# A side world down the subway.
until state == HomeState
tap PlayGame
until run.distance > 5
invulnerable
lead-to lumi1
take-subway 90
until world == lumi1 within 10
until subway.ascending == no within 10
vulnerable
seconds 2
shot 70-side-world.png
SCRIPT
        "$BRISKLANE_BIN/playtest" --size "$size" --profile veteran "$@" - <<SCRIPT
# The boss fight, through its gate: the rig on the road, then the plane.
until state == HomeState
rare-world boss
tap PlayGame
until run.distance > 5
invulnerable
until track.block == Orrin1_ToBossFight within 90
rare-world off
until boss.stage == truck within 20
until boss.rig == InPosition within 15
autoplay 2
shot 71-boss-truck.png
autoplay 40 until boss.stage == plane
until boss.rig == InPosition within 10
autoplay 2
shot 72-boss-plane.png
SCRIPT
        # The lucky cards, which the wheel's bar leads to; the bundled configuration has no such bar.
        sed 's|^  "ckv": {|&\n    "rPC": {"s": 3, "rs": [{"sI": 0, "t": "lucky-cards", "v": "1"}]},|' \
            "$configuration" >cards.jsonc
        "$BRISKLANE_BIN/playtest" --size "$size" --profile veteran --set configuration=cards.jsonc "$@" - <<SCRIPT
until state == HomeState
seconds 2
tap $((width * 760 / 1000)) $((height * 682 / 1000))
until paused == true
seconds 4
tap Accept
until state == RouletteState
seconds 2
tap Ok
seconds 7
until dialog == RewardDialogState
tap Close
until state == GachaState
seconds 5
shot 55-lucky-cards.png
tap Gacha/Canvas/Content/Table/Card2
until card != none within 2
seconds 1
shot 56-lucky-card-turned.png
until dialog == RewardDialogState
seconds 1
shot 57-lucky-card-prize.png
SCRIPT
        # The request for a rating, switched on with a store page to open. It waits for four days of play after the
        # install and ten runs, and comes on the way home from a game over. The seven-day calendar and the cascade offer,
        # whose pop-ups would take its turn, are left out.
        sed -e 's|"rTA": "disabled",.*|"rTA": "ours",|' -e 's|"7Dsir": \[|"7DsirOff": [|' -e 's|"cOs": \[|"cOsOff": [|' \
            -e 's|^  "ext": {|  "rateAppUrl": "https://brisklane.example/rate",\n&|' "$configuration" >rate.jsonc
        "$BRISKLANE_BIN/playtest" --size "$size" --profile veteran --set configuration=rate.jsonc "$@" - <<SCRIPT
until state == HomeState
add-runs 1
$(for _ in 1 2 3 4; do printf 'background\nclock +25h\nforeground\nseconds 2\n'; done)
tap PlayGame
until state == RunnerState
until dialog == SaveMeDialogState within 90
seconds 6
if dialog == SaveMeDialogState then tap Close
seconds 1
if dialog == InterstitialDialogState then tap AdCard/Panel/Buttons/Accept
until state == GameOverState
seconds 3
tap Close
until dialog == RateThisAppDialogState within 20
seconds 1
shot 58-rate.png
SCRIPT
        # The choice between the game that a server has kept and this one, which a conflict with the server brings.
        "$BRISKLANE_BIN/local_backend" --port 0 >server.log &
        backend=$!
        trap 'kill $backend' EXIT
        until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
        python3 -c 'import sys, urllib.request as r
r.build_opener(r.ProxyHandler({})).open(r.Request(sys.argv[1], sys.argv[2].encode(),
                                                   {"Content-Type": "application/json"}))' \
            "$server/control/conflict/409" '{"gBB": 5000, "hS": 12000}'
        "$BRISKLANE_BIN/playtest" --size "$size" --profile veteran --set "server=$server" "$@" - <<SCRIPT
until state == HomeState
tap Settings
tap Udid
seconds 10
tap Close
until state == RestoreState
seconds 2
shot 68-restore.png
tap ContinueCurrentGame
until button.ConfirmContinueCurrentGame == yes within 5
seconds 1
shot 69-restore-confirm.png
SCRIPT
    )
}

screens_at() { at_once screens "$@"; }
