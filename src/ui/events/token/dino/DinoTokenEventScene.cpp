/*
 * Shows the dino row as two linked parts, an egg and a sticker board, by switching scene objects
 * and setting animator states and parameters. The board's `Init` drives both: the egg first, then
 * the stickers, and last the record of the rung. Each part keeps its own process-wide `Shown`
 * record and compares a request with it to tell a change, which is animated, from a repeat. Those
 * comparisons must therefore come before the record is overwritten.
 */
#include "ui/events/token/dino/DinoTokenEventScene.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/core/Static.h"
#include "engine/scene/SceneObject.h"
#include "ui/events/token/scene/ProgressionTokenEventScene.h"
#include "ui/toolkit/images/AtlasImage.h"

namespace Korvalen::Brisklane {

namespace {

// The first two are states given to `Play`, the third an integer parameter; the names must match
// those in the egg's animator.
const int EggWobbleIndex = Engine::Animator::StringToHash(DinoTokenEventEggController::EggWobbleKey);
const int EggCrackedWobbleIndex = Engine::Animator::StringToHash(DinoTokenEventEggController::EggCrackedWobbleKey);
const int EggStageIndex = Engine::Animator::StringToHash(DinoTokenEventEggController::EggStageKey);

// In order an integer, a bool and a trigger parameter of the sticker animator.
const int CurrentStateAnimationKey = Engine::Animator::StringToHash(DinoTokenEventSceneController::CurrentState);
const int FinalStateAnimationKey = Engine::Animator::StringToHash(DinoTokenEventSceneController::FinalStateActive);
const int SwitchStateAnimationKey = Engine::Animator::StringToHash(DinoTokenEventSceneController::RotateFinalState);

/// Fast enough that the board reaches the stage's state within the frame.
constexpr float SilentSpeed = 10000;

void SetShown(const Ref<Engine::SceneObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

} // namespace

DESCRIBE_ENUM(EggType, White, Stone, Lava, Rainbow);

DESCRIBE(EggStyle) {
    FIELD(EggType);
    FIELD(SpotColor);
    type.Shorthand({"EggType", "SpotColor"});
}

// The egg

DESCRIBE(DinoTokenEventEggController, Engine::Component) {
    REQUIRED(WhiteEgg);
    REQUIRED(StoneEgg);
    REQUIRED(LavaEgg);
    REQUIRED(SingleColorEggSpots);
    REQUIRED(RainbowColorEggSpots);
    // Optional, unlike the required parts, so `SetAdLabelActive` tests it before use.
    FIELD(AdLabel);
    REQUIRED(EggStyles);
    REQUIRED(Animator);
    FIELD(CrackTransitionAudio);
    FIELD(EyesTransitionAudio);
    METHOD(PlayCrackTransitionAudio);
    METHOD(PlayEyesTransitionAudio);
}

DinoTokenEventEggController::Shown& DinoTokenEventEggController::Statics() {
    return Engine::Static<Shown>();
}

void DinoTokenEventEggController::OnCreated() {
    Animator->KeepStateOnDisable = true;
}

void DinoTokenEventEggController::SetEggState(int rung, int eggStage, bool setCrack) {
    Shown& shown = Statics();
    // Taken before the record changes below. `CurrentEggStage` starts at -1, so the first call in
    // the process always counts as a change.
    const bool playTransition = eggStage != shown.CurrentEggStage || rung != shown.CurrentRung;
    const int lastStyle = static_cast<int>(EggStyles.size()) - 1;
    // The last style gives way to the one before it while the lava look is on: with six styles,
    // rung 5 then takes style 4. Any other rung takes its own style, and `at` throws for a rung
    // without one before any part is switched.
    const int styleIndex = rung == lastStyle && shown.LavaEggActive ? rung - 1 : rung;
    const EggStyle& style = EggStyles.at(static_cast<size_t>(styleIndex));

    SetShown(StoneEgg, style.EggType == EggType::Stone);
    SetShown(LavaEgg, style.EggType == EggType::Lava);
    // The rainbow egg is the white shell under its own spots, so two types share this object.
    SetShown(WhiteEgg, style.EggType == EggType::White || style.EggType == EggType::Rainbow);
    SetShown(RainbowColorEggSpots, style.EggType == EggType::Rainbow);
    SingleColorEggSpots->Owner().SetActive(style.EggType == EggType::White);
    SingleColorEggSpots->SetColor(style.SpotColor);

    // The reset has to precede `SetCrack`, because it puts the stage parameter back to 0 and would
    // wipe out a crack set before it.
    if (rung != shown.CurrentRung) ResetEggCrack();
    if (setCrack) SetCrack(eggStage, playTransition);
    shown.CurrentEggStage = eggStage;
    // At the final stage's other look this stays one below the stage, so that every later call there cracks anew.
    shown.CurrentRung = styleIndex;
}

void DinoTokenEventEggController::ResetEggCrack() {
    Animator->Play(EggWobbleIndex, -1, 0.0f);
    Animator->SetInteger(EggStageIndex, 0);
}

void DinoTokenEventEggController::SetCrack(int eggStage, bool playTransition) {
    // The parameter is set even for a repeat; only the restart of the wobble is skipped. Stage 0
    // has no clip to start here.
    Animator->SetInteger(EggStageIndex, eggStage);
    if (!playTransition) return;
    if (eggStage == 1) Animator->Play(EggWobbleIndex, -1, 0.0f);
    if (eggStage == 2) Animator->Play(EggCrackedWobbleIndex, -1, 0.0f);
}

void DinoTokenEventEggController::SetAdLabelActive(bool isActive) {
    if (AdLabel) AdLabel->ShowAdLabel(isActive);
}

void DinoTokenEventEggController::SetLavaEggActive(bool active) {
    // Only the crack is reset here; the shell and spots change at the next `SetEggState`, which
    // reads the flag.
    if (active != Statics().LavaEggActive) ResetEggCrack();
    Statics().LavaEggActive = active;
}

// The sticker board

DESCRIBE(DinoTokenEventSceneController, Engine::Component) {
    REQUIRED(StageElements);
    REQUIRED(EggController);
    REQUIRED(StickerAnimator);
    FIELD(PoofAudio);
    METHOD(PlayPoofAudio);
    // The row shows a sticker and an egg for every stage from the empty board to the final one.
    type.Check([](DinoTokenEventSceneController& scene) {
        const size_t stages = scene.StageElements.size();
        if (stages < 2) throw Engine::ContentError("The sticker board needs a sticker for each of its stages");
        if (scene.EggController->EggStyles.size() < stages)
            throw Engine::ContentError("The egg needs a style for each of the board's {} stages", stages);
    });
}

DinoTokenEventSceneController::Shown& DinoTokenEventSceneController::Statics() {
    return Engine::Static<Shown>();
}

void DinoTokenEventSceneController::OnCreated() {
    StickerAnimator->KeepStateOnDisable = true;
    // A newly created board takes up the final look that the process last recorded.
    StickerAnimator->SetBool(FinalStateAnimationKey, Statics().LavaInactive);
}

void DinoTokenEventSceneController::Init(int newRung, int eggStage, bool setCrack) {
    EggController->SetEggState(newRung, eggStage, setCrack);
    SetSceneStage(newRung);
    // Written last, since `SetSceneStage` compares the new rung with the old value.
    // `SetMainMeshRepeatableVisuals` later reads it too.
    Statics().CurrentRung = newRung;
}

void DinoTokenEventSceneController::SetSceneStage(int newRung) {
    // Stage 0 is the empty board: the animator is left untouched and no sound plays.
    if (newRung == 0) return;
    StickerAnimator->SetInteger(CurrentStateAnimationKey, newRung);
    // An earlier repeat may have left the speed at `SilentSpeed`, so a real change must first
    // restore it.
    StickerAnimator->Speed = 1;
    if (newRung != Statics().CurrentRung || ForcePoofAnimation)
        PlayPoofAudio();
    else
        StickerAnimator->Speed = SilentSpeed;
}

Engine::Sprite* DinoTokenEventSceneController::GetStickerSprite(int rung) const {
    if (rung < 0 || rung >= static_cast<int>(StageElements.size()))
        throw Engine::OutOfRangeError("The sticker board has no stage {}", rung);
    return StageElements[static_cast<size_t>(rung)];
}

void DinoTokenEventSceneController::SetAdLabelActive(bool isActive) {
    EggController->SetAdLabelActive(isActive);
}

void DinoTokenEventSceneController::SetMainMeshRepeatableVisuals() {
    // Only the final stage passes: with six stickers that is rung 5, as last recorded by `Init`.
    if (Statics().CurrentRung + 1 != static_cast<int>(StageElements.size())) return;
    const bool lavaInactive = !Statics().LavaInactive;
    Statics().LavaInactive = lavaInactive;
    StickerAnimator->SetBool(FinalStateAnimationKey, lavaInactive);
    StickerAnimator->SetTrigger(SwitchStateAnimationKey);
    // The rung stays the same when the look flips, so without this the next `SetSceneStage` would
    // take the silent path.
    ForcePoofAnimation = true;
    EggController->SetLavaEggActive(lavaInactive);
}

} // namespace Korvalen::Brisklane
