# Every screen that sells or pays for a timed event, left open across the event's end, shows the end and takes nothing
# when its acts are tapped after it; each case beside its control, the same taps a few minutes before the end.
# The launches do not depend on each other, and are played side by side, each in a save folder named after its case.
source "$(dirname "$0")/support/ways.bash"
source "$(dirname "$0")/support/side-by-side.bash"
source "$(dirname "$0")/support/languages.bash"
play() { apart "$1" --profile veteran --set zone=UTC "${@:2}"; }
# Each case's screen is left open across its event's end thus.
over='clock +5m
seconds 2'
ladder='tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 2'

# Floor is lava's escape ends at noon on the 25th. The ladder opened at 11:56 reads "Event over" past noon, without its
# Start or its pass button, and a finger where that stood opens no pass screen any more; the pass screen itself, opened
# before noon, turns its Buy into "Event over" and asks no store: neither the pass nor its hero is the player's.
play ladder-over --set time=2027-01-25T11:56:00Z <<SCRIPT
$arrive
$greeted
expect lava-event == lava-escape
$ladder
expect texts.shown has "Get pass"
clock +5m
seconds 2
expect texts.shown has "Event over"
expect texts.shown lacks "Get pass"
tap Last/Second
seconds 2
expect state == FloorIsLavaProgressionState
expect button.Start == no
SCRIPT
play pass-over --set time=2027-01-25T11:56:00Z <<SCRIPT
$arrive
$greeted
$ladder
tap Last/Second
until state == FloorIsLavaPassState within 10
seconds 2
clock +5m
seconds 2
shot pass-after-end.png
expect texts.shown has "Event over"
expect button.Buy == no
if button.Buy == yes then tap Buy
seconds 1
if button.Accept == yes then tap Accept
seconds 3
expect lava-event.pass == no
expect owned.magma_ferro == no
expect delivered == 0
SCRIPT
# The control: the same pass bought at 11:57 is the player's.
play pass --set time=2027-01-25T11:56:00Z <<SCRIPT
$arrive
$greeted
$ladder
tap Last/Second
until state == FloorIsLavaPassState within 10
seconds 2
tap Buy
seconds 1
tap Accept
until lava-event.pass == yes within 10
expect owned.magma_ferro == yes
SCRIPT

# The shop opened at 11:56 on the pass's cell and left open past noon drops the cell, and a finger where its Buy stood
# buys nothing; the control buys the pass from the same cell a minute before.
shop() {
    play "$1" --set time=2027-01-25T11:56:00Z <<SCRIPT
$arrive
$greeted
tap Iap
until state == ShopState within 10
seconds 2
drag 270 800 270 300
seconds 2
drag 270 800 270 300
seconds 2
expect button.BuyLavaPass == yes
$2
SCRIPT
}
shop shop-over "$(printf '%s\n' 'clock +5m' 'seconds 3' 'expect button.BuyLavaPass == no' 'tap 361 170' 'seconds 1' \
    'if button.Accept == yes then tap Accept' 'seconds 3' 'expect lava-event.pass == no' 'expect delivered == 0')"
shop shop "$(printf '%s\n' 'tap BuyLavaPass' 'seconds 1' 'tap Accept' 'until lava-event.pass == yes within 10')"

# A pass that the store was asked for before noon and that the player confirms in the store after it has been charged
# for: it is delivered, hero and all, though the ladder has closed.
play pass-asked-before --set time=2027-01-25T11:58:00Z <<SCRIPT
$arrive
$greeted
$ladder
tap Last/Second
until state == FloorIsLavaPassState within 10
seconds 2
tap Buy
seconds 1
clock +3m
seconds 1
tap Accept
until lava-event.pass == yes within 10
expect owned.magma_ferro == yes
expect delivered == 1
SCRIPT

