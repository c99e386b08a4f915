/*
 * Drives two small animations of the developer menu: the toggle's sliding knob and the messages
 * that float over the screen. The toggle keeps its own clock and advances in OnFrame, while each
 * message runs on a DeveloperMenuAnimationTimer that UpdateFloatingText steps from outside. Both
 * use unscaled time, so they keep moving when game time is slowed or paused. Message items
 * circulate between an active list and a pool, and the shared canvas is switched on with a message
 * and off once the active list is empty.
 */
#include "devmenu/framework/DeveloperMenuAnimation.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/time/Time.h"
#include "engine/input/Screen.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::DeveloperMenu {

using namespace Engine;

void DeveloperMenuAnimationTimer::Start(float duration, float delay, std::function<void(float)> callback) {
    _callback = std::move(callback);
    Restart(duration, delay);
}

void DeveloperMenuAnimationTimer::Restart(float duration, float delay) {
    _delay = delay;
    _timer = 0;
    _duration = duration;
    // A duration of zero would give infinity here, and the first callback would then receive 0
    // times infinity, which is not a number.
    _oneOverDuration = 1 / duration;
    _isPlaying = true;
}

void DeveloperMenuAnimationTimer::Update(float deltaTime) {
    if (!_isPlaying) return;
    if (_delay > 0) {
        // Time left over when the delay runs out is not carried on. With a delay of 0.1 and steps
        // of 0.06, two updates are spent waiting and the third makes the first callback, at 0.
        _delay -= deltaTime;
        return;
    }
    // The callback gets the time before this step is added, so a duration of 1 with steps of 0.4
    // yields 0, 0.4, 0.8 and 1. The flag is cleared before the last call, so a callback that
    // restarts the timer stays started.
    if (_timer >= _duration) _isPlaying = false;
    // Runs a copy, because a callback that calls Start replaces _callback while it is still
    // executing.
    if (const auto callback = _callback) callback(_timer * _oneOverDuration);
    _timer = std::min(_timer + deltaTime, _duration);
}

DESCRIBE(ToggleAnimationComponent, Component) {
    FIELD(OffColor);
    FIELD(OnColor);
    FIELD(Knob);
    FIELD(BackgroundImage);
    FIELD(OffPosition);
    FIELD(OnPosition);
    FIELD(AnimationCurve);
    FIELD(AnimationDuration);
}

namespace {

/// The knob takes the mark's place in their shared parent: by its anchors, not by where it stands now, since a row
/// that was just made has not been laid out yet.
void PlaceAt(Image& knob, const RectTransform& mark) {
    RectTransform* rect = RectTransform::Of(knob.GetTransform());
    if (!rect) return;
    // The anchored position is measured from the anchors and pivot, so it puts the knob on the
    // mark only if those are copied too.
    rect->SetAnchors(mark.AnchorMin(), mark.AnchorMax());
    rect->SetPivot(mark.Pivot());
    rect->SetSizeDelta(mark.SizeDelta());
    rect->SetAnchoredPosition(mark.AnchoredPosition());
}

} // namespace

void ToggleAnimationComponent::SetState(bool isOn, bool animate) {
    const Ref<RectTransform>& mark = isOn ? OnPosition : OffPosition;
    const Color endColor = isOn ? OnColor : OffColor;
    if (!animate) {
        if (BackgroundImage) BackgroundImage->SetColor(endColor);
        if (Knob && mark) PlaceAt(*Knob, *mark);
        return;
    }
    _animationTimer = 0;
    _isAnimating = true;
    // Starting from the current position and colour lets a toggle that is flipped halfway turn
    // back without a jump. With no mark, start and end are equal and the knob stays put.
    const Vector3 start = Knob ? Knob->GetTransform().LocalPosition() : Vector3(0);
    const Vector3 end = mark ? mark->LocalPosition() : start;
    const Color startColor = BackgroundImage ? BackgroundImage->Color() : endColor;
    _step = [this, start, end, startColor, endColor, isOn](float t) {
        // The default curve, OutBack, rises above 1 before it settles; the clamp keeps the knob
        // from sliding past its mark and the colour from leaving its range.
        const float a = std::clamp(Eased(AnimationCurve, t), 0.0f, 1.0f);
        if (Knob) Knob->GetTransform().SetLocalPosition(start + (end - start) * a);
        if (Knob && t >= 1) {
            // The slide moved only the local position. Taking over the mark's anchors at the end
            // keeps the knob on the mark when the parent is resized later.
            if (const Ref<RectTransform>& mark = isOn ? OnPosition : OffPosition) PlaceAt(*Knob, *mark);
        }
        if (BackgroundImage) {
            BackgroundImage->SetColor(
                {startColor.r + (endColor.r - startColor.r) * a, startColor.g + (endColor.g - startColor.g) * a,
                 startColor.b + (endColor.b - startColor.b) * a, startColor.a + (endColor.a - startColor.a) * a});
        }
    };
}

void ToggleAnimationComponent::SetOnOffColor(Color onColor, Color offColor, Color knobColor) {
    // The background is not repainted here; the new colours show from the next SetState, and a
    // blend already under way keeps the end colour it captured.
    OnColor = onColor;
    OffColor = offColor;
    if (Knob) Knob->SetColor(knobColor);
}

