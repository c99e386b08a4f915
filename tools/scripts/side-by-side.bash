# What tools/scripts/measure --against does: source it from the project's root, with run_script and arena_script set.

# side_by_side COMMIT: builds the release of COMMIT (its full name) from its own files, then launches its run and arena
# and the working tree's in turn, the order reversed every round, and prints the table of both.
side_by_side() {
    local commit=$1 tree
    # The commit's files alone, with no history, and its build kept beside them for the next measure against it.
    tree=$PWD/build/against/$commit
    if [[ ! -f $tree/.extracted ]]; then
        rm -rf "$tree" && mkdir -p "$tree"
        git archive "$commit" | tar -x -C "$tree"
        touch "$tree/.extracted"
    fi
    (cd "$tree" && source tools/scripts/build.sh && build release playtest >/dev/null)

    [[ $cores ]] || cores=$(python3 -c 'import os; print(",".join(map(str, sorted(os.sched_getaffinity(0))[-4:])))')
    local changed=
    [[ -z $(git status --porcelain --untracked-files=no) ]] || changed=" with its changes"
    declare -gA label=([against]=$(git rev-parse --short "$commit")
        [tree]="the working tree at $(git rev-parse --short HEAD)$changed")
    declare -gA checkout=([against]=$tree [tree]=$PWD)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    unset MESA_SHADER_CACHE_DISABLE

    local side scene round stats order
    # Each side's returning player, and the caches that its run and arena fill, warm before the first round.
    for side in against tree; do
        mkdir -p "$work/$side/driver"
        launch "$side" "$work/$side/save" --profile veteran <<<'until state == HomeState' >/dev/null
        for scene in run arena; do
            echo "measure: warming the $scene of ${label[$side]}" >&2
            fresh_save "$side"
            scene_script "$scene" | launch "$side" "$work/$side/launch" >/dev/null
            cp -a "$work/$side/launch/cache/." "$work/$side/save/cache"
        done
    done

    for ((round = 1; round <= rounds; ++round)); do
        order=(against tree)
        ((round % 2)) || order=(tree against)
        for scene in run arena; do
            for side in "${order[@]}"; do
                echo "measure: round $round of $rounds, the $scene of ${label[$side]}" >&2
                fresh_save "$side"
                stats=$(scene_script "$scene" | launch "$side" "$work/$side/launch" | tail -1)
                echo "$side $scene $stats" >>"$work/results"
            done
        done
    done
    side_by_side_table "${label[against]}" "${label[tree]}" "$cores" "$rounds" "$work/results"
}

scene_script() {
    case $1 in
    run) echo "$run_script" ;;
    arena) echo "$arena_script" ;;
    esac
}

# Every launch starts from the same save, which only its caches of generated code differ from as the rounds go.
fresh_save() {
    rm -rf "$work/$1/launch"
    cp -a "$work/$1/save" "$work/$1/launch"
}

# launch SIDE DATA [OPTION...]: the side's playtest, on the measure's cores, reading its script from the input.
launch() {
    local side=$1 data=$2
    shift 2
    (cd "${checkout[$side]}" && MESA_SHADER_CACHE_DIR=$work/$side/driver LP_NUM_THREADS=1 \
        taskset -c "$cores" build/release/bin/playtest --data "$data" --render --size 540x960 "$@" -)
}

side_by_side_table() {
    python3 - "$@" <<'PYTHON'
import json, statistics, sys

against, tree, cores, rounds, results = sys.argv[1:]
launches = {}
for line in open(results):
    side, scene, stats = line.split(" ", 2)
    launches.setdefault((side, scene), []).append(json.loads(stats))
names = {"against": against, "tree": tree}

def values(side, scene, key):
    return [each[key] for each in launches[(side, scene)]]

def table(title, columns):
    print(f"\n{title}\n")
    print("| | " + " | ".join(name for name, *_ in columns) + " |")
    print("|---" * (len(columns) + 1) + "|")
    for side in ("against", "tree"):
        cells = []
        for _, scene, key, digits, unit in columns:
            low, high = min(values(side, scene, key)), max(values(side, scene, key))
            cells.append(f"{low:.{digits}f}-{high:.{digits}f}{unit}")
        print(f"| {names[side]} | " + " | ".join(cells) + " |")
    # Launches of one round ran next to each other, so their ratio carries less of the machine's noise.
    ratios, verdicts = [], []
    for _, scene, key, *_ in columns:
        old, new = values("against", scene, key), values("tree", scene, key)
        each = [b / a if a else float("nan") for a, b in zip(old, new)]
        whole = statistics.median(new) / statistics.median(old) if statistics.median(old) else float("nan")
        ratios.append(f"{whole:.3f} ({min(each):.3f}-{max(each):.3f})")
        verdicts.append("worse" if min(new) > max(old) else "better" if max(new) < min(old) else "within the noise")
    print("| ratio of the medians (each round's) | " + " | ".join(ratios) + " |")
    if int(rounds) > 1:
        print("| beyond the rounds' spread | " + " | ".join(verdicts) + " |")

print(f"{tree} beside {against}: {rounds} rounds of launches that alternate, on cores {cores}; release, veteran, "
      "one software-rendering thread at 540x960")
table("Wall-clock time", [
    ("run median", "run", "sim_ms_median", 3, " ms"), ("run p99", "run", "sim_ms_p99", 3, " ms"),
    ("arena median", "arena", "sim_ms_median", 3, " ms"), ("arena p99", "arena", "sim_ms_p99", 3, " ms"),
    ("frame median", "run", "frame_ms_median", 2, " ms")])
table("Processor time of the main thread (the frame: of all threads)", [
    ("run median", "run", "sim_cpu_ms_median", 3, " ms"), ("run p99", "run", "sim_cpu_ms_p99", 3, " ms"),
    ("arena median", "arena", "sim_cpu_ms_median", 3, " ms"), ("arena p99", "arena", "sim_cpu_ms_p99", 3, " ms"),
    ("frame median", "run", "frame_cpu_ms_median", 2, " ms")])
table("Allocations and memory", [
    ("run: frames that allocate", "run", "allocating_share", 3, ""),
    ("arena: frames that allocate", "arena", "allocating_share", 3, ""),
    ("run: peak memory", "run", "rss_peak_mb", 0, " MB"), ("arena: peak memory", "arena", "rss_peak_mb", 0, " MB")])
print("\nThe simulation's goal, a median within 0.5 ms and a p99 within 1 ms in a run and in the arena:")
for side in ("against", "tree"):
    for clock, suffix in (("wall-clock", "ms"), ("processor", "cpu_ms")):
        reached = sum(
            all(run[f"sim_{suffix}_median"] <= 0.5 and run[f"sim_{suffix}_p99"] <= 1 for run in (each_run, each_arena))
            for each_run, each_arena in zip(launches[(side, "run")], launches[(side, "arena")]))
        print(f"- {names[side]}, {clock} time: reached in {reached} of {rounds} rounds")
PYTHON
}
