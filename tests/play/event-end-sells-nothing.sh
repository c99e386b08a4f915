# Every screen that sells or pays for a timed event, left open across the event's end, shows the end and takes nothing
# when its acts are tapped after it; each case beside its control, the same taps a few minutes before the end.
source "$(dirname "$0")/support/ways.bash"
play() { "$BRISKLANE_BIN/playtest" --data save --profile veteran --set zone=UTC "$@" -; }
ladder='tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 2'

# Floor is lava's escape ends at noon on the 25th. The ladder opened at 11:56 reads "Event over" past noon, without its
# Start, and its pass button opens no pass screen any more; the pass screen itself, opened before noon, turns its Buy
# into "Event over" and asks no store: neither the pass nor its hero is the player's.
rm -rf save
play --set time=2027-01-25T11:56:00Z <<SCRIPT
$arrive
$greeted
expect lava-event == lava-escape
$ladder
clock +5m
seconds 2
expect texts.shown has "Event over"
tap Last/Second
seconds 2
expect state == FloorIsLavaProgressionState
expect button.Start == no
SCRIPT
rm -rf save
play --set time=2027-01-25T11:56:00Z <<SCRIPT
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
rm -rf save
play --set time=2027-01-25T11:56:00Z <<SCRIPT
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
    rm -rf save
    play --set time=2027-01-25T11:56:00Z <<SCRIPT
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
$1
SCRIPT
}
shop "$(printf '%s\n' 'clock +5m' 'seconds 3' 'expect button.BuyLavaPass == no' 'tap 361 170' 'seconds 1' \
    'if button.Accept == yes then tap Accept' 'seconds 3' 'expect lava-event.pass == no' 'expect delivered == 0')"
shop "$(printf '%s\n' 'tap BuyLavaPass' 'seconds 1' 'tap Accept' 'until lava-event.pass == yes within 10')"

# A pass that the store was asked for before noon and that the player confirms in the store after it has been charged
# for: it is delivered, hero and all, though the ladder has closed.
rm -rf save
play --set time=2027-01-25T11:58:00Z <<SCRIPT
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
    rm -rf save
    play --set time=2027-01-10T23:56:00Z --set configuration=deals.jsonc <<SCRIPT
$arrive
$greeted
grant token 1000
tap OpenTokenEvent
until state == TokenEventState within 10
seconds 2
expect currency.bar-gold == 100000
$1
$2
seconds 2
$3
SCRIPT
}
over='clock +5m
seconds 2'
deal=DynamicTemplate/Canvas/Slide/Content/Screen/DP_TokenEvent/Layout/List/Content/DoubleColumn/Left/Buy
buy="tap $deal"
token_deal "$over
expect texts.shown has \"The event is over!\"
shot token-over.png
expect button.$deal == no" "if button.$deal == yes then $buy" 'expect dialog == none
expect currency.token == 1000
expect currency.bar-gold == 100000'
token_deal '' "$buy" 'expect dialog == RewardDialogState
expect currency.token == 900'
# Nor does the list, scrolled to its foot, still tell of more tokens, a video for them, or double tokens.
foot='drag 270 800 270 200
seconds 2'
token_deal "$over" "$foot" 'expect texts.shown lacks "Get more tokens"
expect texts.shown lacks "Double tokens!"
expect button.WatchVideo == no'
token_deal '' "$foot" 'expect texts.shown has "Get more tokens"
expect texts.shown has "Double tokens!"'
cards='tap BuyLuckyCards
until state == GachaState within 10
seconds 5'
pick='tap Gacha/Canvas/Content/Table/Card2'
token_deal "$cards
$over" "$pick" 'expect card == none
expect currency.token == 1000
until state == TokenEventState within 10'
token_deal "$cards" "$pick" 'until card != none within 2
expect currency.token == 400'

# The cascade offer and the digging event end with the cycle, at midnight on the 31st. The offer's road left open across
# it gives no free deal, and the board digs no tile; the control taps each a minute before.
at_midnight() {
    rm -rf save
    play --set time=2027-01-31T23:57:00Z <<SCRIPT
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
seconds 3'
# Past it every card wears the road's lock, so that a finger on the free card meets the lock; the board's tiles are
# dimmed and take no touch, a finger on the first digs nothing, and neither the video's button nor the hand is left.
at_midnight "$cascade" "$over
expect button.Free == no
expect button.WatchVideo == no" 'DynamicTemplate/Canvas/Slide/Content/Screen/DP_CascadeOffer/Road/Cell1' 'expect cascade-offer.claimed == -1
expect currency.bar-gold == 100000' cascade-over.png
at_midnight "$cascade" '' Free 'expect cascade-offer.claimed == 0' cascade.png
at_midnight "$digging" "$over
expect button.Grid/Tile0-0/Dirt == no
expect button.WatchVideo == no" '152 402' 'expect digging-event.broken == 0' digging-over.png
at_midnight "$digging" '' '152 402' 'expect digging-event.broken == 1' digging.png

# The extraction event ends with the UTC week. Its screen left open across it starts no run on Go: it leads home, where
# the next week's event opens.
extraction() {
    rm -rf save
    play --set time=2027-01-10T23:57:00Z <<SCRIPT
$arrive
$greeted
tap OpenExtractionMode
until state == ExtractionModeState within 10
seconds 3
$1
tap PlayGame
seconds 2
$2
SCRIPT
}
extraction "$over" 'expect state != ExtractionModeState
expect state != RunnerState
expect extraction.runs == 0'
extraction '' 'expect state == RunnerState
expect extraction.runs == 1'
