/*
 * Chooses which variant of a clip the character plays, from what he rides or wears and, where
 * there are several, by chance. Most choices go through `WriteIndex`, which also records them in
 * `LastAnimationIndex`; the next draw uses that to avoid a repeat, and the prop handlers use it to
 * follow the character. The numbers belong to each method's own set of clips: a bicycle is 2 in
 * one, 7 in another and 15 for jumps. Where several conditions hold, the one tested first wins.
 */
#include "character/animation/CharacterAnimationEvents.h"

#include "character/animation/CharacterRun.h"
#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/Character3DReference.h"
#include "foundation/util/StaticRandom.h"

namespace Korvalen::Brisklane {
namespace {

// A limit is needed because with a single variant each draw gives the same index, and the search
// for another would not end.
constexpr int MaxDraws = 10;

struct Variant {
    bool Applies;
    int Index;
};

/// The first that applies, or else the one on foot.
int FirstOf(std::initializer_list<Variant> variants) {
    // The conditions have all been evaluated by now; the order of the list alone decides between
    // several that apply.
    const auto found = std::ranges::find_if(variants, &Variant::Applies);
    return found == variants.end() ? 0 : found->Index;
}

} // namespace

void CharacterAnimationEvents::WriteIndex(int index) {
    LastAnimationIndex = index;
    MainCharacterAnimationController->SetAnimationIndex(index);
}

int CharacterAnimationEvents::GetRandomAnimationIndex(int startIndex, int count) {
    // An empty range gives its start, which also avoids a remainder by zero. A start of 4 and a
    // count of 2 give 4 or 5.
    return count < 1 ? startIndex : startIndex + StaticRandom::Next() % count;
}

// A repeat is unlikely rather than ruled out: after ten draws the last one stands, whatever it is.
int CharacterAnimationEvents::GetNextRandomAnimationIndex(int startIndex, int count) const {
    int index = GetRandomAnimationIndex(startIndex, count);
    for (int draws = 1; draws < MaxDraws && index == LastAnimationIndex; ++draws)
        index = GetRandomAnimationIndex(startIndex, count);
    return index;
}

void CharacterAnimationEvents::SetAnimationIndex(int count) {
    WriteIndex(GetNextRandomAnimationIndex(0, count));
}

// The limits are cumulative and tested from 3 down, so they should fall from the first to the
// third. With 0.6, 0.3 and 0.1 a draw of 0.2 gives 2, and one of 0.7 gives 0. The unnamed first
// argument has no effect, and the result is not recorded.
void CharacterAnimationEvents::SetAnimationIndexWithProbability(float, float probability1, float probability2,
                                                                float probability3) {
    const float draw = StaticRandom::NextFloat();
    MainCharacterAnimationController->SetAnimationIndex(
        FirstOf({{draw < probability3, 3}, {draw < probability2, 2}, {draw < probability1, 1}}));
}

void CharacterAnimationEvents::SetAnimationTime(float min, float max, bool round) {
    const float time = StaticRandom::NextFloat(min, max);
    MainCharacterAnimationController->SetAnimationTime(round ? Math::Round(time) : time);
}

void CharacterAnimationEvents::SetBoardAnimationIndex() {
    WriteIndex(FirstOf({{IsBicycleAttached(), 2}, {IsBoardAttached(), 1}}));
}

void CharacterAnimationEvents::SetBoardOrWingsuitIndex() {
    WriteIndex(FirstOf({{IsSkatingOrSurfing(), 7},
                        {IsBicycleAttached(), 6},
                        {IsSpacesuitAttached(), 5},
                        {IsSwimGearAttached(), 4},
                        {IsCartAttached(), 3},
                        {IsWingsuitAttached(), 2},
                        {IsBoardAttached(), 1}}));
}

void CharacterAnimationEvents::SetNormalBoardSkateAnimationIndex() {
    WriteIndex(FirstOf({{IsBicycleAttached(), 7},
                        {IsSpacesuitAttached(), 6},
                        {IsSwimGearAttached(), 5},
                        {IsCartAttached(), 4},
                        {IsWingsuitAttached(), 3},
                        {IsSkatingOrSurfing(), 2},
                        {IsBoardAttached(), 1}}));
}

void CharacterAnimationEvents::SetHitBoardAnimationIndex() {
    // The skateboard has to come before the last entry, which it would also match as an attached
    // board. Surfing shares the plain board's variant.
    WriteIndex(FirstOf({{IsBicycleAttached(), 7},
                        {IsSpacesuitAttached(), 6},
                        {IsSwimGearAttached(), 5},
                        {IsCartAttached(), 4},
                        {IsWingsuitAttached(), 3},
                        {IsSkateBoarding(), 2},
                        {IsInSurfworld() || IsBoardAttached(), 1}}));
}

void CharacterAnimationEvents::SetWingsuitAnimationIndex() {
    WriteIndex(FirstOf(
        {{IsSpacesuitAttached(), 4}, {IsSwimGearAttached(), 3}, {IsCartAttached(), 2}, {IsWingsuitAttached(), 1}}));
}

void CharacterAnimationEvents::SetBallGroundKickAnimationIndex() {
    WriteIndex(FirstOf({{IsInSurfworld() || IsBoardAttached(), 2}, {IsBicycleAttached(), 1}}));
}

void CharacterAnimationEvents::SetSideCrashAnimationIndex() {
    WriteIndex(FirstOf({{IsSwimGearAttached(), 2}, {IsBoardAttached(), 1}}));
}

void CharacterAnimationEvents::SetSmallCrashAnimationIndex() {
    // Swim gear has 4 and 5, a board 3, and on foot there are 0 to 2. The draw ignores the last
    // index, so the same crash can come twice running.
    if (IsSwimGearAttached()) return WriteIndex(GetRandomAnimationIndex(4, 2));
    WriteIndex(IsBoardAttached() ? 3 : GetRandomAnimationIndex(0, 3));
}

void CharacterAnimationEvents::SetSlideAnimationIndex() {
    if (IsBoardAttached()) return WriteIndex(0);
    // The cart's 1 or 2 also tells `SpecialEventOnSlideStart` which edge to use. With neither
    // board nor cart the previous index stays in force.
    if (IsCartAttached()) WriteIndex(GetNextRandomAnimationIndex(1, 2));
}

void CharacterAnimationEvents::SetLeftRightAnimationIndex() {
    if (IsBicycleAttached()) return WriteIndex(10);
    if (IsSpacesuitAttached()) return WriteIndex(9);
    if (IsSwimGearAttached()) return WriteIndex(8);
    if (IsCartAttached()) return WriteIndex(7);
    if (IsWingsuitAttached()) return WriteIndex(GetNextRandomAnimationIndex(4, 3));
    // `Run` is needed only for this case, and the pipe's bottom has a variant of its own.
    if (IsSkatingOrSurfing()) return WriteIndex(Run->IsAtBottomOfFullPipe() ? 3 : 2);
    WriteIndex(IsBoardAttached() ? 1 : 0);
}

void CharacterAnimationEvents::SetBoardJumpAnimationIndex() {
    if (Run->IsOnJumpRamp()) return WriteIndex(4);
    // The test asks whether there is a side at all; a value of false still enters and means the
    // right.
    if (const std::optional<bool> onLeft = Run->AscendingHalfPipeOnLeft()) {
        // Not recorded: the landing goes back to the variant from before the pipe.
        MainCharacterAnimationController->SetAnimationIndex(*onLeft ? 8 : 9);
        return;
    }
    WriteIndex(IsSkatingOrSurfing() ? 7 : GetNextRandomAnimationIndex(5, 2));
}

void CharacterAnimationEvents::SetHeightAnimationIndex(float height, int downCount, int upCount) {
    ChooseJump(height, downCount, upCount);
    // Kept apart from the last index, which the next clip overwrites. After a half pipe it holds
    // the variant from before, because that branch records nothing.
    LastHeightAnimationIndex = LastAnimationIndex;
}

void CharacterAnimationEvents::ChooseJump(float height, int downCount, int upCount) {
    if (IsJumpingAfterTouchingLava()) return WriteIndex(Run->IsRelicRush() ? 17 : 16);
    if (IsBicycleAttached()) return WriteIndex(15);
    if (IsSpacesuitAttached()) return WriteIndex(14);
    if (IsSwimGearAttached()) return WriteIndex(13);
    if (IsCartAttached()) return WriteIndex(12);
    // 10 or 11, the two values by which `MirrorJump` picks the suit's own jump.
    if (IsWingsuitAttached()) return WriteIndex(GetNextRandomAnimationIndex(10, 2));
    if (IsBoardAttached()) return SetBoardJumpAnimationIndex();
    if (Run->IsSlingShotting()) return WriteIndex(GetNextRandomAnimationIndex(2, 2));

    // On foot the count depends on the height: below the limit the draw is from 0 to `downCount` -
    // 1, at or above it from 0 to `upCount` - 1.
    const bool isLow = CharacterController->GetTransform().Position().y < height;
    SetAnimationIndex(isLow ? downCount : upCount);
}

} // namespace Korvalen::Brisklane
