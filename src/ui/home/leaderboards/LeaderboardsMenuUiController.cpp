/*
 * Swaps a set of pictures between one common icon and the sprites they were created with. Creation
 * registers the clicks and then records each picture's sprite and size, which the swap back relies
 * on. The two panels are shown and hidden independently of which icons are showing.
 */
#include "ui/home/leaderboards/LeaderboardsMenuUiController.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "ui/toolkit/buttons/GameActionButton.h"

namespace Korvalen::Brisklane {

DESCRIBE(LeaderboardsMenuUiController, StateControllerUiBehaviour) {
    REQUIRED(CloseButton);
    REQUIRED(GameCenterButton);
    REQUIRED(AchievementsButton);
    REQUIRED(GameCenterPanel);
    REQUIRED(AchievementsPanel);
    FIELD(GooglePlayImages);
    REQUIRED(GooglePlayIcon);
}

void LeaderboardsMenuUiController::OnCreated() {
    StateControllerUiBehaviour::OnCreated();
    CloseButton->RegisterClick(GameAction::Close);
    GameCenterButton->RegisterClick(GameAction::GameCenter);
    AchievementsButton->RegisterClick(GameAction::Achievements);
    SaveOriginalIconSprites();
}

void LeaderboardsMenuUiController::SaveOriginalIconSprites() {
    // Emptied first, so that saving again does not append a second set behind the first. Save only
    // while the pictures still show their own sprites.
    _googlePlayOriginalImages.clear();
    _googlePlayOriginalSizes.clear();
    for (const auto& image : GooglePlayImages) {
        _googlePlayOriginalImages.push_back(image->Sprite());
        _googlePlayOriginalSizes.push_back(image->RectTransform().SizeDelta());
    }
}

void LeaderboardsMenuUiController::SetPreLoginSprites() {
    for (const auto& image : GooglePlayImages) {
        image->SetSprite(GooglePlayIcon);
        // This changes the picture's size, which is why sizes are saved along with sprites.
        image->SetNativeSize();
    }
}

void LeaderboardsMenuUiController::SetPostLoginSprites() {
    // Bounded by the saved list too, so a picture added since the save is left as it is.
    for (size_t i = 0; i < GooglePlayImages.size() && i < _googlePlayOriginalImages.size(); ++i) {
        GooglePlayImages[i]->SetSprite(_googlePlayOriginalImages[i]);
        GooglePlayImages[i]->RectTransform().SetSizeDelta(_googlePlayOriginalSizes[i]);
    }
}

void LeaderboardsMenuUiController::UpdateLeaderBoardsButton(bool visible) {
    GameCenterPanel->SetActive(visible);
}

void LeaderboardsMenuUiController::UpdateAchievementsButtons(bool visible) {
    AchievementsPanel->SetActive(visible);
}

} // namespace Korvalen::Brisklane
