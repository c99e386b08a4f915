/*
 * Draws the subjects named on the command line to one PNG. Run prepares texts and tweens, expands
 * paths into subjects, settles the cell size, gathers cells from Photograph and saves what Arrange
 * makes of them. main turns an exception into a message and a failing exit code, and shuts the
 * loop down either way.
 */
#include "engine/core/Loop.h"
#include "foundation/localization/L10n.h"
#include "sheet/Studio.h"
#include "ui/toolkit/tween/TweenFactory.h"

#include <cstdlib>

namespace Korvalen::Sheet {
namespace {

// A path with content below it is replaced by that content; one with nothing below stands for
// itself. An unknown path ends the whole run before anything is drawn.
std::vector<std::string> Expand(const std::vector<std::string>& paths) {
    std::vector<std::string> subjects;
    for (const std::string& path : paths) {
        std::vector<std::string> below = Engine::Assets::List(path);
        if (below.empty() && !Engine::Assets::Exists(path))
            throw Engine::ArgumentError("There is no content at {}", path);
        if (below.empty()) below.push_back(path);
        subjects.insert(subjects.end(), below.begin(), below.end());
    }
    return subjects;
}

/// The little of the game that a screen needs: its texts, and something to run its tweens.
void PrepareScreens() {
    const Engine::Task<> loading = L10n::InitAsync(std::make_shared<ResourcesLocalizationLoader>(), "en");
    while (loading.IsRunning()) Engine::Loop::Step();
    Engine::Loop::On(Engine::Phase::Update).Add(&Brisklane::TweenFactory::OnUpdate);
}

int Run(Options options) {
    if (options.Paths.empty()) {
        fmt::print("{}", Options::Help());
        return EXIT_SUCCESS;
    }
    PrepareScreens();
    const std::vector<std::string> subjects = Expand(options.Paths);
    // Must be settled before Photograph, which sizes its render target by it: 30 subjects get 196,
    // 10 get 246, and 3 get 330, or 246 with a clip.
    if (options.CellSize <= 0)
        options.CellSize = subjects.size() > 24 ? 196 : subjects.size() > 8 || !options.Clip.empty() ? 246 : 330;

    // One faulty subject should not hide the others.
    int status = EXIT_SUCCESS;
    std::vector<Cell> cells;
    for (const std::string& path : subjects) {
        try {
            // Photograph returns its cells only at the end, so a subject that throws midway adds
            // none. The others are still saved, but the exit code reports the failure.
            std::ranges::move(Photograph(path, options), std::back_inserter(cells));
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", path, error.what());
            status = EXIT_FAILURE;
        }
    }
    if (cells.empty()) throw Engine::ArgumentError("There is nothing to show");
    Arrange(cells, options).SavePng(options.Output);
    fmt::print("{}: {} pictures\n", options.Output, cells.size());
    return status;
}

} // namespace
} // namespace Korvalen::Sheet

int main(int count, char** arguments) {
    int status = EXIT_FAILURE;
    try {
        // Drops the program name, which Read would otherwise take for a path.
        status = Korvalen::Sheet::Run(Korvalen::Sheet::Options::Read(std::span(arguments, count).subspan(1)));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    Korvalen::Engine::Loop::Shutdown();
    return status;
}
