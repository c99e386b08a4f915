#pragma once

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "ui/toolkit/buttons/DialogActionButton.h"
#include "ui/toolkit/screens/DialogController.h"

namespace Korvalen::Brisklane {

class ClickableText;
class Localizer;

/// OK confirms; a tap beside the panel closes.
class AlertDialogController : public DialogController {
public:
    Ref<DialogActionButton> BackgroundButton;
    Ref<DialogActionButton> OkButton;

protected:
    void OnCreated() override;
};

class ExitGameDialogController : public DialogController {
public:
    Ref<DialogActionButton> YesButton;
    Ref<DialogActionButton> NoButton;

protected:
    void OnCreated() override;
};

/// An alert whose message comes from code.
class ToastDialogController : public AlertDialogController {
public:
    Ref<Engine::Text> DisplayText;
    Ref<Engine::Image> Picture;

    /// Shown in capitals, under `picture`, or the toast's own picture where it is null.
    void SetData(std::string_view message, Engine::Sprite* picture = nullptr);
};

/// A paragraph with a link, which fires `InfoLinkPressed`.
class InfoDialogController : public DialogController {
public:
    Ref<Brisklane::ClickableText> ClickableText;
    Ref<Brisklane::Localizer> Localizer;

    void SetData(std::string_view localizationKey);

protected:
    void OnCreated() override;
};

/// Fires `Confirm` with true for "rate" and false for "no", and `Close` with true for "not now" and otherwise false.
class RateThisAppDialogController : public DialogController {
public:
    Ref<DialogActionButton> CloseButton;
    Ref<DialogActionButton> RateButton;
    Ref<DialogActionButton> NotNowButton;
    Ref<DialogActionButton> NoButton;

protected:
    void OnCreated() override;
};

/// Covers the screen under a native dialog. A finger that comes down on it fires `Close`.
class TouchBlockingDialogController : public DialogController, public ITouchBlockingDialogController {
public:
    Ref<Engine::Image> BackgroundImage;
    Ref<Engine::Text> NameText;

    bool BlockTouches() const override { return _button->IsEnabled(); }
    void SetBlockTouches(bool block) override { _button->SetEnabled(block); }
    void SetName(std::string_view stateName) override;
    void SetBackgroundVisibility(bool visible) override { BackgroundImage->Owner().SetActive(visible); }

protected:
    void OnCreated() override;

private:
    Ref<DialogActionButton> _button;
};

/// A panel with a spinner that fades in while something is loading.
class FadingSpinnerDialogController : public DialogController {
public:
    enum class LoadingState { Loading, Idle };

    Ref<Engine::CanvasGroup> Panel;
    Ref<Engine::RectTransform> SpinnerRect;
    /// Degrees a second.
    float RotationSpeed = 10;
    float FadeSpeed = 2;
    LoadingState State = LoadingState::Idle;
    /// How far it has faded in, from 0 to 1.
    float Timer = 0;

    void OnUpdate() override;
};

class LoadingSpinnerDialogController : public FadingSpinnerDialogController, public ILoadingSpinnerDialogController {
public:
    void Toggle(bool show, bool blockTouches) override;
};

class ComplianceDialogController : public FadingSpinnerDialogController {};

/// Lights the bars of a signal icon one after another, again and again.
class NoInternetConnectionAnimationController : public Engine::Component {
public:
    std::vector<Ref<Engine::Image>> SignalImages;
    Color UnactiveColor = Color::FromRgb(0x98bfce);
    Color ActiveColor = Color::FromRgb(0x31547a);

protected:
    void OnFirstFrame() override { LightBar(); }

private:
    void OnFrame() override;
    void LightBar();

    size_t _spriteIndex = 0;
    float _startTime = 0;
};

} // namespace Korvalen::Brisklane
