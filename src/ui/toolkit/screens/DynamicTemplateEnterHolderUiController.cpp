#include "ui/toolkit/screens/DynamicTemplateEnterHolderUiController.h"

#include "flow/BrskGameStateManager.h"
#include "ui/toolkit/adapt/SaferAreaSystem.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"
#include "ui/toolkit/screens/DynamicFrameAssets.h"
#include "ui/toolkit/screens/DynamicStateAnimator.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/widgets/CurrencyBarController.h"

namespace Korvalen::Brisklane {

namespace {

constexpr int DefaultHeaderHeight = 134;
/// The least share of its size at which a title reads on one line beside the balances.
constexpr float LeastTitleShare = 0.75f;
constexpr float TwoLineSpacing = 0.85f;

} // namespace

DESCRIBE(DynamicTemplateEnterHolderUiController, Enterprise::ActiveComponent) {
    DescribeFrameAssets(type);
    REQUIRED(UiCamera);
    REQUIRED(MainCanvas);
    REQUIRED(DialogRoot);
    REQUIRED(RuntimeContentParent);
    REQUIRED(DefaultBackground);
    REQUIRED(DefaultBackgroundRenderer);
    FIELD(DefaultBackgroundMaterial);
    REQUIRED(DefaultHeader);
    REQUIRED(StateNameText);
    REQUIRED(StateNameLocalizer);
    REQUIRED(CurrencyBar);
    REQUIRED(CloseButton);
    REQUIRED(StateAnimator);
}

bool DynamicTemplateEnterHolderUiController::ShouldAnimationPlay(const DynamicStateData::Animation& animation,
                                                                 const BaseGameState* transitionState) {
    if (!animation.Enabled) return false;
    if (!transitionState) return true;
    return !transitionState->IsDynamic() && std::ranges::count(animation.BlockedStates, transitionState->Name()) == 0;
}

void DynamicTemplateEnterHolderUiController::OnDynamicTemplateWasLoaded(DynamicStateData& data) {
    _data = &data;
    SetUiData();
    // Switched on first, so that the screen is not switched off and on again by moving in.
    Owner().SetActive(true);
    ResizeRuntimeCanvas();
    SaferAreaSystem::ForceCallbacksImmediately();
    StartRoutine(EnterNextFrame());
}

void DynamicTemplateEnterHolderUiController::OnDynamicStateExit() {
    StateAnimator->OnExit(ShouldAnimationPlay(_data->ExitAnimation, BrskGameStateManager::Instance()->NextState()));
}

void DynamicTemplateEnterHolderUiController::OnEnterAnimationStarted() {
    // A Close tapped while the screen slides in is kept by its state until the screen has arrived.
    CloseButton->SetInteractable(true);
}

void DynamicTemplateEnterHolderUiController::OnEnterAnimationFinished() {
    _activeDynamicTemplate = _data->RuntimeTransform ? &_data->RuntimeTransform->Owner() : nullptr;
    CloseButton->SetInteractable(true);
}

void DynamicTemplateEnterHolderUiController::OnExitAnimationStarted() {
    CloseButton->SetInteractable(false);
}

void DynamicTemplateEnterHolderUiController::OnExitAnimationFinished() {
    Engine::Destroy(_activeDynamicTemplate);
    const BaseGameState* next = BrskGameStateManager::Instance()->NextState();
    if (!next || !next->IsDynamic()) Owner().SetActive(false);
}

void DynamicTemplateEnterHolderUiController::OnCreated() {
    ActiveComponent::OnCreated();
    StateEvent->AddListener(this);
    AnimationEvent->AddListener(this);
    Owner().SetActive(false);
    HolderData->SetData(UiCamera, MainCanvas, DialogRoot);
}

void DynamicTemplateEnterHolderUiController::OnDestroyed() {
    ActiveComponent::OnDestroyed();
    StateEvent->RemoveListener(this);
    AnimationEvent->RemoveListener(this);
}

void DynamicTemplateEnterHolderUiController::OnFrame() {
    if (_data && _data->CurrencyState) CurrencyBar->UpdateCurrency(*_data->CurrencyState);
    if (_data && !_data->CustomHeader) FitTitle();
}

void DynamicTemplateEnterHolderUiController::SetUiData() {
    DefaultHeader->SetActive(!_data->CustomHeader);
    const int top = _data->CustomHeader ? _data->HeaderSpacingOverride : -DefaultHeaderHeight;
    RuntimeContentParent->SetOffsetMax({RuntimeContentParent->OffsetMax().x, top});

    const BackgroundOverrideMode background = _data->BackgroundOverride;
    DefaultBackground->SetActive(background != BackgroundOverrideMode::Custom);
    DefaultBackgroundRenderer->SetMaterial(background == BackgroundOverrideMode::Material ? _data->MaterialOverride
                                                                                          : DefaultBackgroundMaterial);

    if (_data->CustomHeader) return;
    CurrencyBar->SwitchCurrencyMode(_data->CurrencyView);
    StateNameLocalizer->Localize(_data->StateNameLocalizationKey);
    StateNameText->SetMaxSize(static_cast<float>(_data->StateNameTextSize));
    // The title has the whole header to itself when there are no balances.
    const float titleEnd =
        _data->CurrencyView == CurrencyView::None ? 0 : -CurrencyBar->GetComponent<Engine::RectTransform>()->Width();
    StateNameText->RectTransform().SetOffsetMax({titleEnd, StateNameText->RectTransform().OffsetMax().y});
}

void DynamicTemplateEnterHolderUiController::FitTitle() {
    // A title stays on one line, unless the balances leave it so little room that it would shrink there below what
    // reads beside them: then it takes two. The room is known once the canvas has its size.
    const float room = StateNameText->RectTransform().Width();
    const bool twoLines = room > 0 && StateNameText->PreferredWidth() * LeastTitleShare > room;
    StateNameText->SetWraps(twoLines);
    // Two lines stand closer, so that a tall script's letters keep inside the header.
    StateNameText->SetLineSpacing(twoLines ? TwoLineSpacing : 1);
}

void DynamicTemplateEnterHolderUiController::ResizeRuntimeCanvas() {
    Engine::RectTransform& screen = *_data->RuntimeTransform;
    screen.SetParent(RuntimeContentParent, Engine::Keep::Local);
    screen.SetPivot(Vector2(0.5f));
    screen.Fill();
}

Engine::Task<> DynamicTemplateEnterHolderUiController::EnterNextFrame() {
    // The screen is loaded before its state is entered, so the state that it replaces is still the current one.
    const auto machine = BrskGameStateManager::Instance();
    const bool isEntered = machine->CurrentState() == machine->NextState();
    const bool play =
        ShouldAnimationPlay(_data->EntryAnimation, isEntered ? machine->PreviousState() : machine->CurrentState());

    const PositionTweenEvent& slide = *StateAnimator->TweenEnterEvent;
    const float height = slide.TargetTransform->AnchoredPosition().y;
    if (play && height > -1) slide.TargetTransform->SetAnchoredPosition(slide.StartPosition);
    if (!play && height < 0) slide.TargetTransform->SetAnchoredPosition(slide.EndPosition.Value());

    co_await Engine::NextFrame();
    StateAnimator->OnEnter(play);
}

} // namespace Korvalen::Brisklane
