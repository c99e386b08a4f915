#pragma once

#include "config/records/RaceRecords.h"
#include "data/modes/DailyContest.h"
#include "engine/core/Dep.h"
#include "engine/core/Ref.h"
#include "player/ConfigurationManager.h"
#include "player/record/LocalRepositories.h"

#include <memory>
#include <optional>
#include <string>

namespace Korvalen::Brisklane {

class DailyContestManager;
class TutorialManager;
class YardManager;

/// Builds the contest's terms from the configuration document over the editor's. It edits one configuration in
/// place, so that the difficulty records that an offer holds stay the ones in force.
class DailyContestConfigurationManager : public ConfigurationManager<DailyContestConfiguration> {
public:
    using ConfigurationManager::ConfigurationManager;

protected:
    DailyContestConfiguration ParseBackendConfiguration(const GameBackendConfiguration& configuration) override;
};

/// Developer switches of the contest.
class DailyContestDebugPanel {
public:
    /// Every new offer is a survival run, open at once.
    static bool& AlwaysSurvival();

    void Init(DailyContestManager& manager) { _manager = &manager; }

private:
    DailyContestManager* _manager = nullptr;
};

/// Offers the day's time trial or survival run on the race yard. One offer is ready at a time; a new one opens each
/// day at the configured local hour, and the modes and the three tracks take turns. The player's start marks it used
/// (it is then also the current offer, the very same record), and going home afterwards hands out the next.
class DailyContestManager : public Engine::Trackable {
public:
    static constexpr int NumberOfTracks = Config::TimeTrialTracks;

    Dep<Brisklane::YardManager> YardManager;
    Dep<Brisklane::TutorialManager> TutorialManager;
    /// May be unset: the editor's terms then stand.
    Enterprise::BackendConfigurationManager* BackendConfigurationManager = nullptr;

    DailyContestConfigurationManager ConfigurationManager;
    DailyContestOfferRepository OfferRepository;
    DailyContestDebugPanel DebugPanel;
    /// Stands in for the clock when set.
    std::optional<DateTime> OverridenNowDate;

    /// Copies the editor's terms, which are never changed.
    explicit DailyContestManager(DailyContestConfiguration* defaults);
    void Init();
    void OnConfigurationChanged();

    DailyContestConfiguration* Configuration() { return &ConfigurationManager.Configuration; }
    bool IsDailyContestEnabled() const { return ConfigurationManager.Configuration.Enabled; }
    bool CanShowDailyContestButton() const;
    bool CanShowDailyContestButtonOnCurrentYard() const;
    /// The local time.
    DateTime Now() const;

    /// These three are none while there is no contest.
    std::shared_ptr<DailyContestOffer> ReadyOffer() const { return _readyOffer; }
    std::shared_ptr<DailyContestOffer> CurrentOffer() const { return _currentOffer; }
    std::shared_ptr<DailyContestOfferData> CurrentOfferData() const { return _currentOfferData; }

    void ActivateNextOffer();
    void DeactivateReadyOffer();
    std::shared_ptr<DailyContestOffer> GetNewOffer();
    /// Opens the ready offer after `span` from now.
    void EnableOffer(TimeSpan span);
    /// The player has paid the ready offer's entry on these terms: it is used, and its run owed until it starts.
    void UseCurrentOffer(std::shared_ptr<DailyContestOfferData> selectedOfferData);
    /// The player has paid a retry of the current offer, for a video or not: its run is owed until it starts.
    void BuyRetry(bool forVideo);
    /// The run paid for starts: it is owed no longer.
    void StartPaidRun();
    /// A run paid for that has not started, kept across a launch: home plays it.
    bool OwesRun() const { return _currentOffer && _currentOffer->EntryPaid; }
    /// The configured terms of `difficulty`, none where the contest has none.
    std::shared_ptr<DailyContestOfferData> TermsOf(DailyContestDifficulty difficulty);
    static DailyContestDifficulty DifficultyOf(const DailyContestOfferData& terms);
    std::shared_ptr<DailyContestOffer> GetLastOffer() const;
    void SaveOffer(const std::shared_ptr<DailyContestOffer>& offer);

    /// Today at the opening hour, moved a day as asked; UTC.
    DateTime GetNewOfferEnabledTime(bool mustBeInPast, bool mustBeInFuture) const;
    /// Local.
    DateTime GetTodayDateWithEnableAtHour() const;
    /// The hour at which a contest day begins, and its offer opens.
    TimeSpan ContestDayStart() const;
    /// Whether the offer opens as its played day and the configured hour have it in the zone of now.
    bool OpensAsConfigured(const DailyContestOffer& offer) const;
    static RunnerMode GetModeForNewOffer(const std::shared_ptr<DailyContestOffer>& lastOffer);

    /// "easy", "medium" or "hard"; none without a current offer.
    std::optional<std::string> GetCurrentDifficultyAnalyticsId() const;
    static std::string StringFromDifficulty(DailyContestDifficulty difficulty);

    static DailyContestOfferEntity MapToEntity(const DailyContestOffer& offer);
    /// An older save kept no played day: it is the day of the offer's use, or else the one that ended as it opened,
    /// each a contest day that starts at `dayStart`.
    static std::shared_ptr<DailyContestOffer> MapFromEntity(const DailyContestOfferEntity& entity, TimeSpan dayStart);
    static RunnerMode MapToRunnerMode(DailyContestType type);
    static DailyContestType MapFromRunnerMode(RunnerMode mode);

private:
    /// Takes up the run that the kept offer owes, as it was paid; false where it owes none that can be played.
    bool ResumeOwedRun();

    std::shared_ptr<DailyContestOffer> _readyOffer;
    std::shared_ptr<DailyContestOffer> _currentOffer;
    std::shared_ptr<DailyContestOfferData> _currentOfferData;
};

} // namespace Korvalen::Brisklane
