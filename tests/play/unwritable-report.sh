# A playtest that fails where its report cannot be written, as on a full disk, still ends with status 1, the status of
# a failure, and not by a signal of its own.
status=0
"$BRISKLANE_BIN/playtest" - 2>/dev/full <<'SCRIPT' || status=$?
until state == HomeState
expect state == Nowhere
SCRIPT
echo "A failure reported to a full disk ended with status $status."
((status == 1))
