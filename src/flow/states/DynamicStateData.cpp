/*
 * Describes the overlay assets and their fields to the engine, and passes events between the
 * common frame and the overlays. Each event goes from the last added listener to the first.
 */
#include "flow/states/DynamicStateData.h"

#include "engine/assets/Describe.h"
#include "engine/render/Material.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(CurrencyView, None, Currency, CurrencyWithButton);
DESCRIBE_ENUM(BackgroundOverrideMode, None, Material, Custom);

DESCRIBE(DynamicHolderData, Engine::Asset) {}
DESCRIBE(DynamicStateEvent, Engine::Asset) {}
DESCRIBE(DynamicAnimationEvent, Engine::Asset) {}

DESCRIBE(DynamicStateData::Animation) {
    FIELD(Enabled);
    FIELD(BlockedStates);
}

// `RuntimeTransform` and `CurrencyState` are left out because they are set at run time.
DESCRIBE(DynamicStateData, Engine::Asset) {
    FIELD(CustomHeader);
    FIELD(HeaderSpacingOverride);
    FIELD(StateNameLocalizationKey);
    FIELD(StateNameTextSize);
    FIELD(CurrencyView);
    FIELD(BackgroundOverride);
    FIELD(MaterialOverride);
    FIELD(EntryAnimation);
    FIELD(ExitAnimation);
}

void DynamicHolderData::SetData(Ref<Engine::Camera> camera, Ref<Engine::RectTransform> canvas,
                                Ref<Engine::RectTransform> dialogRoot) {
    UiCamera = std::move(camera);
    MainCanvas = std::move(canvas);
    DialogRoot = std::move(dialogRoot);
}

void DynamicStateEvent::DynamicTemplateWasLoaded(DynamicStateData& data) {
    // The loop runs over a copy of the list, so a listener may add or remove listeners while being
    // called.
    ForEachListener([&](IDynamicStateEventListener& listener) { listener.OnDynamicTemplateWasLoaded(data); });
}

void DynamicStateEvent::DynamicStateExit() {
    ForEachListener(std::mem_fn(&IDynamicStateEventListener::OnDynamicStateExit));
}

void DynamicAnimationEvent::Call(AnimationType type) {
    using Listener = IDynamicAnimationEventListener;
    // The order must match `AnimationType`: `ExitStart` is 2 and picks `OnExitAnimationStarted`; a
    // value past 3 makes `at` throw.
    constexpr std::array Operations = {&Listener::OnEnterAnimationStarted, &Listener::OnEnterAnimationFinished,
                                       &Listener::OnExitAnimationStarted, &Listener::OnExitAnimationFinished};
    ForEachListener(std::mem_fn(Operations.at(static_cast<size_t>(type))));
}

} // namespace Korvalen::Brisklane
