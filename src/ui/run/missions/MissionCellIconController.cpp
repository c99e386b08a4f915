/*
 * Draws a mission as one picture or as several item pictures; Show decides which by the number of
 * icons. Each of the two setters switches its own view on and the other off, so a cell that is
 * used again for another mission keeps nothing of the earlier view.
 */
#include "ui/run/missions/MissionCellIconController.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/core/Cast.h"
#include "modes/missions/ItemFetchMissionController.h"

namespace Korvalen::Brisklane {

DESCRIBE(MissionCellIconController, Engine::Component) {
    REQUIRED(SingleItemMissionIcon);
    REQUIRED(MultipleItemMissionPanel);
    REQUIRED(MultipleItemMissionIcons);
}

void MissionCellIconController::Show(const BaseMissionController& mission) {
    const auto* itemFetch = Engine::CastTo<const ItemFetchMissionController>(&mission);
    const auto icons = itemFetch ? itemFetch->ItemIcons() : std::vector{Need(mission.GetMissionConfig()).Icon};
    // A fetch mission for a single item counts as one picture too. An empty list goes to the
    // multiple view and turns its slots off.
    icons.size() == 1 ? SetRegularIcon(icons.front()) : SetMultipleImages(icons);
}

void MissionCellIconController::SetRegularIcon(Engine::Sprite* icon) {
    MultipleItemMissionPanel->SetActive(false);
    SingleItemMissionIcon->Owner().SetActive(true);
    SingleItemMissionIcon->SetSprite(icon);
}

void MissionCellIconController::SetMultipleImages(const std::vector<Engine::Sprite*>& icons) {
    MultipleItemMissionPanel->SetActive(true);
    SingleItemMissionIcon->Owner().SetActive(false);
    // Walks the slots, not the icons: with 3 slots and 2 icons, slots 0 and 1 are filled and slot
    // 2 is hidden. Icons past the last slot are not drawn.
    for (size_t index = 0; index < MultipleItemMissionIcons.size(); ++index) {
        MultipleItemMissionIcons[index]->Owner().SetActive(index < icons.size());
        if (index < icons.size()) MultipleItemMissionIcons[index]->SetSprite(icons[index]);
    }
}

} // namespace Korvalen::Brisklane
