/*
 * Holds the timed effects of a race: pads that change the speed, the overdrive and the bump. The
 * pad controller adds up its active pad's change and a kept history, and SpeedCorrection reports
 * the sum. An active overdrive keeps new pads from registering and fills that history when it
 * starts. The bump has a timer of its own and picks its sounds by the running character.
 */
#include "runner/boosts/SpeedEffects.h"

#include "character/model/CharacterInstance.h"
#include "engine/assets/Describe.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/obstacles/rides/SpeedBooster.h"

namespace Korvalen::Brisklane {

namespace {

/// The share of a pad's change that is kept when the pad wears off.
constexpr float KeptShareOfPad = 1.0f / 3;

Character3DReference& ModelOf(const GameController& game) {
    return *game.CharacterPathKinematics->ActiveCharacterData;
}

} // namespace

DESCRIBE(SpeedBoosterController, Engine::Component) {
    REQUIRED(GameController);
    REQUIRED(OverdriveController);
    FIELD(BoosterSpeedDurationAfterPositiveHit);
    FIELD(BoosterSpeedDurationAfterNegativeHit);
}

float SpeedBoosterController::SpeedCorrection() const {
    return _boosterSpeedCorrectionHistory + (_activeSpeedBooster ? _activeSpeedBooster->SpeedChangeOnHit : 0);
}

// Touching the same pad again only restarts its timer. Touching a different one first puts the old
// pad's whole change into the history, not the third it would leave by running out. With a history
// of 0, moving from a +3 pad to another therefore keeps 3.
void SpeedBoosterController::ActivateOrExtendSpeedBoost(const Ref<SpeedBooster>& speedBooster) {
    if (OverdriveController->IsOverdriveEffectActive()) return;
    if (_activeSpeedBooster && _activeSpeedBooster != speedBooster)
        ChangeBoosterSpeedCorrectionHistory(_activeSpeedBooster->SpeedChangeOnHit);

    _activeSpeedBooster = speedBooster;
    const bool speedsUp = speedBooster->SpeedChangeOnHit > 0;
    _effectTimer = speedsUp ? BoosterSpeedDurationAfterPositiveHit : BoosterSpeedDurationAfterNegativeHit;
    if (speedsUp) ModelOf(*GameController).PlayOrExtendSpeedPS();
}

void SpeedBoosterController::OnUpdate(float deltaTime) {
    if (!_activeSpeedBooster) return;
    _effectTimer = std::max(_effectTimer - deltaTime, 0.0f);
    if (_effectTimer > 0) return;
    // With a history of 2, a +3 pad gives a correction of 5 while it acts and 3 afterwards, as a
    // third of its change stays.
    ChangeBoosterSpeedCorrectionHistory(_activeSpeedBooster->SpeedChangeOnHit * KeptShareOfPad);
    _activeSpeedBooster = nullptr;
}

void SpeedBoosterController::DeactivateSpeedBoost() {
    ModelOf(*GameController).StopSpeedPS();
    _activeSpeedBooster = nullptr;
    _effectTimer = _boosterSpeedCorrectionHistory = 0;
}

// The clamp keeps the history between 0 and 6, so a slowing pad can use it up but never leave a
// lasting negative correction.
void SpeedBoosterController::ChangeBoosterSpeedCorrectionHistory(float change) {
    _boosterSpeedCorrectionHistory =
        Math::Clamp(_boosterSpeedCorrectionHistory + change, MinimumBoosterSpeedCorrectionHistory,
                    MaximumBoosterSpeedCorrectionHistory);
}

// The history is never below 0, so adding the maximum always lands on exactly 6.
void SpeedBoosterController::ActLikeMaximumSpeedBoosterIsActivated() {
    ChangeBoosterSpeedCorrectionHistory(MaximumBoosterSpeedCorrectionHistory);
}

DESCRIBE(OverdriveController, Engine::Component) {
    REQUIRED(GameController);
    REQUIRED(SpeedBoosterController);
    FIELD(EffectDuration);
}

void OverdriveController::ActivateOverdrive() {
    EffectTimer = EffectDuration;
    ModelOf(*GameController).StopSpeedPS();
    ModelOf(*GameController).PlayOverdrivePS();
    SpeedBoosterController->ActLikeMaximumSpeedBoosterIsActivated();
}

// EffectTimer is cleared last. When an overdrive is ended early, IsOverdriveEffectActive therefore
// still holds during the call to GameController. The speed history is not taken back here.
void OverdriveController::DeactivateOverdrive() {
    ModelOf(*GameController).StopOverdrivePS();
    GameController->DeactivateOverdrive();
    EffectTimer = 0;
}

void OverdriveController::OnUpdate(float deltaTime) {
    if (!IsOverdriveEffectActive()) return;
    EffectTimer -= deltaTime;
    if (EffectTimer <= 0) DeactivateOverdrive();
}

DESCRIBE(RaceCrashController, Engine::Component) {
    REQUIRED(GameController);
    FIELD(EffectDuration);
    FIELD(AudioEventBump);
    FIELD(AudioEventBumpOrrin);
    FIELD(AudioEventBumpLumi);
    FIELD(AudioEventBumpPip);
    FIELD(AudioEventBumpBodo);
    FIELD(AudioEventBumpFerro);
}

void RaceCrashController::ActivateCrashEffect() {
    _effectTimer = EffectDuration;
    PlayBumpSfx();
}

void RaceCrashController::OnUpdate(float deltaTime) {
    _effectTimer = std::max(_effectTimer - deltaTime, 0.0f);
}

void RaceCrashController::PlayBumpSfx() {
    const auto& character = GameController->RunnerStateData->ActiveCharacter;
    if (!character) return;
    AudioEventBump.Play();

    const std::pair<const char*, Audio::AudioEventObject*> voices[] = {
        {"orrin", &AudioEventBumpOrrin}, {"lumi", &AudioEventBumpLumi}, {"bodo", &AudioEventBumpBodo},
        {"ferro", &AudioEventBumpFerro}, {"pip", &AudioEventBumpPip},
    };
    // The Id only has to contain the name, and the first match in the table's order is the one
    // voice played. An Id with no match gets just the common bump.
    for (const auto& [name, voice] : voices) {
        if (character->GetCustomization().Id.find(name) != std::string::npos) return voice->Play();
    }
}

} // namespace Korvalen::Brisklane
