/*
 * Writes a score and its multiplier, then shifts the score to make room for the multiplier.
 * SetData counts the multiplier's digits, and that count picks the layout offset. Digit pictures
 * take precedence over plain text when both are assigned.
 */
#include "ui/home/ScorePanelController.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/text/Format.h"
#include "ui/toolkit/text/ImageTextController.h"

namespace Korvalen::Brisklane {

DESCRIBE(ScorePanelController, Engine::Component) {
    REQUIRED(ScoreTextRT);
    FIELD(ScoreITC);
    FIELD(ScoreText);
    FIELD(MultiplierGO);
    FIELD(MultiplierITC);
}

void ScorePanelController::SetData(int64_t multiplier, int64_t score, bool showOne, bool showLeaderboardsButton) {
    if (ScoreITC)
        ScoreITC->SetValue(Math::ToInt(static_cast<double>(score)));
    else if (ScoreText)
        ScoreText->SetContent(Engine::ToText(score, "N0", Engine::Culture::Current()));

    // Stays 0 when the multiplier is hidden or its parts are not assigned, so the score then takes
    // the layout without one.
    int digits = 0;
    if (MultiplierGO && MultiplierITC) {
        if (multiplier > 1 || showOne) {
            // Serves as an index into the three-entry tables below, so it must stay within 0 to 2.
            // Multipliers of 10 and of 250 both give 2.
            digits = multiplier > 9 ? 2 : 1;
            MultiplierITC->SetValue(Math::ToInt(static_cast<double>(multiplier)));
        }
        MultiplierGO->SetActive(digits > 0);
    }
    MakeRoomForMultiplier(digits, showLeaderboardsButton);
}

void ScorePanelController::MakeRoomForMultiplier(int digits, bool showLeaderboardsButton) {
    static constexpr std::array LeftMargins{35.0f, 90.0f, 109.0f};
    static constexpr std::array TextShifts{-25.0f, 5.0f, 15.0f};
    static constexpr float ShiftWithoutButton = 25;

    if (ScoreITC) {
        // The right edge stays where the panel puts it, clear of an icon there.
        ScoreTextRT->SetOffsets({LeftMargins[digits], ScoreTextRT->OffsetMin().y}, ScoreTextRT->OffsetMax());
    } else {
        // A multiplier of 12 without the leaderboards button gives 15 + 25 = 40; a score alone
        // without it gives -25 + 25 = 0.
        const float x = TextShifts[digits] + (showLeaderboardsButton ? 0 : ShiftWithoutButton);
        ScoreTextRT->SetLocalPosition({x, ScoreTextRT->LocalPosition().y, 0});
    }
}

} // namespace Korvalen::Brisklane
