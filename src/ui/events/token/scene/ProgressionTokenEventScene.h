#pragma once

#include "character/animation/BaseAnimationEvents.h"
#include "media/audio/AudioEventObject.h"

#include <functional>
#include <vector>

namespace Korvalen::Engine {
class Animator;
class MeshRenderer;
class ParticleSystem;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class ProgressionTokenEventAdMeshController;
class ProgressionTokenEventMainMeshController;

/// Where the scene's camera stands for every stage up to `MaxStage`.
struct CameraPositionAngle {
    int MaxStage = 0;
    Vector3 Position{0};
    /// Euler angles in degrees.
    Vector3 Rotation{0};
};

/// The small 3-D scene of a progression event: a main object that grows stage by stage, a gift box that stands for the
/// row's video offer, a backdrop and a camera that frames the current stage. A stage is the model's look for a rung:
/// the row passes the rung that the ladder has reached, and the model shows its stage of that number. The row that
/// shows it makes it once, 20 units below the world, and drives it; everything here runs on engine time, not on the
/// run's clock.
class ProgressionTokenEventSceneController : public Engine::Component {
public:
    /// First render queues of opaque pieces and of shadow pieces (objects named with "SHW").
    static constexpr int GeometryShaderBase = 2000;
    static constexpr int TransparentShaderBase = 3000;

    Ref<Engine::SceneObject> Background;
    Ref<ProgressionTokenEventMainMeshController> MainMeshController;
    Ref<Engine::Transform> CameraTransform;
    /// In ascending `MaxStage`.
    std::vector<CameraPositionAngle> CameraPositions;
    /// The gift box; a row may put one of its own.
    Ref<ProgressionTokenEventAdMeshController> AdMeshController;
    int CurrentCameraSettingsIndex = 0;

    ProgressionTokenEventAdMeshController* ADMeshController() const { return AdMeshController.Get(); }
    void SetADMeshController(ProgressionTokenEventAdMeshController* controller) { AdMeshController = controller; }

    void InitMainMesh(int stage);
    /// Grows the main object to the stage; `onEnd` comes with the end of its animation. The camera follows at the
    /// next `InitMainMesh`.
    void PlayMainMeshClimbAnimation(int stage, std::function<void()> onEnd, bool maxRungReached);
    void SetMainMeshRepeatableVisuals(bool flowersColored, int materialSet);
    void PlayTreeTapAnimation();
    void PlayTreeWateringAnimation() {}
    /// The next render-queue offset; shared by every scene, and never reset.
    static int& Counter();

protected:
    void OnFirstFrame() override;

private:
    std::vector<Ref<Engine::MeshRenderer>> _tempMeshes;

    void GetMeshes(const Engine::Transform& parent);
    void UpdateRenderQueue();
    void FindCurrentCameraPositionIndex(int stage);
    void SetCameraPositionAndRotation();
};

/// The main object's animator and sounds. The last stage and looks that were set are kept for the whole process, so
/// that a scene made again, or switched on again, shows them at once.
class ProgressionTokenEventMainMeshController : public BaseAnimationEvents {
public:
    struct AnimatorParameters {
        int CachedStage = 0;
        bool CachedRepeatableVisualsColored = false;
        int CachedRepeatableVisualsMaterial = 0;
        bool CachedMaxRungReached = false;
    };
    static AnimatorParameters& Cached();

    Ref<Engine::Animator> ASM;
    /// One a stage, stage 1 first.
    std::vector<Audio::AudioEventObject> SfxProgression;
    std::function<void()> AnimationFinished;

    virtual void Init(int stage);
    virtual void PlayClimbAnimation(int stage, std::function<void()> onEnd, bool maxRungReached);
    /// The event at the end of the progression clip.
    virtual void OnAnimationEnd();
    void SetRepeatableVisuals(bool flowersColored, int materialSet);
    void PlayTapTreeAnimation();
    void PlayIdleLoopAnimation();
    void PlayWateringAnimation() {}

protected:
    void OnActivated() override;
    void PlayStageSound(int stage);
};

/// Shows "AD" on the gift box, or a play icon where an ad label may not be shown.
class ProgressionTokenEventAdLabelController : public Engine::Component {
public:
    Ref<Engine::SceneObject> AdLabel;
    Ref<Engine::SceneObject> PlayIcon;

    void ShowAdLabel(bool active);
};

/// The gift box: it hops every `JumpUpdateTimeout` seconds while idle, and acts (for example waters the tree) after a
/// watched video. The end of its action comes from its clip.
class ProgressionTokenEventAdMeshController : public BaseAnimationEvents {
public:
    struct AnimatorParameters {
        int CachedStage = 0;
    };
    static AnimatorParameters& Cached();

    Ref<Engine::Animator> ASM;
    Ref<ProgressionTokenEventAdLabelController> AdLabelController;
    float JumpUpdateTimeout = 3.5f;
    Ref<Engine::ParticleSystem> AdMeshActionParticles;
    Ref<Engine::ParticleSystem> AdMeshJumpParticles;
    Audio::AudioEventObject SfxActionStage13;
    Audio::AudioEventObject SfxActionStage46;
    Audio::AudioEventObject SfxActionStage68;
    Audio::AudioEventObject SfxGiftboxWobble;
    Audio::AudioEventObject SfxGiftboxFall;
    float UpdateTimeOut = 0;
    bool ActionIsPlaying = false;
    std::function<void()> OnActionAnimationComplete;

    void Init(int stage);
    void PlayAction(int stage);
    void PlayAction(int stage, std::function<void()> onComplete);
    void ShowAdLabel();

    // Clip events.
    void OnActionEnd();
    void OnWobbleStart() { SfxGiftboxWobble.Play(); }
    void OnFallStart() { SfxGiftboxFall.Play(); }

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    void OnFrame() override;
    /// Hops once the wait is over, unless it is acting.
    void JumpIfAllowed();
    void PlayJump();
};

} // namespace Korvalen::Brisklane
