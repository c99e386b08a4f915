/*
 * Turns a string from outside into a `TextKey` only if the English texts hold that key. Reading
 * from JSON goes through `Known` too, and throws a `RefusedError` where `Known` gives none.
 */
#include "foundation/localization/TextKey.h"

#include "engine/core/text/OutsideText.h"
#include "foundation/localization/TextFiles.h"

namespace Korvalen::Enterprise {

std::optional<TextKey> TextKey::Known(std::string_view key) {
    if (key.empty() || !TextFiles::HasKey(key)) return std::nullopt;
    return TextKey(std::string(key));
}

} // namespace Korvalen::Enterprise

namespace Korvalen::Json {

Enterprise::TextKey Form<Enterprise::TextKey>::Read(const Value& value) {
    const std::string& written = value.AsString();
    if (auto key = Enterprise::TextKey::Known(written)) return *std::move(key);
    // Cut, so that a key of a megabyte makes no report of one.
    const std::string_view shown = Enterprise::Outside::Shown(written);
    // The dots are added only when the key was cut, so a short key is quoted without them.
    throw Enterprise::Outside::RefusedError("\"{}{}\" names none of the game's texts",
                                            Engine::WithInvisiblesShown(shown),
                                            shown.size() < written.size() ? "..." : "");
}

} // namespace Korvalen::Json
