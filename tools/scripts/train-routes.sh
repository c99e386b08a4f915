#!/bin/bash
# tools/scripts/train-routes.sh [NAME...]: trains the route policies of the arenas' blocks from empty on a release
# build, one for each block at each speed that a stage runs it at: all of them, or those named, either whole
# (Arena_TurningBars, at all its speeds) or at one speed (Arena_TurningBars_13). One game for each, three at a time
# (ROUTE_JOBS=N for more or fewer). Each writes content/Policies/BLOCK_SPEED.policy once it is fully covered and
# prints its figures; build/routes/BLOCK_SPEED.log holds its training log, build/routes/BLOCK_SPEED.policy the
# policy as far as it got.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/scripts/build.sh
build release playtest >/dev/null

mkdir -p build/routes
# Without the live events, whose pop-ups would meet the runs between them.
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|' -e 's|"cOs": \[|"cOsOff": [|' \
    -e 's|"tLOEs": \[|"tLOEsOff": [|' -e 's|"eM": \[|"eMOff": [|' \
    content/Configuration/Bundled.jsonc >build/routes/configuration.jsonc
playtest=(build/release/bin/playtest --set configuration=build/routes/configuration.jsonc -)

# Every arena block and speed, as BLOCK_SPEED.
mapfile -t all < <(printf 'until state == HomeState within 60\nlist-blocks\n' | "${playtest[@]}" 2>/dev/null |
    awk '$1 ~ /^arena/ && $2 == "stage" { print $4 "_" $3 }' | sort -u)
wanted=()
for policy in "${all[@]}"; do
    if (($# == 0)); then
        wanted+=("$policy")
        continue
    fi
    for name in "$@"; do
        [[ $policy == "$name" || ${policy%_*} == "$name" ]] && wanted+=("$policy") && break
    done
done
((${#wanted[@]})) || { echo "No arena block is named $*" >&2; exit 1; }

train() {
    local policy=$1
    printf 'until state == HomeState within 60\ntrain-route %s %s log build/routes/%s.log\n' "${policy%_*}" \
        "${policy##*_}" "$policy" | "${playtest[@]}" >"build/routes/$policy.out" 2>&1
}
for policy in "${wanted[@]}"; do
    while (($(jobs -rp | wc -l) >= ${ROUTE_JOBS:-3})); do wait -n || true; done
    train "$policy" &
done
wait
status=0
for policy in "${wanted[@]}"; do
    if ! grep -h "^${policy%_*} speed=${policy##*_} .*coverage=yes" "build/routes/$policy.out"; then
        status=1
        echo "$policy: $(grep -h -A1 '^FAILED' "build/routes/$policy.out" | tail -1)"
    fi
done
exit $status