# Home offers the pass to a player of two days who comes home from the shop, in its turn after the pop-ups that come
# first (the digging event, the sign-in, the cascade offer), a minute after each has been closed. Left open past noon,
# it closes by itself and sells nothing; the control buys the pass from it at 11:53.
to_offer="clock +1d
background
foreground
seconds 2
clock +1d
background
foreground
seconds 2
$(for _ in 1 2 3 4 5; do
    printf '%s\n' 'if dialog == none then tap Iap' 'seconds 2' 'if state == ShopState then tap Close' "$greeted" \
        'if dialog == none then seconds 61'
done)
until dialog == BuyOfferLavaPassDialogState within 6
seconds 1"
offer=Home/Home/Screen/Canvas/Dialogs/BuyOfferLavaPassDialogState/Panel
home_offer() {
    play "$1" --set time=2027-01-23T11:50:00Z <<SCRIPT
$arrive
$greeted
$to_offer
$2
if button.$offer/Buy == yes then tap $offer/Buy
seconds 1
$3
if button.Accept == yes then tap Accept
seconds 3
$4
SCRIPT
}
home_offer offer-over 'clock +10m
seconds 2
expect dialog == none' '' 'expect dialog == none
expect lava-event.pass == no
expect owned.magma_ferro == no
expect delivered == 0'
home_offer offer 'expect clock has 2027-01-25T11:5' '' 'expect lava-event.pass == yes
expect owned.magma_ferro == yes
expect delivered == 1'
# Bought from it before noon and confirmed in the store after, the pass is delivered.
home_offer offer-asked-before '' 'clock +10m
seconds 1' 'until lava-event.pass == yes within 10
expect owned.magma_ferro == yes
expect delivered == 1'

# The choice of runner that leads into a run of the event, opened before noon: past it, it reads "Event over", and
# neither Go (with a free run left) nor the video that pays for a run once the three free ones are spent starts a run,
# nor takes a free run. Nor does it still offer the video, or count down to a free run that no run can use.
choice='tap Start
until state == FloorIsLavaCharacterSelectionState within 10
seconds 2'
lava_start() {
    play "$1" --set time=2027-01-25T11:50:00Z "${@:6}" <<SCRIPT
$arrive
$greeted
$ladder
$2
$choice
expect clock has 2027-01-25T11:5
$3
$4
seconds 3
$5
SCRIPT
}
runs_spent="$lava_run
$lava_run
$lava_run
expect lava-event.attempts == 0"
video='if button.WatchVideo == yes then tap WatchVideo
seconds 2
if dialog == RewardWatchVideoDialogState then tap AdCard/Panel/Buttons/Accept'
past_noon='clock +15m
seconds 2
expect texts.shown has "Event over"'
lava_start run-over '' "$past_noon" 'if button.PlayGame == yes then tap PlayGame' 'expect state != RunnerState
expect lava-event.attempts == 3'
lava_start run '' '' 'tap PlayGame' 'expect state == RunnerState
expect lava-event.attempts == 2'
lava_start run-video-over "$runs_spent" "expect texts.shown has \"Next free run in\"
$past_noon
expect button.WatchVideo == no
expect texts.shown lacks \"Run again\"
expect texts.shown lacks \"Next free run in\"
shot run-video-over.png" "$video" 'expect state != RunnerState
expect dialog == none
expect lava-event.attempts == 0'
lava_start run-video "$runs_spent" 'expect button.WatchVideo == yes' "$video" 'until state == RunnerState within 10'
# The ladder's rungs that a run has reached offer their pass prize for a video. That of the rung of 300 tokens, a
# diamond vault, left on the screen past noon, is locked: tapped, it starts no video and pays no vault; the control's
# video pays the vault, which the shop opens at once.
reached="tap Start
until state == FloorIsLavaCharacterSelectionState within 10
seconds 1
tap PlayGame
until state == RunnerState within 10
autoplay 90 tokens
until dialog == SaveMeDialogState within 30
seconds 1
if text.LargeOffer/Buy/Face/Label != none then tap Content/Close
until dialog != SaveMeDialogState within 10
if dialog == InterstitialDialogState then tap AdCard/Panel/Buttons/Accept
until state == FloorIsLavaProgressionState within 30
seconds 3
expect button.WatchVideo == yes"
rung_video() {
    play "$1" --set time=2027-01-25T11:40:00Z <<SCRIPT
$arrive
$greeted
$ladder
$reached
expect clock has 2027-01-25T11:4
$2
tap 414 641
seconds 2
if dialog == RewardWatchVideoDialogState then tap AdCard/Panel/Buttons/Accept
seconds 3
$3
SCRIPT
}
rung_video rung-video-over "clock +20m
seconds 2
expect texts.shown has \"Event over\"
expect button.WatchVideo == no
shot rung-video-over.png" 'expect dialog == none
expect state == FloorIsLavaProgressionState
expect vaults.diamond == 0'
rung_video rung-video '' 'until dialog == VaultOpeningDialogState within 10'

