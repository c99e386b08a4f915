# What the playtests of the modes share to show that a mode pays once: a launch on the save folder `save` whose
# printed lines are kept, the keys that a mode may pay into (a test adds its own to `watched`), and the checks that
# they stay as they were paid across a claim made again, a trip to the background and a relaunch.
source "$(dirname "${BASH_SOURCE[0]}")/ways.bash"
rm -rf save
watched=(currency.bar-gold currency.diamond currency.dynamite currency.magnet currency.helmet currency.plane
    currency.doubler currency.vault currency.obstacle-arena-ticket vaults.diamond owns.characters)
# Home again, with what greets the player there closed as they would close it.
back_home="until state == HomeState within 20
$greeted
until state == HomeState"
# A launch of the script on standard input with these options, whose printed lines also go to FILE.
launch() {
    local out=$1
    shift
    "$BRISKLANE_BIN/playtest" --data save "$@" - | tee "$out"
}
# What a launch printed for KEY: its last value, or its Nth with a third argument.
printed() {
    local values
    values=$(grep "^$2=" "$1" | cut -d= -f2-)
    [ -n "$values" ] || { echo "$1 printed no $2" >&2; return 1; }
    sed -n "${3:-\$}p" <<<"$values"
}
print_watched() {
    for key in "${watched[@]}"; do echo "print $key"; done
}
# `expect` lines that find every watched key as FILE printed it last.
as_printed() {
    for key in "${watched[@]}"; do echo "expect $key == \"$(printed "$1" "$key")\""; done
}
# Fails unless KEY went from its first printed value in FILE to its last by exactly AMOUNT.
paid() {
    local before after
    before=$(printed "$1" "$2" 1)
    after=$(printed "$1" "$2")
    [ "$((after - before))" -eq "$3" ] || { echo "$2 went from $before to $after, not by $3" >&2; return 1; }
}
# Fails unless every watched key but those named ended as it began in FILE.
only_paid() {
    local file=$1 key
    shift
    for key in "${watched[@]}"; do
        [[ " $* " == *" $key "* ]] && continue
        [ "$(printed "$file" "$key" 1)" == "$(printed "$file" "$key")" ] ||
            { echo "$key moved from $(printed "$file" "$key" 1) to $(printed "$file" "$key")" >&2; return 1; }
    done
}
# After what FILE printed last, the watched keys stay so in the background and across a relaunch with these options,
# where home's greetings are closed as a player closes them and the script on standard input runs (a second claim, say);
# and they stay so after it.
kept() {
    local file=$1
    shift
    {
        printf '%s\n' "$arrive" "$greeted"
        as_printed "$file"
        printf '%s\n' background "seconds 5" foreground "seconds 2"
        as_printed "$file"
        cat
        echo "seconds 2"
        as_printed "$file"
    } | "$BRISKLANE_BIN/playtest" --data save "$@" -
}
