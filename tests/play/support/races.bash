# What the race playtests share: `$to_nickname_box`, the taps that take a veteran from home into the race yard until
# the box that asks for the player's name (`$nickname_box`) is open; `$to_race`, those on through the box, naming the
# player Zed, to the press that starts a race; and, against the local backend, the player's id and rankings to serve.
nickname_box=Home/Home/Screen/Canvas/Dialogs/ChooseNicknameDialogState/Panel
to_nickname_box='until state == HomeState
seconds 2
tap OpenMultiplayerYard
seconds 3
tap PlayGame
until dialog == ChooseNicknameDialogState within 3'
to_race="$to_nickname_box
tap $nickname_box/Name
type Zed
key enter
tap $nickname_box/Done
until dialog == none within 3
tap PlayGame"

# From home to the race yard's rankings, once they have come.
open_rankings='until state == HomeState
seconds 2
tap OpenMultiplayerYard
seconds 3
tap LeaderBoardMenu
until state == RankingsState within 5
until rankings.loading == no within 3000'
# `first_look PROGRAM...`: the player takes the name Zed in the race lobby, and the first look at the rankings, played by
# PROGRAM, tells the local backend at $server who asks; sets `uid` to the player's id.
first_look() {
    "$@" <<SCRIPT
$to_race
until state == RaceConsumableSelectionState within 5
tap Close
until state == HomeState within 10
$(echo "$open_rankings" | tail -n +4)
SCRIPT
    uid=$(requested_uid)
}

# Against the local backend at $server: the player's id, as the game named it in its first request.
requested_uid() {
    python3 -c 'import re, sys, urllib.request as r
text = r.build_opener(r.ProxyHandler({})).open(sys.argv[1]).read().decode()
print(re.search(r"[?&]uid=([^&\s]+)", text).group(1))' "$server/control/requests"
}

# The rankings' rows for the player UID and twenty others, six of them of the backend's own country, as the player is
# too: the player is third this week with 700 points and eighteenth of all time with 1,000.
twenty_players() {
    local uid=$1
    python3 -c 'import json, sys
countries = ["GB", "DE", "FR", "JP", "GB", "BR", "US", "GB", "IT", "SE"] * 2
names = ["Mira_K", "Tomasz88", "Lulu", "kenji.run", "NoraJ", "Rafa_BR", "sunnyside", "Ayla", "Giulio", "Linnea",
         "Bongani", "Ines", "Omar.Z", "Priya", "Hana", "Wen", "Zofia", "Oskar", "Dara", "Tui"]
print(json.dumps([{"id": f"p{i}", "n": names[i], "cc": countries[i], "ps": 3000 - 120 * i, "wps": 40 * ((i * 7) % 20)}
                  for i in range(20)] + [{"id": sys.argv[1], "n": "Zed", "cc": "GB", "ps": 1000, "wps": 700}]))' "$uid"
}
