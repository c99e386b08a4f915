#include "playtest/Profile.h"

#include "app/Main.h"
#include "desktop/Settings.h"
#include "engine/io/Files.h"
#include "foundation/util/OutsideValues.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/PrizeRoom.h"
#include "player/record/BrskPersistenceManager.h"
#include "playtest/Extensions.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace Korvalen::Playtest {
namespace {

using Brisklane::Main;

// What no player could do. These are for profiles, and for setting a scene that would take hours to play to.

// A balance stops at the cap: a grant past it would leave less than the script asked for, so it fails, naming what
// fits, and `cap` fills the balance to the top.
const Command Grant("grant", "CURRENCY AMOUNT|cap", [](Session&, Arguments& arguments) {
    const std::string currency = arguments.Word();
    auto& currencies = *Main::Instance()->CurrencyManager;
    const int room = Brisklane::PrizeRoom::Room(currencies, currency);
    int amount = room;
    if (arguments.NextIsNumber())
        amount = arguments.WholeNumber(Enterprise::Outside::Cap);
    else if (const std::string word = arguments.Word(); word != "cap")
        throw Failure("\"{}\" is neither an amount nor cap.", word);
    if (amount > room)
        throw Failure("A grant of {} {} would pass the cap of {}: {} fit.", amount, currency, Enterprise::Outside::Cap,
                      room);
    currencies.GotFreeCurrencyWithoutAnalytics(currency, amount);
});

const Command Own("own", "CHARACTER|RIDE", [](Session&, Arguments& arguments) {
    const std::string id = arguments.Word();
    auto& rides = *Main::Instance()->TransportMetaCollectionManager;
    if (rides.CheckTransportExists(id)) return rides.UnlockTransport(id);
    Main::Instance()->CharacterManager->UnlockCharacterCustomization(id);
});

const Command SkipTutorials("skip-tutorials", "",
                            [](Session&, Arguments&) { Main::Instance()->TutorialManager->SkipTutorial(); });

const Command AddRuns("add-runs", "N", [](Session&, Arguments& arguments) {
    for (int runs = Math::ToInt(arguments.Number()); runs > 0; --runs) Main::Instance()->TutorialManager->AddOneRun();
});

} // namespace

void InstallProfile(const std::string& name) {
    using namespace Engine;
    std::string script = Files::Inside(BRISKLANE_PROFILES_DIR, name + ".play");
    if (!Files::Exists(script)) throw ArgumentError("There is no profile {}.", script);

    std::string program = std::filesystem::read_symlink("/proc/self/exe"), option = "--data",
                folder = Files::DataFolder();
    std::vector<char*> arguments = {program.data(), option.data(), folder.data()};
    // The days that the player has been counted are counted where the device stood, so the profile plays in the zone
    // of this launch, as on the same device.
    std::string set = "--set", zone = "zone=" + Desktop::Settings::Get("zone");
    if (zone != "zone=") arguments.insert(arguments.end(), {set.data(), zone.data()});
    arguments.insert(arguments.end(), {script.data(), nullptr});
    pid_t child = 0;
    int status = -1;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) == 0)
        waitpid(child, &status, 0);
    if (status != 0) throw IoError("Could not make the profile {}.", name);
}

} // namespace Korvalen::Playtest
