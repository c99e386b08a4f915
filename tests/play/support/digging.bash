# What the digging event's playtests share: the boards of pirate treasures, columns by rows from the first level to
# the last, and `dig N`, which prints the commands that dig out what is left of level N.
digging_sizes=(4x4 5x5 5x5 5x6 5x6 6x6 6x6 6x7 6x7 7x7 6x7 6x8 7x7 7x8 7x8 7x8 6x9 7x8 7x9 7x9 7x9 7x9 7x9 7x9 7x9)

# Tile by tile in reading order, once more for each pebble on it (up to three), for as long as level N is the one
# shown; each tap waits for the board to take taps again after a bomb, a find or a level change.
dig() {
    local level=$1 size=${digging_sizes[$1 - 1]} row column try
    for ((row = 0; row < ${size#*x}; row++)); do
        for ((column = 0; column < ${size%x*}; column++)); do
            for try in 1 2 3 4; do
                echo "until digging-event.busy == no within 40"
                echo "if digging-event.level == $level then if digging-event.tile.$row-$column > 0 then tap Grid/Tile$row-$column/Dirt"
            done
        done
    done
}

# The shop opens the vault that a chest paid, and leads back to the board.
digging_vault='until state == ShopState within 20
until dialog == VaultOpeningDialogState within 30
seconds 3
if dialog == VaultOpeningDialogState then tap Confirm
seconds 2
if dialog == VaultOpeningDialogState then tap Confirm
seconds 2
if dialog == VaultOpeningDialogState then tap Confirm
seconds 2
if dialog == VaultOpeningDialogState then tap Confirm
seconds 2
if dialog == VaultOpeningDialogState then tap Confirm
until state == DiggingEventState within 20'

# The lucky cards that a chest paid: one is picked, and the table leads back to the board.
digging_cards='until state == GachaState within 20
seconds 5
tap Gacha/Canvas/Content/Table/Card2
until dialog == RewardDialogState within 15
until state == DiggingEventState within 15'

# Once level N - 1 has paid and any detour is over, the board shows level N and takes taps.
digging_next() {
    echo "until digging-event.level == $1 within 40"
    echo "until digging-event.busy == no within 40"
}

# Levels FIRST to LAST (or the last of all), through the detours that their chests lead to.
dig_levels() {
    local level
    for ((level = $1; level <= ${2:-25}; level++)); do
        dig $level
        case $level in
            3 | 13 | 18 | 22) echo "$digging_vault" ;;
            6 | 16) echo "$digging_cards" ;;
        esac
        ((level == 25)) || digging_next $((level + 1))
    done
}
