#pragma once

#include "dialogs/run/SaveMeDialogState.h"

namespace Korvalen::Brisklane {

class CharacterManager;
class GameAudioEventManager;
class ObstacleArenaManager;
class TransportMetaCollectionManager;

/// The arena's offer to continue a stage after a crash: its first continue of the installation is free, later ones
/// cost a ticket, and a player without either may watch a video. The panel counts down on its own, shows who is still
/// running and the tournament's grand prize, and a refusal or the end of the countdown ends the stage. The game is
/// muted while it shows.
class ObstacleArenaSaveMeDialogPart : public SaveMeDialogPart {
public:
    static constexpr float ObstacleArenaSaveMeTimerDuration = 5;

    Dep<Brisklane::ObstacleArenaManager> ObstacleArenaManager;
    Dep<Brisklane::TransportMetaCollectionManager> TransportMetaCollectionManager;
    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<Brisklane::GameAudioEventManager> GameAudioEventManager;

    /// The arena's panel opens without its animation, once.
    bool OpenObstacleArenaFromInstantBookmarkOnNextEnter = false;

    using SaveMeDialogPart::SaveMeDialogPart;

    /// The no-tickets dialog's video, where that dialog was opened from here: false outside the arena's offer.
    bool TryContinueObstacleArenaSaveMeWithWatchVideoFromNoTickets();

    void Fill(SaveMeDialogData& data) override;
    void OnEnter() override;
    void OnExit() override;
    void Listen(SaveMeDialogController& view) override;
    void StopListening(SaveMeDialogController& view) override;
    /// Only once the panel has started its countdown.
    bool CanClose(const SaveMeDialogData& data) const override { return data.IsObstacleArenaTimerActive; }
    void CountDown() override;
    void Continue() override;
    void Decline() override { QuitObstacleArenaRun(); }
    std::optional<std::string> OfferType(const SaveMeDialogData& data) const override;
    void AddOfferEvent(const OfferEventData& event) override;

private:
    bool CanShowObstacleArenaWatchAdButton() const;
    void FillArenaFinalReward();
    void DisposeArenaFinalReward();
    void OnObstacleArenaSaveMeShown();
    void QuitObstacleArenaRun();
};

} // namespace Korvalen::Brisklane