# Where the store sells by subscription there are no videos: a run past the free ones costs 5 diamonds, and the pass
# is sold for dynamite on its own screen. Past noon neither is sold.
subscription='--set store-group=subscriptiona'
lava_start run-diamonds-over "$runs_spent" "$past_noon" 'if button.Get == yes then tap Get' 'expect state != RunnerState
expect currency.diamond == 500' $subscription
lava_start run-diamonds "$runs_spent" 'expect button.Get == yes' 'tap Get' 'until state == RunnerState within 10
expect currency.diamond == 495' $subscription
# The choice of runner sells the pass too, from the card of its hero.
hero='tap Right
seconds 2
expect button.Buy == yes'
lava_start choice-pass-over '' "$hero
$past_noon" 'if button.Buy == yes then tap Buy
seconds 1
if button.Accept == yes then tap Accept' 'expect lava-event.pass == no
expect owned.magma_ferro == no
expect delivered == 0'
lava_start choice-pass '' "$hero" 'tap Buy
seconds 1
tap Accept' 'until lava-event.pass == yes within 10
expect owned.magma_ferro == yes'
pass_for_dynamite() {
    play "$1" --set time=2027-01-25T11:56:00Z $subscription <<SCRIPT
$arrive
$greeted
$ladder
tap Last/Second
until state == FloorIsLavaPassState within 10
seconds 2
$2
if button.Buy == yes then tap Buy
seconds 3
$3
SCRIPT
}
pass_for_dynamite pass-dynamite-over "$over
expect texts.shown has \"Event over\"" 'expect lava-event.pass == no
expect currency.dynamite == 1000'
pass_for_dynamite pass-dynamite '' 'expect lava-event.pass == yes
expect currency.dynamite < 1000'

# The neon rush ends at midnight. Its screen left open across it counts down to "The event is over!" and drops its
# deals: the one that a tap on its Buy had sold for 100 tokens is gone, and nothing is taken. The lucky cards bought
# with its tokens before midnight and picked after it turn no card, take nothing and lead back. Each control taps the
# same a few minutes before.
sed -e 's|{"t": "neon-rush", "sT": "cycle@clock", "eT": "cycle+7d@clock", "dID": 7,|& "tEOC": {"dV": "CUSTOM", "d": [DEALS]},|' \
    -e 's|DEALS|{"n": "g", "pA": 100, "pC": "token", "r": {"t": "CURRENCY", "v": "bar-gold", "a": 500}}, CARDS|' \
    -e 's|CARDS|{"n": "lc", "pA": 600, "pC": "token", "r": {"t": "ADDON", "v": "lucky-cards"}}|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >deals.jsonc
grep -q '"n": "lc"' deals.jsonc
token_deal() {
    play "$1" --set time=2027-01-10T23:56:00Z --set configuration=deals.jsonc <<SCRIPT
$arrive
$greeted
grant token 1000
tap OpenTokenEvent
until state == TokenEventState within 10
seconds 2
expect currency.bar-gold == 100000
$2
$3
seconds 2
$4
SCRIPT
}
deal=DynamicTemplate/Canvas/Slide/Content/Screen/DP_TokenEvent/Layout/List/Content/DoubleColumn/Left/Buy
buy="tap $deal"
token_deal deal-over "$over
expect texts.shown has \"The event is over!\"
shot token-over.png
expect button.$deal == no" "if button.$deal == yes then $buy" 'expect dialog == none
expect currency.token == 1000
expect currency.bar-gold == 100000'
token_deal deal '' "$buy" 'expect dialog == RewardDialogState
expect currency.token == 900'
# Nor does the list, scrolled to its foot, still tell of more tokens, a video for them, or double tokens.
foot='drag 270 800 270 200
seconds 2'
token_deal foot-over "$over" "$foot" 'expect texts.shown lacks "Get more tokens"
expect texts.shown lacks "Double tokens!"
expect button.WatchVideo == no'
token_deal foot '' "$foot" 'expect texts.shown has "Get more tokens"
expect texts.shown has "Double tokens!"'
cards='tap BuyLuckyCards
until state == GachaState within 10
seconds 5'
pick='tap Gacha/Canvas/Content/Table/Card2'
token_deal cards-over "$cards
$over" "$pick" 'expect card == none
expect currency.token == 1000
until state == TokenEventState within 10'
token_deal cards "$cards" "$pick" 'until card != none within 2
expect currency.token == 400'

