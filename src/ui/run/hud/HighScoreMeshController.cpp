/*
 * Loads the lettering that fits the player's language, places it below this object and keeps its
 * opacity up to date. OnCreated makes the choice once, so a later change of language has no effect
 * on it. OnUpdate then applies Alpha, limited during a pause.
 */
#include "ui/run/hud/HighScoreMeshController.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "foundation/localization/L10n.h"

namespace Korvalen::Brisklane {

namespace {

constexpr std::array<std::string_view, 4> TwoLineLanguages{"ru", "ar", "fr", "pt"};
constexpr float OneLineHeight = 34.8f;
constexpr float TwoLineHeight = 60;

} // namespace

DESCRIBE(HighScoreMeshController, Engine::Component) {
    FIELD(Alpha);
    FIELD(PausedAlpha);
    FIELD(Scale);
    FIELD(Allow2Lines);
    FIELD(MeshParentLayout);
}

void HighScoreMeshController::OnCreated() {
    // Both conditions must hold: "fr" with Allow2Lines takes the two-line lettering and height 60,
    // without it one line and 34.8.
    const bool hasTwoLines = Allow2Lines && std::ranges::count(TwoLineLanguages, L10n::Language()) > 0;
    if (MeshParentLayout) MeshParentLayout->SetMinHeight(hasTwoLines ? TwoLineHeight : OneLineHeight);

    const std::string path = hasTwoLines ? "UI/HighScoreTexts/Highscore2Line" : "UI/HighScoreTexts/Highscore";
    const Ref<Engine::CanvasGroup> lettering = Engine::Assets::Load<Engine::CanvasGroup>(path);
    if (!lettering) throw Engine::ContentError("Failed to instantiate mesh renderer for mesh: {}", path);
    _lettering = Engine::Instantiate(lettering, &GetTransform());
    _lettering->GetTransform().SetLocalScale(Vector3(Scale));
    UpdateHighscoreAlpha(Alpha);
}

void HighScoreMeshController::OnUpdate() {
    // A pause can only dim: an Alpha of 1 becomes 0.3 by default, while 0.1 stays 0.1.
    if (_lettering) UpdateHighscoreAlpha(GamePaused ? std::min(Alpha, PausedAlpha) : Alpha);
}

void HighScoreMeshController::UpdateHighscoreAlpha(float alpha) {
    _lettering->Alpha = Math::Clamp01(alpha);
}

} // namespace Korvalen::Brisklane
