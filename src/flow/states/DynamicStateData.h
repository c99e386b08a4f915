#pragma once

#include "data/common/CurrencyView.h"
#include "engine/assets/Assets.h"
#include "engine/core/Dep.h"
#include "engine/core/Event.h"

#include <algorithm>

namespace Korvalen::Engine {
class Camera;
class Material;
class RectTransform;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class CurrencyState;

enum class BackgroundOverrideMode { None, Material, Custom };

/// How the common frame of the overlays hands its camera and canvas to each of them.
class DynamicHolderData : public Engine::Asset {
public:
    Ref<Engine::Camera> UiCamera;
    Ref<Engine::RectTransform> MainCanvas;
    Ref<Engine::RectTransform> DialogRoot;

    void SetData(Ref<Engine::Camera> camera, Ref<Engine::RectTransform> canvas, Ref<Engine::RectTransform> dialogRoot);
};

/// What one overlay asks of the common frame.
class DynamicStateData : public Engine::Asset {
public:
    struct Animation {
        bool Enabled = true;
        /// The game states from or to which the slide is skipped.
        std::vector<std::string> BlockedStates;
    };

    /// Set by the overlay when it is created.
    Ref<Engine::RectTransform> RuntimeTransform;
    /// The balances for the header; set at run time.
    Dep<Brisklane::CurrencyState> CurrencyState;

    bool CustomHeader = false;
    int HeaderSpacingOverride = 0;
    std::string StateNameLocalizationKey;
    int StateNameTextSize = 75;
    Brisklane::CurrencyView CurrencyView = Brisklane::CurrencyView::None;
    BackgroundOverrideMode BackgroundOverride = BackgroundOverrideMode::None;
    Engine::Material* MaterialOverride = nullptr;
    Animation EntryAnimation;
    Animation ExitAnimation;
};

class IDynamicStateEventListener {
public:
    virtual ~IDynamicStateEventListener() = default;
    virtual void OnDynamicTemplateWasLoaded(DynamicStateData& data) = 0;
    virtual void OnDynamicStateExit() = 0;
};

class IDynamicAnimationEventListener {
public:
    virtual ~IDynamicAnimationEventListener() = default;
    virtual void OnEnterAnimationStarted() = 0;
    virtual void OnEnterAnimationFinished() = 0;
    virtual void OnExitAnimationStarted() = 0;
    virtual void OnExitAnimationFinished() = 0;
};

/// A shared list of listeners, through which the frame and the overlays talk without knowing each other.
template <class Listener>
class BaseDynamicEvent : public Engine::Asset {
public:
    void AddListener(const Ref<Listener>& listener) {
        if (std::ranges::count(_listeners, listener) == 0) _listeners.push_back(listener);
    }
    void RemoveListener(const Ref<Listener>& listener) { std::erase(_listeners, listener); }

protected:
    /// From the last added to the first.
    template <class Call>
    void ForEachListener(Call call) {
        const auto listeners = _listeners;
        for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) {
            if (*listener) call(**listener);
        }
    }

private:
    std::vector<Ref<Listener>> _listeners;
};

class DynamicStateEvent : public BaseDynamicEvent<IDynamicStateEventListener> {
public:
    void DynamicTemplateWasLoaded(DynamicStateData& data);
    void DynamicStateExit();
};

class DynamicAnimationEvent : public BaseDynamicEvent<IDynamicAnimationEventListener> {
public:
    enum class AnimationType { EntryStart, EntryEnd, ExitStart, ExitEnd };

    void Call(AnimationType type);
};

/// What an overlay's state asks of its screen, which the UI's toolkit makes (`DynamicStateControllerUiBehaviour`).
class IDynamicStateScreen {
public:
    virtual ~IDynamicStateScreen() = default;
    /// Raised once the common frame has slid the screen in, and once it has slid it out.
    virtual Event<>& EnterAnimationEnded() = 0;
    virtual Event<>& ExitAnimationEnded() = 0;
    /// Asks the common frame to slide the screen out.
    virtual void ExitDynamicState() = 0;
};

} // namespace Korvalen::Brisklane
