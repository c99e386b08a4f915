// A configuration file as the desktop hands it to the game, its relative dates made current, and what the live events
// keep of their own progress in the preferences: the sign-in's state and extraction's tracks.
#include "Fuzz.h"
#include "backend/config/CommonBackendConfiguration.h"
#include "config/GameBackendConfiguration.h"
#include "data/events/SevenDaysSignInConfig.h"
#include "data/modes/ExtractionModeLiveOps.h"
#include "desktop/plugins/RelativeDates.h"
#include "foundation/json/JSONNode.h"
#include "foundation/json/JsonSerializer.h"

using namespace Korvalen;

BRISKLANE_FUZZ(data, size) {
    const std::string_view text = Fuzz::Text(data, size);
    // Either side of a cycle's start.
    for (const DateTime now :
         {DateTime::FromUnixMilliseconds(1798416000000), DateTime::FromUnixMilliseconds(1800835199000)}) {
        std::string expanded;
        Fuzz::Refusing([&] { expanded = Desktop::ExpandRelativeDates(text, now); });
        if (expanded.empty()) continue;
        Fuzz::Refusing(
            [&] { Json::Deserialize<std::shared_ptr<Brisklane::Config::GameBackendConfiguration>>(expanded); });
        Fuzz::Refusing([&] { Json::Deserialize<std::shared_ptr<Enterprise::CommonBackendConfiguration>>(expanded); });
    }
    Fuzz::Refusing([&] {
        if (const auto state = Brisklane::SevenDaysSignInEventState::FromJson(text))
            Brisklane::SevenDaysSignInEventState::FromJson(state->ToJsonClass().ToString());
    });
    Fuzz::Refusing([&] {
        for (const Enterprise::JSONNode& node : Enterprise::JSONNode::Parse(text).Childs())
            Brisklane::ExtractionModeRewardState::FromJson(node);
    });
    return 0;
}