# The other kinds of deal, each sold by one tap a few minutes before midnight: a diamond vault for 300 tokens, an
# outfit for 200 and 100 tokens for 50 dynamite. Past midnight none of them is sold, and nothing is taken.
kinds='{"n": "dv", "pA": 300, "pC": "token", "r": {"t": "ADDON", "v": "diamond-vault"}}, '`
    `'{"n": "ch", "pA": 200, "pC": "token", "r": {"t": "ADDON", "v": "police_lumi"}}, '`
    `'{"n": "tp", "pA": 50, "pC": "dynamite", "r": {"t": "CURRENCY", "v": "token", "a": 100}}'
sed -e "s|\"tEOC\": {\"dV\": \"CUSTOM\", \"d\": \\[[^]]*\]|\"tEOC\": {\"dV\": \"CUSTOM\", \"d\": [$kinds]|" \
    deals.jsonc >kinds.jsonc
grep -q '"v": "police_lumi"}}, {"n": "tp"' kinds.jsonc
deal_kind() {
    play "$1" --set time=2027-01-10T23:56:00Z --set configuration=kinds.jsonc <<SCRIPT
$arrive
$greeted
grant token 1000
tap OpenTokenEvent
until state == TokenEventState within 10
seconds 2
drag 270 800 270 300
seconds 2
expect button.$3 == yes
$2
if button.$3 == yes then tap $3
seconds 3
$4
SCRIPT
}
for kind in vault:BuyPremiumVault outfit:UnlockCharacter tokens:ConvertCurrency; do
    deal_kind "${kind%:*}-over" "$over" "${kind#*:}" 'expect currency.token == 1000
expect currency.dynamite == 1000
expect owned.police_lumi == no
expect state == TokenEventState'
done
deal_kind vault '' BuyPremiumVault 'expect currency.token == 700
until dialog == VaultOpeningDialogState within 10'
deal_kind outfit '' UnlockCharacter 'expect currency.token == 800
expect owned.police_lumi == yes'
deal_kind tokens '' ConvertCurrency 'expect currency.dynamite == 950
expect currency.token == 1100'

# A deal of the neon rush's that pays a spin of the premium wheel, while that wheel's own event runs on for a week, its
# outfits shown by their own portraits: the wheel opened for it before midnight shows the end past it, with no Spin and
# no countdown of the wheel's own event, and swiped after it goes back to the event's screen unspun and takes no token;
# the control spins it for 100 of them and pays its prize.
icon='"iU": "https://content.brisklane.example/Roulette/'
wheel_event='"rEs": [{"sT": "cycle@clock", "eT": "cycle+14d@clock", "fS": false, "cs": ['`
    `'{"id": "police_lumi", "p": 400, '"$icon"'police_lumi.svg"}, '`
    `'{"id": "police_bodo", "p": 600, '"$icon"'police_bodo.svg"}]}]'
wheel_deal='{"n": "pw", "pA": 100, "pC": "token", "r": {"t": "ADDON", "v": "premium-roulette"}}'
sed -e "s|\"d\": \\[{\"n\": \"g\",|\"d\": [$wheel_deal, {\"n\": \"g\",|" \
    -e "s|^    // Off for as long as they are absent: roulette events (\"rEs\", \"dREs\").|    , $wheel_event|" \
    deals.jsonc >wheel.jsonc
