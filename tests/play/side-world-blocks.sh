# Every block of each side world's two stages is got through by the autoplayer, in one run down its subway twice.
source "$(dirname "$0")/support/worlds.bash"
tour_worlds side lumi1 bodo1 pip1 ferro1 orrin2 nell1 bodo2 pip2
