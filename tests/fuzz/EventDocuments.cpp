// A configuration file as the desktop hands it to the game, its comments stripped and its relative dates made current,
// and what the live events keep of their own progress in the preferences: the sign-in's state and extraction's tracks.
#include "Fuzz.h"
#include "backend/config/CommonBackendConfiguration.h"
#include "config/GameBackendConfiguration.h"
#include "data/events/SevenDaysSignInConfig.h"
#include "data/modes/ExtractionModeLiveOps.h"
#include "desktop/plugins/RelativeDates.h"
#include "foundation/json/JSONNode.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/json/JsonValue.h"

using namespace Korvalen;

BRISKLANE_FUZZ(data, size) {
    const std::string_view text = Fuzz::Text(data, size);
    // The desktop strips a document's comments before it expands its dates, and the records read what that gives.
    // Text that is no document is expanded as it is: that must hold too, though nothing would read it.
    std::string document;
    Fuzz::Refusing([&] { document = Json::WithoutComments(text); });
    // Either side of a cycle's start.
    for (const DateTime now :
         {DateTime::FromUnixMilliseconds(1798416000000), DateTime::FromUnixMilliseconds(1800835199000)}) {
        std::string expanded;
        Fuzz::Refusing([&] { expanded = Desktop::ExpandRelativeDates(document.empty() ? text : document, now); });
        if (document.empty() || expanded.empty()) continue;
        // Each record reads the document as Deserialize would, from one parse of it.
        Fuzz::Refusing([&] {
            const Json::Value value = Json::Value::Parse(expanded);
            Fuzz::Refusing(
                [&] { Json::Form<std::shared_ptr<Brisklane::Config::GameBackendConfiguration>>::Read(value); });
            Fuzz::Refusing([&] { Json::Form<std::shared_ptr<Enterprise::CommonBackendConfiguration>>::Read(value); });
        });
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
