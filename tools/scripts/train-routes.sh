#!/bin/bash
# tools/scripts/train-routes.sh [BLOCK...]: trains the route policies of the arena's blocks, all of them or those
# named (Arena_TurningBars), from empty, on a release build: one game for each block, all at once. Each writes
# content/Policies/BLOCK.policy once it is fully covered and prints its figures; build/routes/BLOCK.log
# holds its training log, build/routes/BLOCK.policy the policy as far as it got.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/scripts/build.sh
build release playtest >/dev/null

blocks=("$@")
if ((${#blocks[@]} == 0)); then
    mapfile -t blocks < <(sed -n 's/^\([A-Z][A-Za-z]*\):.*$/Arena_\1/p' content/Blocks/Arena.yaml)
fi
mkdir -p build/routes
# Without the live events, whose pop-ups would meet the runs between them.
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|' -e 's|"cOs": \[|"cOsOff": [|' \
    -e 's|"tLOEs": \[|"tLOEsOff": [|' content/Configuration/Bundled.jsonc >build/routes/configuration.jsonc
status=0
for block in "${blocks[@]}"; do
    printf 'until state == HomeState within 60\ntrain-route %s log build/routes/%s.log\n' "$block" "$block" |
        build/release/bin/playtest --set configuration=build/routes/configuration.jsonc - >"build/routes/$block.out" 2>&1 &
done
for job in $(jobs -p); do wait "$job" || status=1; done
for block in "${blocks[@]}"; do grep -h -A1 "^$block \|^FAILED" "build/routes/$block.out" || true; done
exit $status
