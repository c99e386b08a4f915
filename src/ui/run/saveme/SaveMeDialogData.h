#pragma once

#include "data/run/SaveMeConfig.h"
#include "engine/core/Dep.h"

namespace Korvalen::Brisklane {

class CachedSprite;
class CurrencyState;
class InfiniteSaveMeIAPManager;

/// What the save-me dialog shows for one crash.
struct SaveMeDialogData {
    Brisklane::SaveMeOption SaveMeOption;
    std::shared_ptr<Brisklane::CurrencyState> CurrencyState;
    /// The countdown's length in seconds, and the part of it that is left.
    float Timer = 0;
    float Progress = 1;
    int ExtraLives = 0;
    /// Dynamite is not introduced until the vault tutorial is done.
    bool StillOnTutorial = false;
    bool CanContinueRunByWatchingVideo = false;
    bool CanContinueRunForDynamites = false;
    bool ContinueRunLocalizedTextEnabled = false;
    /// The offer of unlimited continues that the dialog shows below its buttons.
    Dep<Brisklane::InfiniteSaveMeIAPManager> InfiniteSaveMeOffers;

    bool IsObstacleArenaSaveMe = false;
    int ObstacleArenaAlivePlayers = 0;
    int ObstacleArenaInitialAlivePlayers = 0;
    int ObstacleArenaTicketBalance = 0;
    /// Set by the arena's panel once it has appeared.
    bool IsObstacleArenaTimerActive = false;
    std::string ObstacleArenaFinalRewardName;
    std::string ObstacleArenaFinalRewardSpriteName;
    std::shared_ptr<CachedSprite> ObstacleArenaFinalRewardSprite;
    bool CanContinueObstacleArenaForFree = false;
    bool CanContinueObstacleArenaWithTicket = false;
    bool ShowObstacleArenaTicketFallbackButton = false;
    bool PlayObstacleArenaInstantOpen = false;
};

} // namespace Korvalen::Brisklane
