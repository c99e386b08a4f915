/*
 * Drives the game with weighted random input for a set time. Each turn picks an act, performs it
 * through the session, lets a random number of frames pass and then checks that the game still
 * offers something to do. The acts share one random source, so their draws depend on the order in
 * which they are made. An act may leave the network off for later turns; `Play` puts it back when
 * the time is up.
 */
#include "dialogs/messages/ExitGameDialogState.h"
#include "engine/core/ClassName.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Time.h"
#include "engine/input/Screen.h"
#include "engine/io/Http.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "platform/native/Publishing.h"
#include "playtest/Extensions.h"

#include <algorithm>

namespace Korvalen::Playtest {
namespace {

using namespace Engine;

/// Plays at random, and fails when the game leaves it with nothing to do for too long.
class Monkey {
public:
    /// Its chance is its own, so that its draws do not shift the game's.
    explicit Monkey(Session& session)
        : _session(session), _random(session.Seed() + Time::Frame()), _lastWayOn(session.Elapsed()) {}

    // Time is the session's own and is tested only between turns, so the last turn may run past
    // the end.
    void Play(double seconds) {
        const bool wasOnline = Http::IsOnline();
        const double end = _session.Elapsed() + seconds;
        while (_session.Elapsed() < end) {
            (this->*PickAct())();
            _session.Frames(_random.Range(1, MaxPauseFrames));
            RequireWayOn();
        }
        Http::SetOnline(wasOnline);
    }

private:
    using Act = void (Monkey::*)();

    static constexpr double StuckSeconds = 60;
    static constexpr int MaxPauseFrames = 30;

    // Returns the act without performing it, so that `Play` has one place for the pause and the
    // check that follow.
    Act PickAct() {
        // Quitting would end the test, so the question is always declined.
        const auto dialogs = Brisklane::BrskDialogStateManager::Instance();
        if (dialogs && dialogs->CurrentState() == dialogs->ExitGameDialogState.Get()) return &Monkey::GoBack;

        // The shares are percentages and must add up to 100, the range of the roll. A roll of 62
        // becomes 17 after the first share, 2 after the second and -18 after the third, which
        // picks `Swipe`.
        static constexpr std::pair<int, Act> Percentages[] = {
            {45, &Monkey::TapButton}, {15, &Monkey::TapAnywhere},   {20, &Monkey::Swipe},       {7, &Monkey::Drag},
            {9, &Monkey::PressKey},   {2, &Monkey::LeaveAndReturn}, {2, &Monkey::ToggleNetwork}};
        int roll = _random.Range(0, 100);
        for (const auto& [share, act] : Percentages) {
            roll -= share;
            if (roll < 0) return act;
        }
        // Not reached while the shares add up to 100; with less, the remainder would go to
        // `TapButton`.
        return &Monkey::TapButton;
    }

    template <class List>
    auto PickFrom(const List& list) {
        // The size is passed as the upper bound, so `Range` on integers must exclude it. The list
        // must not be empty, which is why `TapButton` tests for that first.
        return list[_random.Range(0, static_cast<int>(std::size(list)))];
    }

    Vector2 AnyPosition() { return Vector2{_random.Value(), _random.Value()} * Screen::Size(); }

    void TapButton() {
        const std::vector<Button> buttons = ButtonSource::Gather();
        // With no button on the screen the tap lands anywhere, so the turn still gives the game
        // some input.
        _session.Tap(buttons.empty() ? AnyPosition() : PickFrom(buttons).Position);
    }

    void TapAnywhere() { _session.Tap(AnyPosition()); }

    void Swipe() {
        constexpr Direction Directions[] = {Direction::Left, Direction::Right, Direction::Up, Direction::Down};
        _session.Swipe(PickFrom(Directions));
    }

    void Drag() {
        const Vector2 from = AnyPosition();
        const Vector2 to = AnyPosition();
        _session.Drag(from, to, _random.Range(1, MaxPauseFrames));
    }

    void GoBack() { _session.Press(Key::Escape); }

    void PressKey() {
        constexpr Key Keys[] = {Key::Space, Key::Escape, Key::W, Key::A, Key::S, Key::D};
        const Key key = PickFrom(Keys);
        // Escape is swapped for Space rather than dropped, so the turn still presses a key.
        // `BackQuits` is asked only when Escape was drawn.
        _session.Press(key == Key::Escape && BackQuits() ? Key::Space : key);
    }

    /// In the Chinese store's build, going back from home ends the game without asking.
    static bool BackQuits() {
        const auto states = Brisklane::BrskGameStateManager::Instance();
        const auto dialogs = Brisklane::BrskDialogStateManager::Instance();
        const auto* state = states ? states->CurrentState() : nullptr;
        return Enterprise::Publishing::Group() == Enterprise::StoreGroup::ChinaAndroid && state && dialogs &&
               ClassNameOf(*state) == "HomeState" && !dialogs->CurrentState();
    }

    // Time passes between the two switches, up to three seconds, so the game really spends a while
    // in the background. It is back in front before the next act.
    void LeaveAndReturn() {
        _session.SetInBackground(true);
        _session.Seconds(_random.Range(0.0f, 3.0f));
        _session.SetInBackground(false);
    }

    void ToggleNetwork() { Http::SetOnline(!Http::IsOnline()); }

    // An open way on or a single button restarts the clock. If one was last seen at 100 s and
    // every check since has found none, the first check at 160 s or later fails the playtest.
    void RequireWayOn() {
        const auto isOpen = [](const WayOn* way) { return way->IsOpen(); };
        if (std::ranges::any_of(WayOn::All(), isOpen) || !ButtonSource::Gather().empty())
            _lastWayOn = _session.Elapsed();
        if (_session.Elapsed() - _lastWayOn >= StuckSeconds)
            throw Failure("The game has offered no way on for {} s.", StuckSeconds);
    }

    Session& _session;
    // Seeded with the session's seed plus the current frame, so a second monkey started later in a
    // script draws differently, while the same seed and frame repeat the same draws.
    RandomSource _random;
    // Starts at the time of construction, so a game that shows nothing at first has the full limit
    // before it fails.
    double _lastWayOn;
};

const Command MonkeyCommand("monkey", "S",
                            [](Session& session, Arguments& arguments) { Monkey(session).Play(arguments.Number()); });

} // namespace
} // namespace Korvalen::Playtest
