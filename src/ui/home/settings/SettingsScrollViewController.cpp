/*
 * Fills the settings list and staggers the pop-in of its rows. A reload clears the old cells, adds
 * the new data and refreshes the view before the intro runs, as the intro works on cells that are
 * already spawned. Activation sets how the list behaves at its ends: clamped for Google Play on
 * PC, elastic elsewhere.
 */
#include "ui/home/settings/SettingsScrollViewController.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "platform/native/Publishing.h"
#include "ui/home/settings/SettingsCells.h"
#include "ui/toolkit/lists/ScrollViewController.h"
#include "ui/toolkit/tween/TweenEvent.h"

namespace Korvalen::Brisklane {

DESCRIBE(SettingsScrollViewController, ScrollViewController) {}

void SettingsScrollViewController::OnActivated() {
    ScrollViewController::OnActivated();
    const bool isDesktop = Publishing::Group() == StoreGroup::GooglePlayPc;
    const auto scroller = GetComponent<Engine::ScrollRect>();
    scroller->Movement = isDesktop ? Engine::MovementType::Clamped : Engine::MovementType::Elastic;
    scroller->Elasticity = isDesktop ? 0 : 0.1f;
}

void SettingsScrollViewController::Show(const std::vector<CellData>& rows, bool playIntro) {
    Clear();
    for (const CellData& row : rows) Add(row);
    RefreshView();
    if (playIntro) PlayIntroAnimation();
}

void SettingsScrollViewController::PlayIntroAnimation(float startingDelay) {
    constexpr float SecondsApart = 0.05f;
    float delay = startingDelay;
    for (const auto& cell : SpawnedCellControllers()) {
        if (const auto row = cell.As<SettingsCellController>(); row && row->ScaleEvent) {
            row->ScaleEvent->Delay = delay;
            row->ScaleEvent->Play();
        }
        // Grows for a cell without a scale event too, so the start depends on the place alone:
        // from 0, the third cell starts at 0.1 s.
        delay += SecondsApart;
    }
}

} // namespace Korvalen::Brisklane
