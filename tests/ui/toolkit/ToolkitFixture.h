/*
 * Keeps tweens moving while a test runs its canvas, and offers helpers that load a language, tell
 * whether a part is visible and play a drag.
 */
#pragma once

#include "engine/canvas/CanvasFixture.h"
#include "engine/core/Loop.h"
#include "foundation/localization/L10n.h"
#include "ui/toolkit/tween/TweenFactory.h"

namespace Korvalen::Brisklane {

/// A canvas with running tweens and, on request, texts.
class ToolkitFixture : public Engine::CanvasFixture {
protected:
    ToolkitFixture() { Engine::Loop::On(Engine::Phase::Update).Add(&TweenFactory::OnUpdate); }

    static void LoadLanguage(const char* code) {
        const Engine::Task<> loading = L10n::InitAsync(std::make_shared<ResourcesLocalizationLoader>(), code);
        // A failed assertion returns from this helper only; the test itself goes on.
        ASSERT_TRUE(RunUntil([&] { return loading.IsDone(); }));
    }

    bool IsShown(std::string_view path) const { return Part(path).Owner().IsActiveInHierarchy(); }

    static void Drag(Vector2 from, Vector2 to, int frames) {
        Press(from);
        // With 4 frames the moves land at 0.25, 0.5, 0.75 and 1, so the last one reaches `to`.
        for (int frame = 1; frame <= frames; ++frame) Move(Math::Lerp(from, to, static_cast<float>(frame) / frames));
        Lift(to);
    }
};

} // namespace Korvalen::Brisklane
