#pragma once

#include "engine/assets/Describe.h"
#include "engine/canvas/widgets/Selectable.h"
#include "media/audio/AudioEventData.h"

namespace Korvalen::Brisklane {

/// The tints of a kit button's face, which must stay opaque over its lip.
inline constexpr Engine::ColorBlock FaceColors{.Highlighted = Color::White,
                                               .Pressed = {0.9f, 0.9f, 0.9f, 1},
                                               .Selected = Color::White,
                                               .Disabled = {0.6f, 0.6f, 0.66f, 1}};

/// What a button of any class gets unless content says otherwise: the tap sounds, and a child called "Face" as its
/// face. Returns that face's graphic, for the button to tint.
template <class Button>
Ref<Engine::Graphic> ApplyButtonDefaults(Button& button, const Engine::Node& node) {
    using Audio::AbstractAudioEventData;
    if (!node.Has("AudioEventDown"))
        button.AudioEventDown.AudioEventData = Engine::Assets::Load<AbstractAudioEventData>("Audio/Ui/TapDown");
    if (!node.Has("AudioEventUp"))
        button.AudioEventUp.AudioEventData = Engine::Assets::Load<AbstractAudioEventData>("Audio/Ui/TapUp");
    if (!node.Has("Face")) button.Face = button.GetTransform().Find("Face").template As<Engine::RectTransform>();
    return button.Face && !node.Has("TargetGraphic") ? button.Face->template GetComponent<Engine::Graphic>() : nullptr;
}

} // namespace Korvalen::Brisklane
