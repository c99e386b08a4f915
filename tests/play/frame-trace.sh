# trace-frames writes one line for each simulated frame from the command on, in order on the monotonic clock, with a
# simulation that takes no longer than the frame that holds it and no less processor time than nothing.
"$BRISKLANE_BIN/playtest" - <<<$'until state == HomeState\ntrace-frames frames.txt\nframes 30' >/dev/null
awk 'NF != 5 || $2 < $1 || $1 < end || ($2 - $1) * 1000 < $3 - 0.001 || $4 < 0 || $5 < 0 { bad = 1; print "line " NR ": " $0 }
     { end = $2 } END { if (NR != 30) print NR " lines for 30 frames"; exit bad || NR != 30 }' frames.txt
