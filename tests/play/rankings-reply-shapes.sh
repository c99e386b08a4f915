# The rankings screen and the weekly race's claim as a server sends them in shapes that no list of its own would hold:
# this week's ranking lists a null, a player twice, a text, a row of negative points, one at place 0 and one past a
# billion, beside the player's own and one at a billion with the most points that a number holds; the all-time ranking
# is empty. The screen lists the four rows that can be shown, each label whole, pins the player's, and shows the
# message for the empty ranking. The claims hold one without its race, a null and a number before the week's own,
# whose prizes hold one in a currency that the game lacks, a null and one of nothing beside 50 diamonds, and the week's
# claim again: the race yard pays the 50 diamonds once, and a second launch that meets the same reply pays nothing
# more. Every entry passed over is told of.
source "$(dirname "$0")/support/races.bash"
source "$(dirname "$0")/support/backend.bash"
rm -rf player server.log
start_backend BRISKLANE_RANKINGS_SECRET=shapes-key
rankings() {
    "$BRISKLANE_BIN/playtest" --data player --set "server=$server" --set signing.rankings=shapes-key "$@" -
}

first_look rankings --profile veteran

claim='{"tId": "shapes-week", "t": 1, "tCP": 5, "pRs": [{"v": "gems", "a": 5}, null, {"v": "diamond", "a": 0},
    {"v": "diamond", "a": 50}]}'
post rankings-reply "{\"rM\": {\"ALL_TIME\": {\"gP\": 50, \"g\": []},
    \"WEEKLY\": {\"gP\": 14.3, \"g\": [{\"id\": \"p1\", \"n\": \"Mira_K\", \"cc\": \"GB\", \"ps\": 900, \"p\": 1}, null,
        {\"id\": \"p1\", \"n\": \"Mira_K\", \"cc\": \"GB\", \"ps\": 900, \"p\": 1}, \"Tomasz88\",
        {\"id\": \"p2\", \"n\": \"Lulu\", \"cc\": \"FR\", \"ps\": -5, \"p\": 2},
        {\"id\": \"p3\", \"n\": \"NoraJ\", \"cc\": \"DE\", \"ps\": 800, \"p\": 0},
        {\"id\": \"p6\", \"n\": \"Linnea\", \"cc\": \"SE\", \"ps\": 3, \"p\": 9223372036854775807},
        {\"id\": \"$uid\", \"n\": \"Zed\", \"cc\": \"GB\", \"ps\": 700, \"p\": 3},
        {\"id\": \"p4\", \"n\": \"Ayla\", \"cc\": \"SE\", \"ps\": 9223372036854775807, \"p\": 1000000000},
        {\"id\": \"p5\", \"n\": \"Giulio\", \"cc\": \"IT\", \"ps\": 0, \"p\": 5}]}},
    \"rRs\": [{\"t\": 1, \"pRs\": [{\"v\": \"diamond\", \"a\": 900}]}, null, 7, $claim, $claim]}"

row=Rankings/Canvas/Content/Player
rankings <<SCRIPT
$open_rankings
expect rankings.error == no
expect rankings.filter == Weekly
expect rankings.rows == 4
expect shown.$row == yes
expect text.$row/Name == Zed
expect text.$row/Points/Label == 700
expect texts.shown has "Mira_K"
expect texts.shown has "Giulio"
expect texts.shown has "Ayla | 1B"
expect reports.WEEKLY == 6
expect reports.rRs == 9
seconds 1
shot weekly.png
tap Global
expect rankings.error == yes
expect rankings.rows == 0
seconds 1
shot global-empty.png
# Back on the race yard, the claim's prize is paid.
tap Close
until state == HomeState within 5
until dialog == WeeklyRacingRewardDialogState within 30
seconds 2
shot claim.png
expect currency.diamond == 550
tap Confirm
until dialog == none within 5
until weekly.state == 0 within 3000
expect currency.diamond == 550
SCRIPT
# The same reply again, as a server that has not yet taken the confirmation sends it: nothing more is paid.
rankings <<SCRIPT
$open_rankings
expect rankings.rows == 4
tap Close
until state == HomeState within 5
seconds 5
expect dialog == none
expect weekly.state == 0
expect currency.diamond == 550
SCRIPT
