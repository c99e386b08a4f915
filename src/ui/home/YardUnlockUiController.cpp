/*
 * Fills the screen that offers yards for early unlocking, and wires the close button of a
 * promotional yard. The screen gathers its cells once on creation, and SetUi then shows a cell for
 * each yard beyond the highest unlocked one. Each cell receives its price data and shows either
 * the money button or the dynamite button.
 */
#include "ui/home/YardUnlockUiController.h"

#include "engine/canvas/text/Text.h"
#include "meta/collection/YardManager.h"
#include "ui/toolkit/buttons/GameActionButton.h"

namespace Korvalen::Brisklane {

DESCRIBE(YardUnlockCellController, Engine::Component) {
    REQUIRED(YardID);
    REQUIRED(UnlockNow);
    REQUIRED(UnlockButtonPriceText);
    REQUIRED(UnlockNowIap);
    REQUIRED(UnlockButtonPriceTextIap);
}

DESCRIBE(YardUnlockUiController, StateControllerUiBehaviour) {
    REQUIRED(CloseButton);
    // The rows are whichever cells the screen holds.
}

DESCRIBE(PromoYardUiController, Engine::Component) {
    REQUIRED(CloseButton);
}

void YardUnlockCellController::OnCreated() {
    // The click carries YardID, so the ID has to be set before the cell is created.
    UnlockNow->RegisterClick(GameAction::UnlockYardDynamites, YardID);
    UnlockNowIap->RegisterClick(GameAction::UnlockYard, YardID);
}

void YardUnlockCellController::Init(const BaseLockedYardUiData& data) {
    UnlockNowIap->Owner().SetActive(data.IsSoldForMoney());
    UnlockNow->Owner().SetActive(!data.IsSoldForMoney());
    // Picks the label by the same test that ShowPrice uses, so the price lands on the visible
    // button.
    data.ShowPrice(data.IsSoldForMoney() ? *UnlockButtonPriceTextIap : *UnlockButtonPriceText);
}

void YardUnlockUiController::OnCreated() {
    // Inactive cells are included because SetUi switches cells off and on; one that starts hidden
    // would otherwise never be listed.
    CellControllers = GetComponentsInChildren<YardUnlockCellController>(Engine::Search::IncludeInactive);
    CloseButton->RegisterClick(GameAction::Close);
    StateControllerUiBehaviour::OnCreated();
}

void YardUnlockUiController::SetUi(const YardManager& yardManager) {
    for (const auto& cell : CellControllers) {
        const int index = yardManager.GetYardIndexFromId(cell->YardID);
        // With 3 as the highest unlocked index, the cells of yards 4 and 5 show and that of yard 3
        // hides. Hidden cells are not filled.
        const bool isAhead = index > yardManager.HighestUnlockedYardIndex();
        cell->Owner().SetActive(isAhead);
        if (isAhead) cell->Init(GetLockedYardData(index, yardManager));
    }
}

BaseLockedYardUiData YardUnlockUiController::GetLockedYardData(int yardIndex, const YardManager& yardManager) {
    return {.UnlockPrice = yardManager.GetYardDefaultDynamiteUnlockPrice(yardIndex),
            .UnlockYardWithIap = yardManager.UnlockYardWithIap,
            .PurchasePack = yardManager.GetYardUnlockPurchasePack(yardIndex)};
}

void PromoYardUiController::OnCreated() {
    CloseButton->RegisterClick(GameAction::Close);
}

void PromoYardUiController::OnDestroyed() {
    // The button's object is destroyed explicitly along with this component; the check skips a
    // button that is already gone.
    if (CloseButton) Engine::Destroy(&CloseButton->Owner());
}

} // namespace Korvalen::Brisklane
