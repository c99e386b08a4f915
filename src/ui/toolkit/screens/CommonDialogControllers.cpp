/*
 * Wires the buttons of the shared dialogs to their actions and runs two small animations. Each
 * OnCreated calls its base first and then registers what its buttons fire; the toast and info
 * dialogs get their content separately, through SetData. The spinner fades in OnUpdate towards the
 * state it has been given, while the signal bars light up one by one on a timer.
 */
#include "ui/toolkit/screens/CommonDialogControllers.h"

#include "engine/assets/Describe.h"
#include "engine/core/time/Time.h"
#include "ui/toolkit/buttons/ClickableText.h"
#include "ui/toolkit/text/Localizer.h"

namespace Korvalen::Brisklane {

DESCRIBE(AlertDialogController, DialogController) {
    REQUIRED(BackgroundButton);
    REQUIRED(OkButton);
}

DESCRIBE(ExitGameDialogController, DialogController) {
    REQUIRED(YesButton);
    REQUIRED(NoButton);
}

DESCRIBE(ToastDialogController, AlertDialogController) {
    REQUIRED(DisplayText);
    REQUIRED(Picture);
}

DESCRIBE(InfoDialogController, DialogController) {
    REQUIRED(ClickableText);
    REQUIRED(Localizer);
}

DESCRIBE(RateThisAppDialogController, DialogController) {
    REQUIRED(CloseButton);
    REQUIRED(RateButton);
    REQUIRED(NotNowButton);
    REQUIRED(NoButton);
}

DESCRIBE(TouchBlockingDialogController, DialogController) {
    REQUIRED(BackgroundImage);
    FIELD(NameText);
}

DESCRIBE_ENUM(FadingSpinnerDialogController::LoadingState, Loading, Idle);

DESCRIBE(FadingSpinnerDialogController, DialogController) {
    FIELD(Panel);
    FIELD(SpinnerRect);
    FIELD(RotationSpeed);
    FIELD(FadeSpeed);
    FIELD(State);
}

DESCRIBE(LoadingSpinnerDialogController, FadingSpinnerDialogController) {}
DESCRIBE(ComplianceDialogController, FadingSpinnerDialogController) {}

DESCRIBE(NoInternetConnectionAnimationController, Engine::Component) {
    REQUIRED(SignalImages);
    FIELD(UnactiveColor);
    FIELD(ActiveColor);
}

void AlertDialogController::OnCreated() {
    DialogController::OnCreated();
    BackgroundButton->RegisterClick(DialogAction::Close);
    OkButton->RegisterClick(DialogAction::Confirm);
}

void ExitGameDialogController::OnCreated() {
    DialogController::OnCreated();
    NoButton->RegisterClick(DialogAction::Close);
    YesButton->RegisterClick(DialogAction::Confirm);
}

void ToastDialogController::SetData(std::string_view message, Engine::Sprite* picture) {
    // Capitals follow the current culture, since languages differ: Turkish turns i into İ.
    DisplayText->SetContent(Engine::ToUpper(message, Engine::Culture::Current()));
    Picture->SetOverrideSprite(picture);
}

void InfoDialogController::SetData(std::string_view localizationKey) {
    Localizer->Localize(localizationKey);
}

void InfoDialogController::OnCreated() {
    DialogController::OnCreated();
    ClickableText->RegisterClick(DialogAction::InfoLinkPressed);
}

void RateThisAppDialogController::OnCreated() {
    DialogController::OnCreated();
    // Two buttons share each action, so a listener must read the flag as well: Confirm with false
    // is a refusal.
    CloseButton->RegisterClick(DialogAction::Close, false);
    NotNowButton->RegisterClick(DialogAction::Close, true);
    RateButton->RegisterClick(DialogAction::Confirm, true);
    NoButton->RegisterClick(DialogAction::Confirm, false);
}

void TouchBlockingDialogController::SetName(std::string_view stateName) {
    if (NameText) NameText->SetContent(stateName);
}

void TouchBlockingDialogController::OnCreated() {
    DialogController::OnCreated();
    // Made here and not set from a template, so BlockTouches and SetBlockTouches need OnCreated to
    // have run.
    _button = Owner().AddComponent<DialogActionButton>();
    _button->RegisterDown(DialogAction::Close);
}

void FadingSpinnerDialogController::OnUpdate() {
    const float seconds = Engine::Time::Delta();
    // Timer moves even without a panel. At a FadeSpeed of 2, a frame of 0.1 seconds moves it by
    // 0.2, so a full fade takes half a second.
    Timer = Math::MoveTowards(Timer, State == LoadingState::Loading ? 1.0f : 0.0f, seconds * FadeSpeed);
    if (!Panel || !SpinnerRect) return;
    Panel->Alpha = Timer;
    SpinnerRect->Rotate({0, 0, RotationSpeed * seconds});
}

void LoadingSpinnerDialogController::Toggle(bool show, bool blockTouches) {
    State = show ? LoadingState::Loading : LoadingState::Idle;
    // Takes effect at once, while the fade follows in OnUpdate. Hiding does not lift the block by
    // itself: that is up to blockTouches.
    Panel->BlocksRaycasts = blockTouches;
}

void NoInternetConnectionAnimationController::OnFrame() {
    constexpr float StepSeconds = 0.3f;
    if (Engine::Time::Now() - _startTime < StepSeconds) return;
    // Bars stay lit until the round is over. With four bars, the second to fourth follow at steps
    // of 0.3 seconds; one step later all are reset and the first is lit again in the same frame.
    if (++_spriteIndex >= SignalImages.size()) {
        _spriteIndex = 0;
        for (const Ref<Engine::Image>& bar : SignalImages) bar->SetColor(UnactiveColor);
    }
    LightBar();
}

void NoInternetConnectionAnimationController::LightBar() {
    _startTime = Engine::Time::Now();
    SignalImages.at(_spriteIndex)->SetColor(ActiveColor);
}

} // namespace Korvalen::Brisklane