grep -q '"v": "premium-roulette"' wheel.jsonc
grep -q '"rEs": \[{' wheel.jsonc
wheel='tap BuyPremiumRoulette
until state == RouletteState within 10
seconds 3
expect currency.token == 1000'
spin='tap Roulette/Canvas/Content/SpinPremium/Spin
seconds 10'
spin_deal() {
    play "$1" --set time=2027-01-10T23:56:00Z --set configuration=wheel.jsonc "${@:5}" <<SCRIPT
$arrive
$greeted
grant token 1000
tap OpenTokenEvent
until state == TokenEventState within 10
seconds 2
$wheel
$2
${4:-$spin}
$3
SCRIPT
}
spin_deal wheel-over "expect texts.shown has \"Spin!\"
expect sprite.PremiumTitle/Outfit0 == AgentLumi_UI_TEX
expect sprite.PremiumTitle/Outfit1 == DeputyBodo_UI_TEX
$over
expect texts.shown has \"The event is over!\"
expect texts.shown lacks \"Spin!\"
expect texts.shown lacks \"6 days\"
shot wheel-over.png" 'expect state == TokenEventState
expect texts.shown has "The event is over!"
expect currency.token == 1000
expect owned.police_lumi == no
expect owned.police_bodo == no' 'swipe right
seconds 10'
spin_deal wheel '' 'expect state == RouletteState
expect currency.token < 1000
expect owned.police_lumi == yes'

# The cascade offer and the digging event end with the cycle, at midnight on the 31st. The offer's road left open across
# it gives no free deal, and the board digs no tile; the control taps each a minute before.
at_midnight() {
    play "${5%.png}" --set time=2027-01-31T23:57:00Z <<SCRIPT
$arrive
$greeted
grant token 50
$1
$2
shot $5
tap $3
seconds 2
$4
SCRIPT
}
cascade='tap OpenCascadeOffer
until state == CascadeOfferState within 10
seconds 1
expect cascade-offer.claimed == -1'
digging='tap OpenDiggingEvent
until state == DiggingEventState within 10
until digging-event.busy == no within 10
seconds 3
expect text.Counters/Tokens/Amount != none'
# Past it every card wears the road's lock, so that a finger on the free card meets the lock; the board's tiles are
# dimmed and take no touch, a finger on the first digs nothing, and neither the video's button, the hand nor the count
# of digs left is left.
at_midnight "$cascade" "$over
expect button.Free == no
expect button.WatchVideo == no" 'DynamicTemplate/Canvas/Slide/Content/Screen/DP_CascadeOffer/Road/Cell1' 'expect cascade-offer.claimed == -1
expect currency.bar-gold == 100000' cascade-over.png
at_midnight "$cascade" '' Free 'expect cascade-offer.claimed == 0' cascade.png
at_midnight "$digging" "$over
expect button.Grid/Tile0-0/Dirt == no
expect button.WatchVideo == no
expect text.Counters/Tokens/Amount == none" '152 402' 'expect digging-event.broken == 0' digging-over.png
at_midnight "$digging" '' '152 402' 'expect digging-event.broken == 1' digging.png

# Digging's video, offered once the first level is dug, spins the wheel for the event's tokens: past midnight its
# button is gone, and a finger on it starts no video; the control's video leads to the wheel.
dig_first_level="$digging
$(for tile in 0-0 0-1 0-2 0-3 1-0 1-1 1-2; do
    printf '%s\n' "if button.WatchVideo == no then tap Grid/Tile$tile/Dirt" 'until digging-event.busy == no within 10' \
        'seconds 1'
done)
until button.WatchVideo == yes within 10"
at_midnight "$dig_first_level" "$over" '270 927' 'expect dialog == none
expect state != RouletteState
expect button.WatchVideo == no' digging-video-over.png
at_midnight "$dig_first_level" '' WatchVideo 'until dialog == RewardWatchVideoDialogState within 5
tap AdCard/Panel/Buttons/Accept
until state == RouletteState within 10' digging-video.png

