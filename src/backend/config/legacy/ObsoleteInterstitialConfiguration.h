#pragma once

#include "foundation/json/JsonRecord.h"

#include <cstdint>
#include <memory>

namespace Korvalen::Enterprise::ObsoleteCommon::Ads {

/// A change of state at which an interstitial may show.
struct InterstitialTransition {
    Json::Text FromStateName;
    Json::Text ToStateName;

    JSON_RECORD(InterstitialTransition);
};

/// Interstitial timing.
struct AdConfiguration {
    Json::List<int> Timeouts;
    Json::List<int> PreloadTimeouts;
    int FirstAdPrepareTimeout = 0;
    int FirstAdPrepareSkippedSessions = 0;
    Json::List<InterstitialTransition> InterstitialTransitions;

    JSON_RECORD(AdConfiguration);
};

/// A promotion campaign.
struct Campaign {
    Json::Text AdId;
    Json::Text ActionUrl;
    Json::Text ImpressionUrl;
    Json::Text ClickUrl;
    Json::Text PreviewUrl;
    int ImpressionLimit = 0;
    int ExpirationTime = 0;
    Json::Text AppId;
    std::int64_t FirstPresentedToUserTime = 0;
    int Impressions = 0;
    bool WasPresentedToUser = false;
    int SequenceTimeout = 0;
    int AutoHideTimeout = 0;
    Json::Text Type;
    int UserWatchCount = 0;
    Json::Text ActionUrlChildSafe;
    Json::Text DreamingOfType;

    JSON_RECORD(Campaign);
};

/// The ad section.
struct Ad {
    std::shared_ptr<Ads::AdConfiguration> AdConfiguration;
    Json::List<Campaign> AdDreamingOf;
    std::shared_ptr<Campaign> AdSAPromo;
    Json::List<Campaign> UpdateBanner;

    JSON_RECORD(Ad);
};

/// Pop-up rules for a session.
struct PopUpConfig {
    int StartSessionTimeWindowDuration = 0;
    int StartSessionPopUpCountLimit = 0;
    Json::List<std::string> StartSessionPopUpPriorityList;
    int MidSessionTimeWindowDuration = 0;
    Json::List<std::string> MidSessionPopUpPriorityList;

    JSON_RECORD(PopUpConfig);
};

/// A change of screen at which a pop-up may show.
struct Transition {
    Json::Text FromScreenId;
    Json::Text ToScreenId;

    JSON_RECORD(Transition);
};

/// The caps and silences of one pop-up.
struct PopUp {
    Json::Text Id;
    int FirstStartSilenceDuration = 0;
    int FirstStartSilenceSessionCount = 0;
    int PrepareSessionSilenceDuration = 0;
    int PrepareLastShowSilenceDuration = 0;
    int ShowSessionSilenceDuration = 0;
    int ShowLastShowSilenceDuration = 0;
    Json::List<Transition> ShowScreenTransitions;
    int DailyCap = 0;
    int FirstStartCap = 0;
    int AppUpdateCap = 0;
    int LastShowSilenceSessionCount = 0;

    JSON_RECORD(PopUp);
};

/// The pop-up section.
struct Ext {
    std::shared_ptr<Ads::PopUpConfig> PopUpConfig;
    Json::List<PopUp> PopUps;

    JSON_RECORD(Ext);
};

/// An older view of the document's ad and pop-up sections. It can be read and written, but no feature does.
struct ObsoleteInterstitialConfiguration {
    std::shared_ptr<Ad> ad;
    std::shared_ptr<Ads::Ext> Ext;

    JSON_RECORD(ObsoleteInterstitialConfiguration);
};

} // namespace Korvalen::Enterprise::ObsoleteCommon::Ads
