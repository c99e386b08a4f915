# The shapes and languages that a screenshot playtest shoots. `screen_runs` prints one run ("SIZE [--language CODE]")
# a line: the narrowest, a tall and the widest shape in English (not with --languages), then Arabic at 540x960 and
# Japanese at 1080x2400. With
# LANGUAGES=all (or a list of codes) it adds every one of those languages at 540x960, and the languages whose texts run
# longest (LONGEST, German, French and Russian unless it names others) at 1200x1500 and 1080x2400 as well. A script
# whose short form takes other runs sets SCREEN_RUNS to them, one a line.
# Every language that a player may choose is the game's own list, read where the game keeps it.
language_codes=$(sed -n '/SupportedLanguageCodes/,/;/p' \
    "$(dirname "${BASH_SOURCE[0]}")/../../../src/services/SupportedLanguages.h" | grep -o '"[a-z-]*"' | tr -d '"')
mapfile -t all_languages <<<"$language_codes"
((${#all_languages[@]} > 1)) || { echo "The game's list of languages was not found." >&2 && exit 1; }

screen_runs() {
    local languages=() longest=() language
    if [[ -z ${LANGUAGES:-} && -n ${SCREEN_RUNS:-} ]]; then
        printf '%s\n' "$SCREEN_RUNS"
        return
    fi
    [[ ${1:-} == --languages ]] || printf '%s\n' 540x960 1080x2400 1200x1500
    if [[ -z ${LANGUAGES:-} ]]; then
        printf '%s\n' "540x960 --language ar" "1080x2400 --language ja"
        return
    fi
    if [[ $LANGUAGES == all ]]; then languages=("${all_languages[@]}"); else read -ra languages <<<"$LANGUAGES"; fi
    read -ra longest <<<"${LONGEST:-de fr ru}"
    for language in "${languages[@]}"; do
        [[ $language == en ]] || echo "540x960 --language $language"
    done
    for language in "${longest[@]}"; do
        printf '%s\n' "1200x1500 --language $language" "1080x2400 --language $language"
    done
}

# `each_run PLAY [--languages]` plays PLAY once for each of `screen_runs`, JOBS (default 4) at a time, each into
# PLAY-RUN.log, and fails if any of them does, showing the logs of those that failed. Each play runs as a job of its
# own, so that a failing command inside it stops it.
each_run() {
    local play=$1 run runs status=0 running=0
    local -A logs=()
    shift
    mapfile -t runs < <(screen_runs "$@")
    finish() {
        local done
        running=$((running - 1))
        wait -n -p done && return 0
        status=1
        cat "${logs[$done]}" >&2
    }
    for run in "${runs[@]}"; do
        while ((running >= ${JOBS:-4})); do finish; done
        # shellcheck disable=SC2086
        "$play" $run >"$play-${run//[ -]/}.log" 2>&1 &
        logs[$!]="$play-${run//[ -]/}.log"
        running=$((running + 1))
    done
    while ((running > 0)); do finish; done
    return $status
}

# `contact_sheets [FOLDER...]` makes contact sheets of each folder's pictures, twelve to a sheet, FOLDER.sheet-N.png,
# to open and look at, when LANGUAGES or SHEETS is set.
contact_sheets() {
    local folder font pictures page
    [[ -n ${LANGUAGES:-}${SHEETS:-} ]] && command -v montage >/dev/null || return 0
    font=$(fc-match sans -f '%{file}')
    for folder; do
        folder=${folder%/}
        [[ -d $folder ]] && compgen -G "$folder/*.png" >/dev/null || continue
        pictures=("$folder"/*.png)
        rm -f "$folder".sheet-*.png
        for ((page = 0; page * 12 < ${#pictures[@]}; page++)); do
            montage "${pictures[@]:page*12:12}" -font "$font" -pointsize 11 -label '%t' -tile 6x2 \
                -geometry 270x480+4+4 -title "$folder" "$folder.sheet-$page.png" ||
                echo "No contact sheet of $folder" >&2
        done
    done
}
