/*
 * Opens the wheel as the announcement of a running premium or doubler event, and makes it a real
 * spin when the premium event still holds a free one. CanOpenMasterPopup decides whether it may
 * show, StartFirstDraw draws the wheel and uses up the event's intro flag, and OnExit closes the
 * master pop-up.
 */
#include "states/shop/RouletteIntroState.h"

#include "backend/persistence/UserPrefs.h"
#include "data/popups/MasterPopups.h"
#include "flow/popups/BrskMasterPopupManager.h"
#include "meta/shop/roulette/DoublerRouletteEventManager.h"
#include "meta/shop/roulette/PremiumRouletteEventManager.h"
#include "player/TutorialManager.h"

namespace Korvalen::Brisklane {

void RouletteIntroState::StartFirstDraw(bool showPreviousProgression) {
    bool hasFreeSpin = false;
    if (PremiumRouletteEventManager->IsActive()) {
        Brisklane::PremiumRouletteEventManager::AddIntroDialogShowEvent();
        // Read before SetFreeSpin clears it, since the owed spin and Init below depend on the old
        // value.
        hasFreeSpin = PremiumRouletteEventManager->FreeSpin();
        PremiumRouletteEventManager->SetIntroEnabled(false);
        PremiumRouletteEventManager->SetFreeSpin(false);
        UserPrefs::Save();
    } else if (DoublerRouletteEventManager->IsActive()) {
        DoublerRouletteEventManager->SetIntroEnabled(false);
    }
    // Should the event have ended on the way here, this shows the normal wheel.
    if (hasFreeSpin) OweSpin(true);
    // Without a free spin the wheel opens as an intro, which StartSpin refuses to turn.
    Init(!hasFreeSpin, showPreviousProgression);
}

void RouletteIntroState::OnExit(BaseGameState* nextState, const Payload& data) {
    RouletteState::OnExit(nextState, data);
    const auto popups = BrskMasterPopupManager::Instance();
    popups->TryCloseMasterPopup(popups->MasterPopupStateConfig->RouletteIntroPopup);
}

std::string RouletteIntroState::CanOpenMasterPopup(const std::string&, const std::string&,
                                                   MasterPopupResolution& resolution) {
    // Set ahead of the checks, so that both refusals below carry it.
    resolution = MasterPopupResolution::GameCriteria;
    if (!TutorialManager->CanShowRouletteIntro()) return "TutorialManager.CanShowRouletteIntro = false";
    if (!PremiumRouletteEventManager->ShowIntro() && !DoublerRouletteEventManager->ShowIntro()) {
        return "ShowIntro of both Premium&Doubler Roulettes is false!";
    }
    resolution = MasterPopupResolution::CanOpen;
    return "";
}

} // namespace Korvalen::Brisklane
