/*
 * Declares the frame that takes in a loaded screen, dresses itself from the screen's data and
 * slides it in and out. A loaded screen is moved under the frame at once, and its entry starts a
 * frame later. The animation events sent by StateAnimator come back to this class, which then
 * switches the close button, remembers the screen and finally destroys it.
 */
#pragma once

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "flow/states/DynamicStateData.h"
#include "foundation/util/ActiveComponent.h"

namespace Korvalen::Brisklane {

class BaseGameState;
class CurrencyBarController;
class DynamicStateAnimator;
class GameActionButtonPlus;
class Localizer;

/// The frame that all screens loaded at run time share: background, header, close button and slides.
class DynamicTemplateEnterHolderUiController : public Enterprise::ActiveComponent,
                                               public IDynamicStateEventListener,
                                               public IDynamicAnimationEventListener {
public:
    // OnCreated fills it with the camera, canvas and dialog root below, which screens copy when
    // they are created.
    DynamicHolderData* HolderData = nullptr;
    DynamicStateEvent* StateEvent = nullptr;
    DynamicAnimationEvent* AnimationEvent = nullptr;
    Ref<Engine::Camera> UiCamera;
    Ref<Engine::RectTransform> MainCanvas;
    Ref<Engine::RectTransform> DialogRoot;
    Ref<Engine::RectTransform> RuntimeContentParent;
    Ref<Engine::SceneObject> DefaultBackground;
    Ref<Engine::Graphic> DefaultBackgroundRenderer;
    Engine::Material* DefaultBackgroundMaterial = nullptr;
    Ref<Engine::SceneObject> DefaultHeader;
    Ref<Engine::Text> StateNameText;
    Ref<Localizer> StateNameLocalizer;
    Ref<CurrencyBarController> CurrencyBar;
    Ref<GameActionButtonPlus> CloseButton;
    Ref<DynamicStateAnimator> StateAnimator;

    /// Never between two screens of the frame.
    static bool ShouldAnimationPlay(const DynamicStateData::Animation& animation, const BaseGameState* transitionState);

    void OnDynamicTemplateWasLoaded(DynamicStateData& data) override;
    void OnDynamicStateExit() override;
    void OnEnterAnimationStarted() override;
    void OnEnterAnimationFinished() override;
    void OnExitAnimationStarted() override;
    void OnExitAnimationFinished() override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnFrame() override;
    void FitTitle();
    void SetUiData();
    void ResizeRuntimeCanvas();
    Engine::Task<> EnterNextFrame();

    // Null until the first screen arrives, so OnFrame checks it.
    Dep<DynamicStateData> _data;
    // Set when an entry has finished, and destroyed when the exit has.
    Ref<Engine::SceneObject> _activeDynamicTemplate;
};

} // namespace Korvalen::Brisklane
