/*
 * Declares the settings of the simulated device, each with the check that its values must pass,
 * and carries them into the engine. ApplyDeviceSettings reads most of them once, so it has to run
 * after the settings file and the command line have been taken in; the content host and the first
 * scene are read when they are needed. StartGame then claims the data folder and starts that
 * scene. ShowRefusal takes its place when the folder is refused, and starts the engine with a
 * notice instead of the game.
 */
#include "desktop/Launch.h"

#include "backend/net/DownloadManager.h"
#include "backend/persistence/StoredKeys.h"

#include "data/common/WebImageHelper.h"
#include "desktop/DataFolder.h"
#include "desktop/Settings.h"
#include "desktop/plugins/NativeCard.h"
#include "devmenu/DebugHelper.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentRoots.h"
#include "engine/core/Application.h"
#include "engine/core/text/Parse.h"
#include "engine/core/time/DateTime.h"
#include "engine/core/time/TimeZone.h"
#include "engine/input/Screen.h"
#include "engine/io/Disk.h"
#include "engine/io/Http.h"
#include "engine/io/StoreCommits.h"

#include <algorithm>
#include <cctype>

namespace Korvalen::Desktop {
namespace {

using namespace Engine;

// Splits at the first "x". A side that is no number becomes 0 and so falls below MinSide, which
// lets one range check refuse both malformed and unfit sizes: "540xabc" gives 540 and 0, and
// "32x960" fails because of its 32.
std::optional<glm::ivec2> ParseSize(std::string_view text) {
    constexpr int MinSide = 64;
    constexpr int MaxSide = 8192;
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const glm::ivec2 size(TryParseInt(text.substr(0, cross)).value_or(0),
                          TryParseInt(text.substr(cross + 1)).value_or(0));
    if (std::min(size.x, size.y) < MinSide || std::max(size.x, size.y) > MaxSide) return std::nullopt;
    return size;
}

std::string CheckSize(std::string_view value) {
    return ParseSize(value) ? "" : "must be WIDTHxHEIGHT, each 64 to 8192";
}

// Text that is no number counts as -1, so it fails the same test as a negative one.
std::string CheckNotNegative(std::string_view value) {
    return TryParseInt(value).value_or(-1) >= 0 ? "" : "must be a whole number, 0 or more";
}

// The language is what precedes the first "-" or "_", or the whole value where there is neither:
// "pt_BR" has a language of 2 letters and passes, while "C" with 1 and "POSIX" with 5 are refused.
std::string CheckLocale(std::string_view value) {
    const size_t languageLength = value.substr(0, value.find_first_of("-_")).size();
    // The letter is unsigned because std::isalnum is undefined for negative values, which a byte
    // beyond ASCII can be as a plain char.
    const auto isAllowed = [](unsigned char letter) { return std::isalnum(letter) || letter == '-' || letter == '_'; };
    const bool isLocale = (languageLength == 2 || languageLength == 3) && std::ranges::all_of(value, isAllowed);
    return isLocale ? "" : "must be a language code such as de or pt_BR";
}

const Setting Language("language", "en", "The device's language; the game takes the desktop's", &CheckLocale);
const Setting Size("size", "540x960", "The screen in pixels", &CheckSize);
const Setting Dpi("dpi", "0", "Dots per inch; 0 is that of a phone with this many pixels", &CheckNotNegative);
const Setting Notch("notch", "0", "Pixels that a notch covers at the top of the screen", &CheckNotNegative);
const Setting Network("network", "on", "Whether the device has a network", &Setting::OnOff);
const Setting DiskSpace("disk", "free",
                        "full: the disk has no space left, so that nothing the game saves or writes reaches it",
                        {"free", "full"});
std::string CheckZone(std::string_view value) {
    return value.empty() || IsTimeZone(value) ? "" : "must name a time zone such as Europe/Oslo";
}

// Runs when a value is set, so the default is not looked up here. Empty passes, since it stands
// for no scene.
std::string CheckScene(std::string_view value) {
    return value.empty() || Assets::Exists(fmt::format("Scenes/{}", value)) ? "" : "must name a scene of the game";
}

const Setting Zone("zone", "", "A time zone such as Europe/Oslo, in place of the desktop's", &CheckZone);
const Setting Scene("scene", "StartUp", "The first scene; empty for none", &CheckScene);
const Setting DeveloperMenu("developer-menu", "on", "Whether a development build offers its developer menu",
                            &Setting::OnOff);
#if BRISKLANE_DEVELOPMENT
const Setting StopBeforeCommit("stop-before-commit", "0",
                               "A development build ends itself with SIGKILL just before its N-th commit to the save, "
                               "counted from the launch, or in a playtest from its mark-commits; 0 for never",
                               &CheckNotNegative);
#endif
// Has neither a check nor choices, so any text is accepted. The default ends in a slash, which
// leaves a relative path once the host is cut off.
const Setting ContentHost("content-host", "https://content.brisklane.example/",
                          "Pictures at this address come from content/Web, not a server; empty fetches them all");

/// A file of content/Web for an address under the content host; none for any other address, or one that would lead
/// out of that folder.
std::optional<Bytes> ServeFromContent(std::string_view url) {
    const std::string host = ContentHost.Value();
    if (host.empty() || !url.starts_with(host)) return std::nullopt;
    // Drops the query and the fragment, since neither is part of a file name: "a/b.png?v=2" after
    // the host becomes "a/b.png". The search starts behind the host; when it finds nothing, the
    // count is larger than the rest, and substr stops at the end.
    const std::string_view path = url.substr(host.size(), url.find_first_of("?#", host.size()) - host.size());
    for (const std::filesystem::path& root : BuiltInContentRoots()) {
        try {
            // The first root that has the file wins; one without it passes the search on to the
            // next.
            if (auto bytes = Files::ReadBytes(Files::Inside(root / "Web", path), Files::AnySize)) return bytes;
        } catch (const ArgumentError&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

/// The one way out that keeps the save, in the player's words.
const char* WayOutText(DataFolderRefused::Way way) {
    using Way = DataFolderRefused::Way;
    switch (way) {
    case Way::MoveAside: return "DEVICE_LAUNCH_MOVE_ASIDE";
    case Way::PutInPlace: return "DEVICE_LAUNCH_PUT_IN_PLACE";
    case Way::LetWrite: return "DEVICE_LAUNCH_LET_WRITE";
    case Way::CloseOther: return "DEVICE_LAUNCH_CLOSE_OTHER";
    }
    // Reached only by a value outside the enum's cases. The switch has no default, so that a
    // compiler can warn when a new way out is not handled.
    throw ArgumentError("No way out {}", static_cast<int>(way));
}

} // namespace

void ApplyDeviceSettings() {
    // The optional is never empty here: the default parses, and CheckSize refuses other values
    // that do not.
    const glm::ivec2 size = ParseSize(Size.Value()).value();
    Screen::SetSize(size.x, size.y);
    // The check on the notch knows nothing of the screen's height, so the inset is capped here at
    // half of it: on 540x960, a notch of 600 becomes 480.
    Screen::SetSafeInsets(0, 0, 0, static_cast<float>(std::min(Notch.Number(), size.y / 2)));
    if (Dpi.Number() > 0) Screen::SetDpi(static_cast<float>(Dpi.Number()));
    if (!Zone.Value().empty()) Clock::SetZone(Zone.Value());
    Application::SetSystemLanguage(Language.Value());
    Http::SetOnline(Network.IsOn());
    Disk::SetFull(DiskSpace.Value() == "full");
    // Installed even when the content host is empty, because ServeFromContent reads that setting
    // at each call and then serves nothing.
    Brisklane::WebImageHelper::SetLocalSource(&ServeFromContent);
    Enterprise::DownloadManager::SetLocalSource(&ServeFromContent);
    Brisklane::DebugHelper::DeveloperMenuWanted() = DeveloperMenu.IsOn();
#if BRISKLANE_DEVELOPMENT
    StoreCommits::StopBefore(StopBeforeCommit.Number());
#endif
}

void StartGame() {
    // Prepare in main.cpp has already claimed the folder, and a repeated claim does nothing. A
    // refusal leaves here before the application has started.
    ClaimDataFolder();
#if BRISKLANE_DEVELOPMENT
    Enterprise::StoredKeys::Hold();
#endif
    Application::Start(Scene.Value());
}

void ShowRefusal(const DataFolderRefused& refusal) {
    Application::Start("");
    // The card's texts are made during this call and its callback captures nothing, so the refusal
    // need not outlive it. Quitting sets the exit code that ends the window's loop.
    NativeCard::Show({.Template = "RefusalCard",
                      .Title = "DEVICE_LAUNCH_REFUSED_TITLE",
                      .Body = WayOutText(refusal.WayOut),
                      .Detail = OutsideText(refusal.OnLines()),
                      .Accept = "DEVICE_CLOSE",
                      .OnClosed = [](bool) { Application::Quit(EXIT_FAILURE); }});
}

} // namespace Korvalen::Desktop
