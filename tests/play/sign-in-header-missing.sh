# The seven-day calendar whose header or background picture does not come: its server answers 404, sends a web page in
# its place or a picture that does not decode, or sends its headers and then nothing. The calendar waited for it for as long as the game ran, with no word, and home
# never offered it: once the download has come to nothing (the stalled one after the 30 seconds that a picture is given)
# home offers the calendar, its screen goes on without the header, the failure is told in the log, and the first day's
# gift pays what its card shows. Each case is a launch of its own, side by side.
source "$(dirname "$0")/support/side-by-side.bash"
rm -rf www pictures server.log ./*.jsonc ./*.out ./save-* ./*.png
mkdir www
python3 "$(dirname "$0")/support/hostile-pictures.py" pictures
cp pictures/good.png www/background.png
cp pictures/good.png www/header.png
cp pictures/page.html www/page.png
cp pictures/broken.png www/broken.png
python3 -u "$(dirname "$0")/support/trickle-server.py" www >server.log 2>&1 &
pictures=$!
trap 'kill $pictures' EXIT
until port=$(grep -o 'port [0-9]*' server.log 2>/dev/null | grep -o '[0-9]*'); do sleep 0.1; done
server="http://127.0.0.1:$port"

# usage: calendar NAME HEADER [BACKGROUND]: the game's configuration whose calendar's header (and background) is HEADER
# (BACKGROUND) on the server, without the other events, whose pop-ups would take the calendar's turn.
calendar() {
    sed -e "s|https://content.brisklane.example/SignIn/Background.svg|$server/${3:-background.png}|" \
        -e "s|https://content.brisklane.example/SignIn/Header.svg|$server/$2|" \
        -e 's|"tLOEs": \[|"tLOEsOff": [|' -e 's|"lOFILEs": \[|"lOFILEsOff": [|' \
        -e 's|"cOs": \[|"cOsOff": [|' -e 's|"eM": \[|"eMOff": [|' \
        "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >"$1.jsonc"
    grep -q "$server/$2" "$1.jsonc"
}

# usage: visit NAME PICTURE SHOWN: a veteran's launch that waits for the calendar to be offered at home, opens it, finds
# its header SHOWN (yes or none) and takes the first day's free gift; PICTURE's failure is told.
visit() {
    "$BRISKLANE_BIN/playtest" --profile veteran --data "save-$1" --set "configuration=$1.jsonc" - >"$1.out" 2>&1 <<SCRIPT ||
until state == HomeState within 30
seconds 2
if dialog == MissionDialogState then tap Confirm
until dialog == none within 8
until button.SignIn == yes within 45
if state == SevenDaysSignInState then tap Close
until state == HomeState within 10
seconds 1
tap SignIn
until state == SevenDaysSignInState within 10
seconds 2
expect shown.Header/Picture == $3
shot $1.png
print text.Calendar/Day1/Amount/Label
expect currency.bar-gold == 100000
tap SignIn
until dialog == RewardDialogState within 5
until dialog == none within 8
expect currency.bar-gold == 100500
expect sign-in.free == 1
SCRIPT
        { cat "$1.out" && echo "$1: the calendar was not offered, or did not pay" && return 1; }
    [ "$(grep -c "The picture $server/$2 .*\(did not arrive\|is refused\)" "$1.out")" = 1 ] ||
        { cat "$1.out" && echo "$1: the failure of $2 was not told once" && return 1; }
}

calendar missing missing.png
calendar page page.png
calendar stalled stall/header.png
calendar broken broken.png
calendar backless header.png missing-background.png
alongside missing visit missing missing.png none </dev/null
alongside page visit page page.png none </dev/null
alongside stalled visit stalled stall/header.png none </dev/null
alongside broken visit broken broken.png none </dev/null
alongside backless visit backless missing-background.png yes </dev/null
together
