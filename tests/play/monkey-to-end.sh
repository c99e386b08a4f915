# Random play counts only games played to their end. In the Chinese store group the settings erase the save, which
# ends the game: seed 7310 in Chinese, on the fourteenth of January, meets the erase in its first stretch, fresh and
# veteran, and each game goes on in new launches of its save, as a player starts the game again, until one reaches
# the script's end.
SEEDS=7310 FIRST_SEED=7310 STORE_GROUPS=chinageneral LANGUAGES=zh GAME_SECONDS=600 JOBS=2 \
    bash -euo pipefail -O inherit_errexit "$(dirname "$0")/monkey.sh" >monkey.out 2>&1 || { cat monkey.out && exit 1; }
for profile in fresh veteran; do
    if ! grep -Eq "^7310 $profile chinageneral: played to its end in [2-9] launches" monkey.out; then
        cat monkey.out >&2
        echo "The $profile game was not played to its end after the erase" >&2
        exit 1
    fi
done
grep -q '^2 of 2 games passed, each played to its end.$' monkey.out
