# Every file of src/ chooses the tests that ./test runs after a change to it: its folder's, or the nearest folder's
# above it, and for a screen or a dialog the playtests that open it, or those that open its folder's classes. A source
# that chooses nothing is named, and nothing else is.
root=$(dirname "$0")/../..
source "$root/tests/play/support/listed-tests.bash"
choose=$root/tools/scripts/tests-of-sources
listed_tests --show-only=json-v1 >tests.json
python3 "$choose" --every <tests.json

# A screen's source runs a few playtests, and each of them opens it.
chosen=$(python3 "$choose" states/home/HomeState.Actions <tests.json)
mapfile -t tests < <(grep -o 'play/[^|)]*' <<<"${chosen%%$'\t'*}")
((${#tests[@]} >= 1 && ${#tests[@]} <= 3)) || { echo "The home screen's source chooses \"$chosen\"" >&2 && exit 1; }
for test in "${tests[@]}"; do
    grep -qw HomeState "$root/tests/$test".* ||
        { echo "$test, chosen for the home screen, never opens it" >&2 && exit 1; }
done

rm -rf sample
mkdir -p sample/src/{engine/io,screens/shop,lonely} sample/tests/play
touch sample/src/engine/io/Files.{h,cpp} sample/src/screens/shop/{ShopState.cpp,ShopState.Vault.cpp,Shelf.h} \
    sample/src/screens/Quiet.cpp sample/src/lonely/Orphan.cpp
printf 'until state == ShopState\n' >sample/tests/play/shop-opens.play
printf 'until state == ShopState\n' >sample/tests/play/another-shop.sh
printf 'until state == HomeState\n' >sample/tests/play/home.play
tests='{"tests": [{"name": "unit/engine/io"}, {"name": "play/shop-opens"}, {"name": "play/another-shop"},
    {"name": "play/home"}, {"name": "content"}]}'
while IFS='|' read -r source expected; do
    chosen=$(python3 "$choose" "$source" "$PWD/sample" <<<"$tests")
    [[ ${chosen%%$'\t'*} == "$expected" ]] || { echo "$source chooses \"$chosen\", not \"$expected\"" >&2 && exit 1; }
done <<'CASES'
engine/io/Files|(^|/)(engine/io)
engine|(^|/)(engine)
screens/shop/ShopState.Vault|^(play/shop-opens|play/another-shop)$
screens/shop/Shelf|^(play/shop-opens|play/another-shop)$
screens/Quiet|^(play/shop-opens|play/another-shop)$
screens|^(play/shop-opens|play/another-shop)$
CASES
if python3 "$choose" --every "$PWD/sample" <<<"$tests" 2>found.txt; then
    echo "A source that chooses no test passes the sweep." >&2
    exit 1
fi
[[ $(cat found.txt) == "src/lonely/Orphan.cpp: chooses no test"* && $(wc -l <found.txt) -eq 1 ]] ||
    { echo "The sweep names more or less than the source that chooses nothing:" >&2 && cat found.txt >&2 && exit 1; }
