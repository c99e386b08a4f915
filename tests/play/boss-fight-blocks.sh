# Every block of the canyon is got through on foot, or in the air for the plane's and the road's under it, in fights
# that are won. A veteran meets the rig's hard blocks and the plane's; the rig takes off after a block or two, and the
# runner is lifted over the rest, so boss-fight.play tours the first two of them with all the others, and this the
# later ones, each in a fight of its own. A player whom the game ranks as unskilled meets the easy ones.
fight() {
    "$BRISKLANE_BIN/playtest" --profile "$1" - <<SCRIPT
until state == HomeState
rare-world boss
tap PlayGame
until run.distance > 5
tour bossfightworld $2
$(for block in $3; do echo "expect toured.$block == yes"; done)
invulnerable
until track.block == Orrin1_ToBossFight within 90
rare-world off
until boss.stage == truck within 20
vulnerable
autoplay 40 until boss.stage == plane
autoplay 40 until boss.won == yes
autoplay 20 until boss.landing == no
autoplay 30 until world == orrin1
autoplay 10 until track.untried == 0
expect track.untried == 0
SCRIPT
}

fight veteran Barrage "Boss_Barrage Boss_SkyBarrage"
fight veteran Crossfire Boss_Crossfire
fight unskilled "" "Boss_EasyWarmup Boss_EasySteps Boss_SkyEasy Boss_Flyover Boss_Landing Boss_Exit"
