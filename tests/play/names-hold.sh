# The names of the two longest paths hold: a token event's source that calls its rung a milestone, or passes it as a
# stage, is named with its file and line, while the saved key and the driver's readout that keep the older name pass;
# a source of the purchase's path that keeps a flag of its own of a purchase in progress is named, and the store that
# holds the purchase under way is not; and a step of the purchase's path that hands on to its base's method of the same
# name is named.
root=$(dirname "$0")/../..
python3 "$root/tools/scripts/check_names.py" "$root"

rm -rf sample
mkdir -p sample/src/events/token sample/src/ui/events/token sample/src/meta/shop/purchasing sample/src/states/home/yard \
    sample/tools/playtest sample/content/Data/TokenEvents sample/src/events/lava
cat >sample/src/events/token/Ladder.cpp <<'CPP'
constexpr const char* CurrentRungKey = "TokenEventProgressionCurrentMilestone";
int Ladder::CurrentMilestoneIndex() { return _rung; }
CPP
cat >sample/src/ui/events/token/Row.h <<'CPP'
    // Climbs to the next milestone.
    virtual void ProgressStageBeforeRewardDialog(int progressionStage);
CPP
cat >sample/tools/playtest/EventValues.cpp <<'CPP'
    if (key == "milestone") return std::to_string(events->CurrentRungIndex());
CPP
printf 'Rungs:\nLastUniqueMilestoneIndex: 6\n' >sample/content/Data/TokenEvents/Carnival.yaml
# Floor is lava's ladder is not the token event's.
echo 'struct FloorIsLavaMilestone {};' >sample/src/events/lava/Ladder.h
cat >sample/src/meta/shop/purchasing/StoreManager.h <<'CPP'
    const StartedPurchase* PurchaseUnderWay() const { return _started ? &*_started : nullptr; }
CPP
echo '    bool _isIapPurchaseInProgress = false;' >sample/src/meta/shop/purchasing/Delivery.h
echo '    if (StoreManager->IsIapPurchaseInProgress() || _ongoingPurchase) return;' >sample/src/states/home/yard/Yard.cpp
cat >sample/src/meta/shop/purchasing/Delivery.cpp <<'CPP'
bool Delivery::RewardPurchase(const std::string& iapId) {
    return PurchasingManager::RewardPurchase(iapId) && PurchasingManager::FindIap(iapId);
}
void Delivery::Init() { Trackable::Init(); }

void Delivery::Deliver() {
    Init();
}
CPP

if python3 "$root/tools/scripts/check_names.py" sample 2>found.txt; then
    echo "The check passes a rung called a milestone." >&2
    exit 1
fi
for said in "src/events/token/Ladder.cpp:2: \"Milestone\"" "src/ui/events/token/Row.h:1: \"milestone\"" \
    "src/ui/events/token/Row.h:2: \"ProgressStageBeforeRewardDialog\"" "src/ui/events/token/Row.h:2: \"progressionStage\"" \
    "content/Data/TokenEvents/Carnival.yaml:2: \"Milestone\"" \
    "src/meta/shop/purchasing/Delivery.h:1: \"_isIapPurchaseInProgress\"" \
    "src/states/home/yard/Yard.cpp:1: \"IsIapPurchaseInProgress\"" "src/states/home/yard/Yard.cpp:1: \"_ongoingPurchase\"" \
    "src/meta/shop/purchasing/Delivery.cpp:2: Delivery::RewardPurchase hands on to PurchasingManager::RewardPurchase" \
    "src/meta/shop/purchasing/Delivery.cpp:4: Delivery::Init hands on to Trackable::Init"; do
    grep -qF "$said" found.txt || { cat found.txt >&2 && echo "Not found: $said" >&2 && exit 1; }
done
[[ $(wc -l <found.txt) == 10 ]] || { cat found.txt >&2 && echo "The check names more." >&2 && exit 1; }
