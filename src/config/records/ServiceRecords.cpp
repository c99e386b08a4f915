/*
 * Binds document keys to the small records about downloads, service addresses, privacy, sharing
 * and the platform's game and store services. They are plain key lists without rules between
 * fields, and only the social section nests another record.
 */
#include "config/records/ServiceRecords.h"

#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Brisklane::Config {

JSON_KEYS(CdnItem) {
    keys.Add("t", &CdnItem::Type);
    keys.Add("u", &CdnItem::Url);
    keys.Add("sha", &CdnItem::Sha256Hash);
    // The member is 64 bits wide, so sizes past 2,147,483,647 fit.
    keys.AddAs<Json::Signed>("s", &CdnItem::FileSize);
}

JSON_KEYS(ServiceDiscoveryClientConfig) {
    keys.Add("aBUs", &ServiceDiscoveryClientConfig::AppBaseUrls);
}

JSON_KEYS(PrivacyConfiguration) {
    keys.Add("ePLT", &PrivacyConfiguration::ShowEPrivacyLegalTerms);
}

JSON_KEYS(SocialMediaSharing) {
    keys.Add("eSOSMS", &SocialMediaSharing::EnableSnakeOffSocialMediaSharing);
}

JSON_KEYS(Social) {
    keys.Add("sms", &Social::SocialMediaSharing);
}

JSON_KEYS(GameCenterActivity) {
    keys.Add("activityID", &GameCenterActivity::ActivityId);
    keys.Add("leaderboardIDs", &GameCenterActivity::LeaderboardIds);
}

JSON_KEYS(StoreEventPromotionData) {
    keys.Add("event-id", &StoreEventPromotionData::EventId);
}

} // namespace Korvalen::Brisklane::Config
