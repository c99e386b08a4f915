#pragma once

#include "media/audio/AudioEventObject.h"

#include <vector>

namespace Korvalen::Engine {
class Animator;
class SceneObject;
class Sprite;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class AtlasImage;
class ProgressionTokenEventAdLabelController;

enum class EggType { White, Stone, Lava, Rainbow };

/// How the egg looks at one stage of the event.
struct EggStyle {
    Brisklane::EggType EggType = EggType::White;
    Color SpotColor{1, 1, 1, 1};
};

/// The dinosaur egg of the dino-world row: its shell changes with the event's stage and cracks in three steps as the
/// tokens near the next prize's price. What it last showed is kept for the whole process, so that a screen built
/// again shows it at once and does not crack it a second time.
class DinoTokenEventEggController : public Engine::Component {
public:
    static constexpr const char* Tag = "DinoTokenEventEgg";
    static constexpr const char* EggWobbleKey = "EggWobble";
    static constexpr const char* EggCrackedWobbleKey = "EggCrackedWobble";
    static constexpr const char* EggStageKey = "EggStage";

    struct Shown {
        int CurrentEggStage = -1;
        int CurrentRung = 0;
        bool LavaEggActive = false;
    };
    static Shown& Statics();
    static bool LavaEggActive() { return Statics().LavaEggActive; }

    Ref<Engine::SceneObject> WhiteEgg;
    Ref<Engine::SceneObject> StoneEgg;
    Ref<Engine::SceneObject> LavaEgg;
    Ref<AtlasImage> SingleColorEggSpots;
    Ref<Engine::SceneObject> RainbowColorEggSpots;
    Ref<ProgressionTokenEventAdLabelController> AdLabel;
    /// One a stage, stage 0 first.
    std::vector<EggStyle> EggStyles;
    Ref<Engine::Animator> Animator;
    Audio::AudioEventObject CrackTransitionAudio;
    Audio::AudioEventObject EyesTransitionAudio;

    /// `eggStage` is the crack, 0 to 2; `setCrack` false leaves the crack as it is.
    void SetEggState(int rung, int eggStage, bool setCrack);
    void ResetEggCrack();
    void SetCrack(int eggStage, bool playTransition);
    void SetAdLabelActive(bool isActive);
    void SetLavaEggActive(bool active);

    // Clip events.
    void PlayCrackTransitionAudio() { CrackTransitionAudio.Play(); }
    void PlayEyesTransitionAudio() { EyesTransitionAudio.Play(); }

protected:
    void OnCreated() override;
};

/// The sticker board of the dino-world row: one sticker more for each claimed rung, and a final stage whose two
/// looks alternate with every claim after the last. A stage that it shows already is set again at once and silently.
class DinoTokenEventSceneController : public Engine::Component {
public:
    static constexpr const char* Tag = "DinoTokenEventScene";
    static constexpr const char* CurrentState = "CurrentState";
    static constexpr const char* FinalStateActive = "FinalStateActive";
    static constexpr const char* RotateFinalState = "RotateFinalState";

    struct Shown {
        bool LavaInactive = false;
        int CurrentRung = -1;
    };
    static Shown& Statics();

    /// One a stage, stage 0 first.
    std::vector<Engine::Sprite*> StageElements;
    Ref<DinoTokenEventEggController> EggController;
    Ref<Engine::Animator> StickerAnimator;
    Audio::AudioEventObject PoofAudio;
    /// Play the change of stage even when it shows that stage already.
    bool ForcePoofAnimation = false;

    void Init(int newRung, int eggStage, bool setCrack);
    void SetSceneStage(int newRung);
    void PlayPoofAudio() { PoofAudio.Play(); }
    /// Throws for a stage that has no entry.
    Engine::Sprite* GetStickerSprite(int rung) const;
    void SetAdLabelActive(bool isActive);
    /// Switches the final stage to its other look; does nothing before it.
    void SetMainMeshRepeatableVisuals();

protected:
    void OnCreated() override;
};

} // namespace Korvalen::Brisklane