# The seven-day sign-in's fortnight ends with the cycle too, where no calendar follows until the next launch: the
# screen opened before midnight leads home past it, with the day's gift and its video untaken; the controls take the
# gift, 800 bars, and then the video, 800 more.
sign_in() {
    play "$1" --set time=2027-01-31T23:56:00Z <<SCRIPT
$arrive
$greeted
tap SignIn
until state == SevenDaysSignInState
seconds 2
expect sign-in == signin-0-b
$2
$3
seconds 3
$4
SCRIPT
}
gift='tap SignIn
until dialog == RewardDialogState within 40
until dialog == none within 8
seconds 1
expect currency.bar-gold == 100800'
sign_in sign-in-over "$over" 'if button.SignIn == yes then tap SignIn' 'expect currency.bar-gold == 100000
expect sign-in.free == none
expect state != SevenDaysSignInState'
sign_in sign-in '' "$gift" 'expect sign-in.free == 1'
sign_in sign-in-video-over "$gift
$over" 'if button.WatchVideo == yes then tap WatchVideo' 'expect dialog != RewardWatchVideoDialogState
expect currency.bar-gold == 100800
expect sign-in.video == none
expect state != SevenDaysSignInState'
sign_in sign-in-video "$gift" 'tap WatchVideo
until dialog == RewardWatchVideoDialogState within 5
tap AdCard/Panel/Buttons/Accept
until dialog == RewardDialogState within 10' 'expect currency.bar-gold == 101600
expect sign-in.video == 1'

# The extraction event ends with the UTC week. Its screen left open across it starts no run on Go: it leads home, where
# the next week's event opens.
extraction() {
    play "$1" --set time=2027-01-10T23:57:00Z <<SCRIPT
$arrive
$greeted
tap OpenExtractionMode
until state == ExtractionModeState within 10
seconds 3
$2
tap PlayGame
seconds 2
$3
SCRIPT
}
extraction extraction-over "$over" 'expect state != ExtractionModeState
expect state != RunnerState
expect extraction.runs == 0'
extraction extraction '' 'expect state == RunnerState
expect extraction.runs == 1'
# Extraction's video lends a runner for a trial run: past the week's end it lends none and starts no run.
extraction_video() {
    play "$1" --set time=2027-01-10T23:56:00Z <<SCRIPT
$arrive
$greeted
tap OpenExtractionMode
until state == ExtractionModeState within 10
seconds 3
$2
if button.WatchVideo == yes then tap WatchVideo
seconds 2
if dialog == RewardWatchVideoDialogState then tap AdCard/Panel/Buttons/Accept
seconds 3
$3
SCRIPT
}
extraction_video extraction-video-over "$over" 'expect state != RunnerState
expect extraction.character == none
expect extraction.runs == 0'
extraction_video extraction-video '' 'expect state == RunnerState
expect extraction.character == police_orrin'
# Nor does its road sell a prize for parts past the end: Get pays nothing and leads home, where the new week starts
# without the old week's parts; the control's Get pays the first prize for 60 parts.
extraction_prize() {
    play "$1" --set time=2027-01-10T23:56:00Z <<SCRIPT
$arrive
$greeted
grant extraction-character-part-0 100
tap OpenExtractionMode
until state == ExtractionModeState within 10
seconds 3
expect button.Get == yes
$2
if button.Get == yes then tap Get
seconds 3
$3
SCRIPT
}
extraction_prize extraction-prize-over "$over" 'expect dialog == none
expect state != ExtractionModeState'
extraction_prize extraction-prize '' 'expect dialog == RewardDialogState
expect currency.extraction-character-part-0 == 40'
# In every language: the wheel says that its event is over in large letters where Spin stood, whole, and no longer in
# its countdown's chip; the choice of runner, swiped to the pass hero once the event is over, shows the hero's own line
# under his name, not that of the runner it was opened on.
for language in "${all_languages[@]}"; do
    sizes=(540x960)
    [[ $language == fr || $language == ru ]] && sizes+=(1080x2400)
    for size in "${sizes[@]}"; do
        spin_deal "wheel-over-$language-$size" "$over
expect text-key.Roulette/Canvas/Content/EventOver == tokenevent.ended
expect text.Roulette/Canvas/Content/PremiumTimer/Label == none
expect button.Roulette/Canvas/Content/SpinPremium/Spin == no
shot wheel-over-$language-$size.png" 'expect currency.token == 1000' 'seconds 1' --language "$language" --size "$size"
    done
    lava_start "choice-hero-over-$language" '' 'clock +15m
seconds 2
tap Right
seconds 2' 'expect text-key.Canvas/Content/Line == lava.escape-run.magma_ferro' "shot choice-hero-over-$language.png
expect owned.magma_ferro == no" --language "$language"
done
together
