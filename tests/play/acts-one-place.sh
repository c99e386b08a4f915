# Each act that pays is made in its one place: check_one_place.py names a screen that pays a rung itself, or a sale
# that asks the store past the purchase's way in, and nothing that its own place does or a comment says.
root=$(dirname "$0")/../..
check=$root/tools/scripts/check_one_place.py
# The paths below are cases, not files that this runs.
rm -rf sample
mkdir -p sample/src/{meta/shop,ui/shop,events/token,devmenu/debug/controllers,states/events}
printf 'void PurchaseHelper::ProcessPurchase() { StoreManager->StartBuying(pack); }\n' \
    >sample/src/meta/shop/PurchaseHelper.cpp
printf '// Not StoreManager->StartBuying(pack): the helper asks.\nvoid Row::Buy() {\n    %s\n}\n' \
    'StoreManager->StartBuying(pack);' >sample/src/ui/shop/Row.cpp
printf 'void TokenEventManager::ClaimRung() { SetCurrentRungIndex(1); }\n' \
    >sample/src/events/token/TokenEventManager.Progression.cpp
printf 'void SetCurrentRungIndex(int index);\n' >sample/src/events/token/TokenEventManager.h
printf 'void Slider() { TokenEventManager.SetCurrentRungIndex(2); }\n' \
    >sample/src/devmenu/debug/controllers/TokenEventDebugController.cpp
printf 'void FinishTutorialRung() { CurrencyManager->GotFreeCurrencyWithoutAnalytics("token", 10); }\n' \
    >sample/src/states/events/TokenEventState.Rungs.cpp
printf 'void PayRung() {\n    const auto paid = Reward();\n    CurrencyManager->GotFreeCurrency(paid.Id, 5);\n}\n' \
    >sample/src/states/events/TokenEventState.Climb.cpp
printf 'void Climb() { TokenEventManager->SetCurrentRungIndex(3); }\n' >sample/src/states/events/TokenEventState.cpp

if python3 "$check" "$PWD/sample" 2>found.txt; then
    echo "A screen that pays a rung itself passes check_one_place.py" >&2 && exit 1
fi
[[ $(cut -d: -f1,2 found.txt | tr '\n' ' ') == \
    "src/ui/shop/Row.cpp:3 src/states/events/TokenEventState.cpp:1 src/states/events/TokenEventState.Climb.cpp:3 " ]] ||
    { echo "check_one_place.py names more or less than the acts made past their places:" >&2 && cat found.txt >&2 &&
        exit 1; }

# Without the act's own place, the check says that it looks in the wrong place.
rm sample/src/meta/shop/PurchaseHelper.cpp sample/src/ui/shop/Row.cpp sample/src/states/events/TokenEventState.cpp \
    sample/src/states/events/TokenEventState.Climb.cpp
if python3 "$check" "$PWD/sample" 2>found.txt ||
    ! grep -q "PurchaseHelper.cpp, the one place of a purchase asks the store, is missing" found.txt; then
    echo "check_one_place.py passes a tree without the purchase's one place:" >&2 && cat found.txt >&2 && exit 1
fi
python3 "$check" "$root" ||
    { echo "The game's own sources fail check_one_place.py" >&2 && exit 1; }
