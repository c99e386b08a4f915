// The configuration document, downloaded or bundled, as each of its two records reads it.
#include "Fuzz.h"
#include "backend/config/CommonBackendConfiguration.h"
#include "config/GameBackendConfiguration.h"
#include "foundation/json/OutsideForms.h"

using namespace Korvalen;

namespace {

/// Read strictly, and as the configuration's manager reads it, where a bad value costs its entry or its field alone.
template <class Root>
void ReadBothWays(std::string_view text) {
    Fuzz::Refusing([&] { Json::Deserialize<std::shared_ptr<Root>>(text); });
    Fuzz::Refusing([&] { Json::ReadOutside<std::shared_ptr<Root>>(text, "The configuration"); });
}

void Read(std::string_view text) {
    ReadBothWays<Enterprise::CommonBackendConfiguration>(text);
    ReadBothWays<Brisklane::Config::GameBackendConfiguration>(text);
}

} // namespace

BRISKLANE_FUZZ(data, size) {
    const std::string_view text = Fuzz::Text(data, size);
    Read(text);
    // The bundled document is written by hand, with comments.
    Fuzz::Refusing([&] { Read(Json::WithoutComments(text)); });
    return 0;
}