void ToggleAnimationComponent::OnFrame() {
    if (!_isAnimating) return;
    float t = 0;
    // The last step is given exactly 1, not a ratio: with a duration of 0.2 and frames of 0.15 the
    // steps are 0, 0.75 and 1. A duration of zero also lands here and avoids the division.
    if (_animationTimer >= AnimationDuration) {
        _isAnimating = false;
        t = 1;
    } else {
        t = _animationTimer / AnimationDuration;
    }
    if (_step) _step(t);
    if (AnimationUpdateCallback) AnimationUpdateCallback(t);
    _animationTimer += Time::UnscaledDelta();
}

DESCRIBE(FloatingTextItem, Component) {
    FIELD(Text);
    FIELD(CanvasGroup);
    FIELD(AnimationDuration);
    FIELD(AnimationCurve);
    FIELD(AlphaAnimationCurve);
}

void FloatingTextItem::DisplayText(Vector2 spawn, std::string_view text, Color color, float duration, bool animated) {
    _originalAnchoredPosition = spawn;
    // The message travels 600 units up from where it appears.
    _targetAnchoredPosition = spawn + Vector2(0, 600);
    Owner().SetActive(true);
    if (Text) {
        Text->SetColor(color);
        Text->SetContent(text);
    }
    auto& rect = static_cast<RectTransform&>(GetTransform());
    rect.SetAnchoredPosition(spawn);
    _timer.Start(duration, 0, [this, animated](float t) { Step(t, animated); });
    // Runs the step for time 0 at once, so an animated item from the pool gets its alpha back
    // before the next frame update.
    _timer.Update(0);
}

void FloatingTextItem::Step(float t, bool animated) {
    if (animated) {
        const float a = std::clamp(Eased(AnimationCurve, t), 0.0f, 1.0f);
        static_cast<RectTransform&>(GetTransform())
            .SetAnchoredPosition(_originalAnchoredPosition + (_targetAnchoredPosition - _originalAnchoredPosition) * a);
        if (CanvasGroup) CanvasGroup->Alpha = 1 - Eased(AlphaAnimationCurve, t);
    }
    // Multiplying by the stored inverse of the duration can miss 1 by a rounding error, hence the
    // tolerance. An item that is not animated stays in place and is simply hidden at this point.
    if (std::abs(t - 1) < 0.000001f * std::max(std::abs(t), 1.0f)) Owner().SetActive(false);
}

DESCRIBE(DeveloperMenuFloatingTextComponent, Component) {
    FIELD(FloatingTextCanvas);
    FIELD(ItemTemplate);
}

void DeveloperMenuFloatingTextComponent::OnCreated() {
    if (FloatingTextCanvas) FloatingTextCanvas->Owner().SetActive(false);
}

void DeveloperMenuFloatingTextComponent::DisplayText(std::string_view text) {
    DisplayText(text, ItemTemplate && ItemTemplate->Text ? ItemTemplate->Text->Color() : Color::White);
}

void DeveloperMenuFloatingTextComponent::DisplayText(std::string_view text, Color color) {
    const Vector2 screen = Screen::Size();
    // Rounded down to whole pixels: a width of 1081 gives 540.
    const Vector2 centre{std::floor(screen.x / 2), std::floor(screen.y / 2)};
    DisplayText(text, color, ItemTemplate ? ItemTemplate->AnimationDuration : 1.6f, centre, true);
}

void DeveloperMenuFloatingTextComponent::DisplayText(std::string_view text, Color color, float duration,
                                                     bool animated) {
    const Vector2 position =
        ItemTemplate ? static_cast<RectTransform&>(ItemTemplate->GetTransform()).AnchoredPosition() : Vector2(0);
    DisplayText(text, color, duration, position, animated);
}

void DeveloperMenuFloatingTextComponent::DisplayText(std::string_view text, Color color, float duration,
                                                     Vector2 screenPoint, bool animated) {
    // Without a canvas or a template the message is dropped silently.
    if (!FloatingTextCanvas || !ItemTemplate) return;
    Ref<FloatingTextItem> item;
    if (!_pool.empty()) {
        item = _pool.back();
        _pool.pop_back();
    } else {
        item = Instantiate(ItemTemplate, &FloatingTextCanvas->GetTransform());
    }
    // The canvas may have been switched off after the last message, so it is turned on before the
    // point is converted and the item started.
    FloatingTextCanvas->Owner().SetActive(true);
    auto* parent = static_cast<RectTransform&>(item->GetTransform()).ParentRect();
    const Vector2 local =
        parent ? parent->ScreenToLocalPoint(screenPoint, FloatingTextCanvas->EventCamera()).value_or(Vector2(0))
               : Vector2(0);
    item->DisplayText(local, text, color, duration, animated);
    _active.push_back(item);
}

// The owner has to call this every frame, since the component has no frame handler of its own;
// otherwise messages neither move nor hide.
void DeveloperMenuFloatingTextComponent::UpdateFloatingText() {
    const float delta = Time::UnscaledDelta();
    // Walking backwards lets entries be erased without skipping one. Items that were destroyed
    // elsewhere are dropped, and finished ones go to the pool for reuse.
    for (size_t index = _active.size(); index-- > 0;) {
        const Ref<FloatingTextItem> item = _active[index];
        if (!item) {
            _active.erase(_active.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        item->UpdateFloatingTextItem(delta);
        if (item->IsPlaying()) continue;
        _pool.push_back(item);
        _active.erase(_active.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (_active.empty() && FloatingTextCanvas && FloatingTextCanvas->Owner().IsActiveSelf())
        FloatingTextCanvas->Owner().SetActive(false);
}

} // namespace Korvalen::DeveloperMenu
