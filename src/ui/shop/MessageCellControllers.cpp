/*
 * Fills the shop's plain cells: lines of text, a countdown and two buttons. Text and button cells
 * are set when their data arrives, the buttons passing that data on with their action, while the
 * countdown is rewritten on each frame. The separator and the no-products message reuse the text
 * cell's update unchanged.
 */
#include "ui/shop/MessageCellControllers.h"

#include "engine/canvas/text/Text.h"
#include "engine/core/time/Countdown.h"
#include "services/TimerTextHelper.h"
#include "ui/shop/ShopCellData.h"
#include "ui/toolkit/buttons/GameActionButton.h"
#include "ui/toolkit/text/Localizer.h"

namespace Korvalen::Brisklane {

DESCRIBE(StoreTextCellController, BrskCellController) {
    REQUIRED(Label);
}

DESCRIBE(StoreSeparatorCellController, StoreTextCellController) {}
DESCRIBE(StoreNoAdsCellController, BrskCellController) {}
DESCRIBE(StoreNoIAPsCellController, StoreTextCellController) {}

DESCRIBE(StoreTimerCellController, BrskCellController) {
    REQUIRED(TimerText);
}

DESCRIBE(EarnInGamesCellController, BrskCellController) {
    REQUIRED(Button);
}

DESCRIBE(GetFreeCellController, BrskCellController) {
    REQUIRED(Button);
}

void StoreTextCellController::UpdateCell(const CellData& data) {
    BrskCellController::UpdateCell(data);
    Label->Localize(Need(DataAs<StoreTextCellData>()).LocalizationKey);
}

void StoreTimerCellController::OnFrame() {
    if (const auto timer = DataAs<StoreTimerCellData>()) {
        // The time left is worked out anew from the expiration time instead of being counted down
        // here, so uneven frames add up to no error.
        TimerText->SetContent(TimerTextHelper::GetFormattedTimerText(Engine::Countdown::Until(timer->ExpirationTime)));
    }
}

void EarnInGamesCellController::UpdateCell(const CellData& data) {
    BrskCellController::UpdateCell(data);
    Button->RegisterClick(GameAction::EarnInGames, data);
}

void GetFreeCellController::UpdateCell(const CellData& data) {
    BrskCellController::UpdateCell(data);
    Button->RegisterClick(GameAction::Get, data);
}

} // namespace Korvalen::Brisklane
