# The snake-off's share button: only on the Chinese store, in Chinese, with sharing switched on, and never in the
# tutorial. It tells the analytics once when it shows; a tap asks the device to share the show's picture, which the
# desktop cannot, and says so in the player's language, its title and button too.
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' \
    -e 's|  "ckv": {|  "ckv": {\n    "social": {"sms": {"eSOSMS": true}},|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >sharing.jsonc
grep -q '"eSOSMS": true' sharing.jsonc
share=DynamicTemplate/Canvas/Slide/Content/Screen/DP_TokenEvent/Layout/List/Content/SnakeOffRow/Picture/Share
play() {
    "$BRISKLANE_BIN/playtest" --data save --set configuration=sharing.jsonc --set store-group=chinageneral "$@" -
}
open='until state == HomeState
tap OpenTokenEvent
until state == TokenEventState
seconds 3'

rm -rf save
play --profile veteran --language zh --set time=2027-07-27T12:00:00Z <<SCRIPT
$open
expect token-event == snake-off
expect shown.$share == none
expect events.sharing.object-show == 0
seconds 4
tap ProgressStage
until dialog == RewardDialogState within 10
tap RewardDialogState/Dimmer
until dialog == none
SCRIPT
# Past the tutorial, in another language the button stays away.
play --language en <<<"$open
expect shown.$share == none
expect events.sharing.object-show == 0"
play --language zh <<SCRIPT
$open
expect shown.$share == yes
expect events.sharing.object-show == 1
tap Share
until shown.Card/Panel/Buttons/Accept == yes within 3
expect text.Card/Panel/Words/Body == 这台电脑不能分享图片。
expect text.Card/Panel/Title == 小贴士
expect texts.shown has 确定
expect events.sharing.object-click == 1
tap Card/Panel/Buttons/Accept
SCRIPT
