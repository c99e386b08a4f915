#pragma once

#include "engine/core/Log.h"
#include "playtest/Arguments.h"
#include "playtest/Session.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// How the driver learns about the game. To extend it, add a file to this folder and declare any of these at namespace
/// scope; nothing else needs editing:
///
///     const Command Autoplay("autoplay", "S", [](Session& session, Arguments& arguments) { ... });
///     const Value Balance("currency.", [](std::string_view id) -> Reading { ... });
namespace Korvalen::Playtest {

/// Links every instance into its class's list, before main() runs.
template <class Self>
class Registered {
public:
    static const std::vector<const Self*>& All() { return List(); }

    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;

protected:
    explicit Registered(const Self* self) { List().push_back(self); }

private:
    static std::vector<const Self*>& List() {
        static std::vector<const Self*> instances;
        return instances;
    }
};

/// A script command. It fails by throwing; arguments that it leaves unread are a failure too.
struct Command : Registered<Command> {
    using Body = void (*)(Session& session, Arguments& arguments);

    Command(std::string_view name, std::string_view usage, Body run)
        : Registered(this), Name(name), Usage(usage), Run(run) {}

    /// Carries out the command that the words name, with the rest as its arguments, all of which it must take.
    static void RunWords(Session& session, Arguments& words);

    std::string_view Name;
    std::string_view Usage;
    Body Run;
};

/// What a key reads now. Absent, for something that does not exist at the moment, shows as "none".
using Reading = std::optional<std::string>;

/// A key for `expect`, `until` and `print`. A name that ends in "." stands for every key that starts with it, and its
/// reader gets the rest.
struct Value : Registered<Value> {
    using Reader = Reading (*)(std::string_view rest);

    Value(std::string_view name, Reader read) : Registered(this), Name(name), Read(read) {}
    /// A family of keys that has only these members: any other key of the family fails as one that nobody has
    /// declared, also while the family has nothing to read, so that a misspelt key cannot read "none" and pass a check
    /// that expects nothing there. A member that ends in "." stands for every key that starts with it.
    Value(std::string_view name, Reader read, std::initializer_list<std::string_view> members)
        : Registered(this), Name(name), Read(read), Members(members) {}

    /// Throws for a key that nobody has declared.
    static std::string Of(std::string_view key);
    static const Value* Find(std::string_view key);

    std::string_view Name;
    Reader Read;
    std::vector<std::string_view> Members;
};

/// Something that a touch at `Position` (as in Input, y up) would press now.
struct Button {
    /// The name of the action it fires; may be empty.
    std::string Action;
    std::string Path;
    Vector2 Position;
};

/// Lists the buttons that accept touches now, for `tap`, `buttons` and `monkey`.
struct ButtonSource : Registered<ButtonSource> {
    using Lister = std::vector<Button> (*)();

    explicit ButtonSource(Lister list) : Registered(this), List(list) {}

    static std::vector<Button> Gather();

    Lister List;
};

/// Finds a point of a visible element that is not a button, for `tap PATH`, where nothing else that takes touches
/// covers it.
struct ElementLocator : Registered<ElementLocator> {
    using Locator = std::optional<Vector2> (*)(std::string_view path);

    /// The path of what covers an element of that action or path where a finger would land on it, for the failure of
    /// a tap that finds nothing to tap.
    using CoverNamer = std::optional<std::string> (*)(std::string_view name);

    explicit ElementLocator(Locator locate, CoverNamer nameCover = nullptr)
        : Registered(this), Locate(locate), NameCover(nameCover) {}

    Locator Locate;
    CoverNamer NameCover;
};

/// Brings a clipped element whose path ends with `path` into view, as a finger would scroll to it, before `tap` looks
/// for it; answers whether it moved anything.
struct Revealer : Registered<Revealer> {
    explicit Revealer(bool (*reveal)(std::string_view path)) : Registered(this), Reveal(reveal) {}

    bool (*Reveal)(std::string_view path);
};

/// Tells `monkey` that the player can go on although there is no button, as in a run.
struct WayOn : Registered<WayOn> {
    explicit WayOn(bool (*isOpen)()) : Registered(this), IsOpen(isOpen) {}

    bool (*IsOpen)();
};

/// Picks out logged exceptions that the game has handled and only reports; they do not end a playtest.
struct HandledError : Registered<HandledError> {
    explicit HandledError(bool (*matches)(const Engine::LogEntry&)) : Registered(this), Matches(matches) {}

    bool (*Matches)(const Engine::LogEntry&);
};

/// Looks at the game after every frame that it steps, for a key that must hold throughout, such as a count of faults.
struct FrameWatch : Registered<FrameWatch> {
    explicit FrameWatch(void (*afterFrame)()) : Registered(this), AfterFrame(afterFrame) {}

    void (*AfterFrame)();
};

/// Lines to print when a playtest fails, such as the last breadcrumbs.
struct FailureNote : Registered<FailureNote> {
    using Writer = std::vector<std::string> (*)();

    FailureNote(std::string_view title, Writer lines) : Registered(this), Title(title), Lines(lines) {}

    std::string_view Title;
    Writer Lines;
};

} // namespace Korvalen::Playtest
