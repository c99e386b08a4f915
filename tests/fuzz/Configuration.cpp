// The configuration document, downloaded or bundled, as each of its two records reads it.
#include "Fuzz.h"
#include "backend/config/CommonBackendConfiguration.h"
#include "config/GameBackendConfiguration.h"
#include "foundation/json/JsonSerializer.h"

using namespace Korvalen;

namespace {

void Read(std::string_view text) {
    Fuzz::Refusing([&] { Json::Deserialize<std::shared_ptr<Enterprise::CommonBackendConfiguration>>(text); });
    Fuzz::Refusing([&] { Json::Deserialize<std::shared_ptr<Brisklane::Config::GameBackendConfiguration>>(text); });
}

} // namespace

BRISKLANE_FUZZ(data, size) {
    const std::string_view text = Fuzz::Text(data, size);
    Read(text);
    // The bundled document is written by hand, with comments.
    Fuzz::Refusing([&] { Read(Json::WithoutComments(text)); });
    return 0;
}
