// What a player does. Scripts give positions as a screenshot's pixels, counted from the top-left corner.
#include "playtest/Extensions.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ranges>
#include <utility>

namespace Korvalen::Playtest {
namespace {

using Engine::Key;

constexpr double TapPatienceSeconds = 5;
constexpr int MaxSettleFrames = 60;
constexpr int DragFrames = 20;

template <class T>
T Choose(Arguments& arguments, const std::map<std::string, T>& choices) {
    const std::string word = arguments.Word();
    const auto choice = choices.find(word);
    if (choice == choices.end())
        throw Failure("\"{}\" is not one of {}.", word, fmt::join(choices | std::views::keys, " "));
    return choice->second;
}

Vector2 ReadPosition(Arguments& arguments) {
    const double x = arguments.Number();
    return FlipY({x, arguments.Number()});
}

/// A button goes by its action, its path or the last names of its path.
std::optional<Vector2> FindButton(const std::string& name) {
    const std::vector<Button> buttons = ButtonSource::Gather();
    auto button = std::ranges::find(buttons, name, &Button::Action);
    if (button == buttons.end())
        button =
            std::ranges::find_if(buttons, [&](const Button& each) { return ("/" + each.Path).ends_with("/" + name); });
    return button == buttons.end() ? std::nullopt : std::optional(button->Position);
}

std::optional<Vector2> FindTarget(const std::string& name) {
    if (const auto position = FindButton(name)) return position;
    for (const ElementLocator* locator : ElementLocator::All())
        if (const auto position = locator->Locate(name)) return position;
    return std::nullopt;
}

/// Why `tap NAME` finds nothing: what covers it where it is on the screen, or that nothing of that name takes touches.
Failure NothingToTap(const std::string& name) {
    for (const ElementLocator* locator : ElementLocator::All()) {
        if (!locator->NameCover) continue;
        if (const auto cover = locator->NameCover(name))
            return Failure("\"{}\" is covered by {}, which takes the touch.", name, *cover);
    }
    return Failure("Nothing called \"{}\" accepts touches.", name);
}

std::vector<std::string> DescribeButtons() {
    std::vector<std::string> lines;
    for (const Button& button : ButtonSource::Gather()) {
        const Vector2 pixel = FlipY(button.Position);
        lines.push_back(fmt::format("{} {} {:.0f} {:.0f}", button.Action.empty() ? "-" : button.Action, button.Path,
                                    pixel.x, pixel.y));
    }
    return lines;
}

/// A button that is still sliding or popping in would have left the spot by the time the finger lifts.
Vector2 WaitUntilAtRest(Session& session, const std::string& name) {
    Vector2 position = FindTarget(name).value();
    for (int frame = 0, restingFrames = 0; frame < MaxSettleFrames && restingFrames < 2; ++frame) {
        session.Frame();
        const Vector2 previous = std::exchange(position, FindTarget(name).value_or(position));
        const bool hasMoved = std::abs(position.x - previous.x) + std::abs(position.y - previous.y) > 1;
        restingFrames = hasMoved ? 0 : restingFrames + 1;
    }
    return position;
}

void RunTap(Session& session, Arguments& arguments) {
    if (arguments.NextIsNumber()) return session.Tap(ReadPosition(arguments));

    const std::string name = arguments.Rest();
    if (name.empty()) throw Failure("There is nothing named to tap.");
    // A clipped element is scrolled into view first, as a finger would, and tried in the next frame.
    const auto reachable = [&] {
        const bool scrolled =
            std::ranges::any_of(Revealer::All(), [&](const Revealer* each) { return each->Reveal(name); });
        return !scrolled && FindTarget(name).has_value();
    };
    if (!session.RunUntil(reachable, TapPatienceSeconds)) throw NothingToTap(name);
    session.Tap(WaitUntilAtRest(session, name));
}

/// A hasty finger: the button is pressed where it is in the first frame that it can be touched, also while it still
/// slides in.
void RunTapEarly(Session& session, Arguments& arguments) {
    const std::string name = arguments.Rest();
    if (!session.RunUntil([&] { return FindButton(name).has_value(); }, TapPatienceSeconds)) throw NothingToTap(name);
    session.Tap(FindButton(name).value());
}

/// Two taps on one spot, a tenth of a second apart, as a hasty player makes them.
void RunDoubleTap(Session& session, Arguments& arguments) {
    constexpr int FramesBetween = 6;
    const std::string name = arguments.Rest();
    if (!session.RunUntil([&] { return FindTarget(name).has_value(); }, TapPatienceSeconds)) throw NothingToTap(name);
    const Vector2 position = WaitUntilAtRest(session, name);
    session.Tap(position);
    for (int frame = 0; frame < FramesBetween; ++frame) session.Frame();
    session.Tap(position);
}

/// A second finger, which rests where `hold` put it down until `lift` takes it off; what the script does meanwhile goes
/// on under it, with the other finger.
constexpr int64_t RestingFinger = 1;

std::optional<Vector2>& RestingAt() {
    static std::optional<Vector2> position;
    return position;
}

void RunHold(Session& session, Arguments& arguments) {
    if (RestingAt()) throw Failure("A finger is resting already.");
    Vector2 position;
    if (arguments.NextIsNumber()) {
        position = ReadPosition(arguments);
    } else {
        const std::string name = arguments.Rest();
        if (!session.RunUntil([&] { return FindTarget(name).has_value(); }, TapPatienceSeconds))
            throw NothingToTap(name);
        position = WaitUntilAtRest(session, name);
    }
    Engine::InputFeed::FingerDown(RestingFinger, position);
    RestingAt() = position;
    session.Frame();
}

void RunLift(Session& session, Arguments&) {
    if (!RestingAt()) throw Failure("No finger is resting.");
    Engine::InputFeed::FingerUp(RestingFinger, *std::exchange(RestingAt(), std::nullopt));
    session.Frame();
}

void RunButtons(Session&, Arguments&) {
    for (const std::string& line : DescribeButtons()) fmt::print("{}\n", line);
}

void RunSwipe(Session& session, Arguments& arguments) {
    using enum Direction;
    session.Swipe(Choose<Direction>(arguments, {{"left", Left}, {"right", Right}, {"up", Up}, {"down", Down}}));
}

void RunDrag(Session& session, Arguments& arguments) {
    const Vector2 from = ReadPosition(arguments);
    session.Drag(from, ReadPosition(arguments), DragFrames);
}

void RunKey(Session& session, Arguments& arguments) {
    static const std::map<std::string, Key> keys = {{"space", Key::Space},
                                                    {"escape", Key::Escape},
                                                    {"tab", Key::Tab},
                                                    {"enter", Key::Enter},
                                                    {"backspace", Key::Backspace},
                                                    {"w", Key::W},
                                                    {"a", Key::A},
                                                    {"s", Key::S},
                                                    {"d", Key::D}};
    session.Press(Choose(arguments, keys));
}

void RunType(Session& session, Arguments& arguments) {
    if (!session.RunUntil(&Engine::Input::IsTextEntryOn, TapPatienceSeconds)) throw Failure("Nothing is taking text.");
    Engine::InputFeed::Type(arguments.Rest());
    session.Frame();
}

const Command Commands[] = {
    {"tap", "ACTION | PATH | X Y", &RunTap},
    {"tap-early", "ACTION | PATH", &RunTapEarly},
    {"double-tap", "ACTION | PATH", &RunDoubleTap},
    {"hold", "ACTION | PATH | X Y", &RunHold},
    {"lift", "", &RunLift},
    {"buttons", "", &RunButtons},
    {"swipe", "left|right|up|down", &RunSwipe},
    {"drag", "X Y X Y", &RunDrag},
    {"key", "NAME", &RunKey},
    {"type", "TEXT", &RunType},
};

const FailureNote ButtonsOnFailure("buttons", &DescribeButtons);

/// "button.NAME" reads "yes" while `tap NAME` would find what to tap, for a script that taps it only then.
const Value ButtonShown("button.",
                        [](std::string_view name) -> Reading { return FindTarget(std::string(name)) ? "yes" : "no"; });

} // namespace
} // namespace Korvalen::Playtest
