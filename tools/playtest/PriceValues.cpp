#include "playtest/PriceValues.h"
#include "app/Main.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/text/Text.h"
#include "engine/canvas/text/TextLayout.h"
#include "engine/core/Enum.h"
#include "engine/core/text/OutsideText.h"
#include "engine/input/Screen.h"
#include "foundation/localization/L10n.h"
#include "meta/shop/purchasing/iap/StoreIapPackManager.h"
#include "platform/native/Publishing.h"
#include "playtest/Extensions.h"

#include <fmt/format.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Korvalen::Playtest {
namespace {

using namespace Engine;

/// Each price that the store wrote, as one line holds it, with what a screen is to show for it, where the two differ:
/// where the prices' formatter puts a unit after a bare amount.
std::vector<std::pair<std::string, std::string>> PricesWithUnits() {
    std::set<std::pair<std::string, std::string>> found;
    const Ref<Brisklane::Main> main = Brisklane::Main::Instance();
    const Enterprise::StoreIapPackManager* store = main ? main->StoreIapPackManager.Get() : nullptr;
    if (!store) return {};
    for (const auto& [id, pack] : store->AllPacks()) {
        if (!pack || !pack->WrittenPrice) continue;
        const std::string written = pack->WrittenPrice->AsLine().Written();
        const std::string shown = pack->FormattedPrice.Text().Written();
        if (!written.empty() && shown != written) found.emplace(written, shown);
    }
    return {found.begin(), found.end()};
}

/// A figure's own letters, which a price found inside a longer figure ("168", "68.5") would be a part of.
bool IsFigure(char letter) {
    return (letter >= '0' && letter <= '9') || letter == '.' || letter == ',';
}

/// Where `text` holds the store's `written` price as a figure of its own that does not go on as `shown` does.
bool HoldsBare(std::string_view text, std::string_view written, std::string_view shown) {
    for (size_t at = text.find(written); at != std::string_view::npos; at = text.find(written, at + 1)) {
        const size_t end = at + written.size();
        if ((at > 0 && IsFigure(text[at - 1])) || (end < text.size() && IsFigure(text[end]))) continue;
        if (text.substr(at, shown.size()) != shown) return true;
    }
    return false;
}

/// The label's letters as its reader reads them, its lines one after another with a space between.
std::string AsRead(Text& text) {
    const TextLayout& layout = text.CurrentLayout();
    std::string read;
    for (size_t line = 0; line < layout.Lines().size(); ++line) read += (line > 0 ? " " : "") + layout.LineAsRead(line);
    return read;
}

/// What a label that shows the store's price with its unit is wrong in: the unit missing after the amount, or the
/// price not read as it is written where a reader reads the label, from the right in a right-to-left language.
std::string Misprice(Text& text, std::string_view written, std::string_view shown) {
    if (HoldsBare(text.Content(), written, shown)) return fmt::format("\"{}\" for \"{}\"", written, shown);
    if (text.Content().find(shown) == std::string::npos) return {};
    if (const std::string read = AsRead(text); read.find(shown) == std::string::npos)
        return fmt::format("\"{}\" read as \"{}\"", shown, read);
    return {};
}

} // namespace

std::string FindBarePrices() {
    const auto prices = PricesWithUnits();
    if (prices.empty()) return "none";
    std::string found;
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
    for (const Canvas* canvas : Canvas::All()) {
        if (!canvas->IsRoot()) continue;
        for (const Ref<Text>& text : canvas->GetComponentsInChildren<Text>()) {
            if (!text->IsActiveAndEnabled() || text->Color().a <= 0) continue;
            const RectTransform& element = text->RectTransform();
            const Rect area = element.ToScreenRect(element.LocalRect(), canvas->EventCamera());
            if (area.width < 1 || area.height < 1 || !area.Overlaps(screen)) continue;
            for (const auto& [written, shown] : prices) {
                const std::string wrong = Misprice(*text, written, shown);
                if (wrong.empty()) continue;
                found += fmt::format("{}{}: {}", found.empty() ? "" : "; ", element.Path(), wrong);
                break;
            }
        }
    }
    if (found.empty()) return "none";
    return fmt::format("{} (on {}, dialog {}, in {}, store {})", found, Value::Of("state"), Value::Of("dialog"),
                       Enterprise::L10n::Language(), EnumName(Enterprise::Publishing::Group()));
}

namespace {

/// "prices.bare": the labels on the screen that show a price of the store's without the unit that every screen is to
/// show it with (in the Chinese stores), as "PATH: \"68\" for \"68 元\"; ... (on STATE, dialog DIALOG, in LANGUAGE,
/// store GROUP)", or "none": a price put together elsewhere than by the prices' formatter, or one whose lines do not
/// read as the price where its reader reads them.
const Value BarePrices("prices.bare", [](std::string_view) -> Reading { return FindBarePrices(); });

} // namespace

} // namespace Korvalen::Playtest
