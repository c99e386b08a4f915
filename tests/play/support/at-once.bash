# `at_once PLAY RUN...` plays PLAY once for each RUN ("SIZE [OPTION...]"), all at the same time and each into a log of
# its own, and fails if any of them does, showing every log.
at_once() {
    local play=$1 pids=() run status=0
    shift
    for run; do
        # shellcheck disable=SC2086
        "$play" $run >"$play-${run// /}.log" 2>&1 &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || status=1; done
    ((status == 0)) || cat "$play"-*.log >&2
    return $status
}
