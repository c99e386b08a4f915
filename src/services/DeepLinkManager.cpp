/*
 * Turns the platform's promotion text into a destination: the JSON gives an event id, `ParseEvent`
 * maps it to a type, and `CheckDeepLinkType` stores that type as pending. Whoever opens the
 * destination then calls `SetDeepLinkAsHandled`, which notifies the listeners and clears it. The
 * pending type is the state that ties these steps together, and a link of another known type
 * replaces it once the tutorials are done.
 */
#include "services/DeepLinkManager.h"

#include "backend/timing/AppSession.h"
#include "config/records/ServiceRecords.h"
#include "data/events/TokenEventsIdRepo.h"
#include "engine/core/Enum.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/logging/KvLog.h"
#include "foundation/util/BuildConfig.h"
#include "platform/native/NativePlatformContext.h"
#include "platform/native/plugins/DevicePlugins.h"
#include "player/TutorialManager.h"

namespace Korvalen::Brisklane {

namespace {

/// None for a promotion that cannot be read: the app then simply opens.
std::optional<std::string> EventIdOf(const std::string& promotion) {
    try {
        return Json::ReadOutside<Config::StoreEventPromotionData>(promotion, "The store's promotion").EventId;
    } catch (const Engine::FormatError&) {
        return std::nullopt;
    }
}

} // namespace

DESCRIBE_ENUM(DeepLinkType, None, OpenGame, PromoCode, TokenEvent, DiggingEvent, FloorIsLava, CascadeOffer, Runner,
              PurchaseCharacter, BuyLavaPassOffer, BuyRemoveAdsOffer, BuyInfiniteSaveMeOffer, ShopState, ObstacleArena,
              ExtractionMode);

int DeepLinkManager::SecondsSinceEnteredFromDeepLink() const {
    // The cast drops the fraction: 61.9 seconds give 61.
    return static_cast<int>((Engine::Clock::Monotonic() - TimeEnteredFromDeepLink).TotalSeconds());
}

DeepLinkType DeepLinkManager::ParseEvent(std::string_view eventId) {
    using enum Brisklane::DeepLinkType;
    // `Runner` has no id here, so a promotion never leads to it; `SetNextDeepLink` can still make
    // it pending.
    static constexpr std::pair<std::string_view, DeepLinkType> Destinations[] = {
        {"homelink", OpenGame},
        {"promocode", PromoCode},
        {"pirate-treasures", DiggingEvent},
        {"lavaescape", FloorIsLava},
        {"cascade-offer", CascadeOffer},
        {"purchase-character", PurchaseCharacter},
        {"buy-lava-pass-offer", BuyLavaPassOffer},
        {"buy-remove-ads-offer", BuyRemoveAdsOffer},
        {"buy-infinite-save-me-offer", BuyInfiniteSaveMeOffer},
        {"shop", ShopState},
        {"obstacle-arena", ObstacleArena},
        {"extraction-mode", ExtractionMode},
    };
    // Token event ids live in their own list, which is asked first and so wins over an equal id in
    // the table.
    if (TokenEventsIdRepo::Contains(eventId)) return TokenEvent;
    for (const auto& [id, type] : Destinations) {
        if (id == eventId) return type;
    }
    return None;
}

std::string DeepLinkManager::GetDeepLinkDataFromNative() {
    return NativePlatformContext::DeepLinkPlugin()->GetInAppEventData();
}

bool DeepLinkManager::CheckCurrentPendingOpenStoreEventTypeValidity() const {
    return TutorialManager->AreInitialTutorialsDone();
}

DeepLinkType DeepLinkManager::CheckDeepLinkType() {
    const std::string promotion = GetDeepLinkDataFromNative();
    // The answer is `None`, but an earlier pending link stays in its field untouched.
    if (promotion.empty()) return DeepLinkType::None;

    const std::string eventId = EventIdOf(promotion).value_or("");
    const DeepLinkType type = ParseEvent(eventId);
    // A repeat of the pending type is ignored, so asking again while the same promotion is still
    // there neither restarts the time nor reports the token event's entry twice. Until the initial
    // tutorials are done, a link is not taken up at all.
    if (type != DeepLinkType::None && type != CurrentPendingDeepLinkType &&
        CheckCurrentPendingOpenStoreEventTypeValidity()) {
        CurrentPendingDeepLinkType = type;
        TimeEnteredFromDeepLink = Engine::Clock::Monotonic();
        if (type == DeepLinkType::TokenEvent) TokenEventManager->AddLiveopsFeatureAppEnterEvent(eventId);
    }
    // The game is already open at this point, so this link is handled at once and the method
    // returns `None` for it.
    if (CurrentPendingDeepLinkType == DeepLinkType::OpenGame) SetDeepLinkAsHandled(DeepLinkType::OpenGame);
    return CurrentPendingDeepLinkType;
}

void DeepLinkManager::SetDeepLinkAsHandled(DeepLinkType type) {
    if (type == CurrentPendingDeepLinkType) {
        OnDeepLinkHandled(type);
    } else {
        const Engine::InvalidOperationError error(
            "SetDeepLinkAsHandled called with deep link {}, while the current Deep Link is {}!", Engine::EnumName(type),
            Engine::EnumName(CurrentPendingDeepLinkType));
        // A mismatch raises no event. Where the error is thrown, the pending link survives; where
        // it is only reported, the pending link is dropped below.
        if (BuildConfig::IsProdOrDevel) throw error;
        KvLog::Report.NotifyException(error);
    }
    CurrentPendingDeepLinkType = DeepLinkType::None;
}

void DeepLinkManager::OnDeepLinkHandled(DeepLinkType type) {
    if (type == DeepLinkType::TokenEvent) TokenEventManager->AddLiveopsFeatureDeeplinkStartEvent();
    DeepLinkHandled.Raise(type);
}

} // namespace Korvalen::Brisklane
