#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/time/DateTime.h"

#include <string>

namespace Korvalen::Enterprise {
class IAppSession;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class TutorialManager;

enum class DeepLinkType {
    None = 0,
    OpenGame = 1,
    PromoCode = 2,
    TokenEvent = 3,
    DiggingEvent = 5,
    FloorIsLava = 6,
    CascadeOffer = 7,
    Runner = 8,
    PurchaseCharacter = 9,
    BuyLavaPassOffer = 10,
    BuyRemoveAdsOffer = 11,
    BuyInfiniteSaveMeOffer = 12,
    ShopState = 13,
    ObstacleArena = 14,
    ExtractionMode = 16
};

/// What a link to the token event reports, which the token event's manager, above the services, offers under this class
/// too.
class TokenEventLinks {
public:
    /// The app was opened by a link to the event `eventId`.
    virtual void AddLiveopsFeatureAppEnterEvent(const std::string& eventId) = 0;
    /// The event's screen has opened for the pending link.
    virtual void AddLiveopsFeatureDeeplinkStartEvent() = 0;

protected:
    ~TokenEventLinks() = default;
};

/// Turns the store promotion through which the app was opened into one pending destination, which it keeps until
/// whoever opens that destination reports it handled.
class DeepLinkManager : public Engine::Trackable {
public:
    using DeepLinkType = Brisklane::DeepLinkType;

    Dep<TokenEventLinks> TokenEventManager;
    Dep<Brisklane::TutorialManager> TutorialManager;
    Dep<Enterprise::IAppSession> AppSession;

    DeepLinkType CurrentPendingDeepLinkType = DeepLinkType::None;
    /// When the pending link opened the app, on the monotonic clock.
    TimeSpan TimeEnteredFromDeepLink = Engine::Clock::Monotonic();
    /// Whole seconds since the pending link opened the app.
    int SecondsSinceEnteredFromDeepLink() const;
    /// Raised once the destination of the pending link has opened, while it is still the pending one; the modes and
    /// events that a link leads to report it.
    Event<DeepLinkType> DeepLinkHandled;

    /// Asks the platform for a promotion and gives what is pending then; `None` when the platform has no promotion.
    DeepLinkType CheckDeepLinkType();
    static DeepLinkType ParseEvent(std::string_view eventId);
    void SetNextDeepLink(DeepLinkType type) { CurrentPendingDeepLinkType = type; }
    void SetDeepLinkAsHandled(DeepLinkType type);

private:
    static std::string GetDeepLinkDataFromNative();
    bool CheckCurrentPendingOpenStoreEventTypeValidity() const;
    void OnDeepLinkHandled(DeepLinkType type);
};

} // namespace Korvalen::Brisklane
