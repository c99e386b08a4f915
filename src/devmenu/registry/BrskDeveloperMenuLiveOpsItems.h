#pragma once

#include "data/events/EventTime.h"
#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "devmenu/registry/BrskDeveloperMenuTargets.h"
#include "flow/Services.h"

#include <algorithm>

namespace Korvalen::Brisklane::LiveOpsItems {

using Registry = BrskDeveloperMenuRegistry;
using Item = BrskDeveloperMenuItemDefinition;
using Options = std::vector<BrskDeveloperMenuChoiceOption>;

/// The items of one section, which all go through one controller lookup and one invoker.
template <class Controller>
struct Section {
    const char* Name;
    Controller* (*Lookup)();
    void (*Invoke)(const std::string&, const std::function<void(Controller&)>&);

    Item::Pointer Action(std::string id, std::string title, std::string label, void (Controller::*step)()) const {
        return Item::Action(
            std::move(id), std::move(title),
            [invoke = Invoke, label = std::move(label), step] {
                invoke(label, [step](Controller& controller) { (controller.*step)(); });
            },
            Name);
    }
    Item::Pointer Action(std::string id, const std::string& title, void (Controller::*step)()) const {
        return Action(std::move(id), title, title, step);
    }
    Item::Pointer Int(std::string id, std::string title, int32_t min, int32_t max, int fallback,
                      std::function<int(Controller&)> get, std::function<void(Controller&, int)> set) const {
        return Item::IntSlider(
            std::move(id), std::move(title),
            [lookup = Lookup, fallback, get = std::move(get)] {
                Controller* controller = lookup();
                return controller ? get(*controller) : fallback;
            },
            [lookup = Lookup, set = std::move(set)](int32_t value) {
                if (Controller* controller = lookup()) set(*controller, value);
            },
            min, max, Name);
    }
    Item::Pointer Int(std::string id, std::string title, int32_t min, int32_t max, int fallback,
                      int Controller::* field) const {
        return Int(
            std::move(id), std::move(title), min, max, fallback, [field](Controller& c) { return c.*field; },
            [field](Controller& c, int value) { c.*field = value; });
    }
    Item::Pointer Switch(std::string id, std::string title, std::function<bool(Controller&)> get,
                         std::function<void(Controller&, bool)> set) const {
        return Item::Toggle(
            std::move(id), std::move(title),
            [lookup = Lookup, get = std::move(get)] {
                Controller* controller = lookup();
                return controller && get(*controller);
            },
            [lookup = Lookup, set = std::move(set)](bool value) {
                if (Controller* controller = lookup()) set(*controller, value);
            },
            Name);
    }
    Item::Pointer Switch(std::string id, std::string title, bool Controller::* field) const {
        return Switch(
            std::move(id), std::move(title), [field](Controller& c) { return c.*field; },
            [field](Controller& c, bool value) { c.*field = value; });
    }
    Item::Pointer Choice(std::string id, std::string title, Options options, int32_t columns, int fallback,
                         int (Controller::*get)() const, void (Controller::*set)(int)) const {
        return Item::Choice(
            std::move(id), std::move(title), std::move(options),
            [lookup = Lookup, fallback, get] {
                Controller* controller = lookup();
                return controller ? (controller->*get)() : fallback;
            },
            [lookup = Lookup, set](int32_t value) {
                if (Controller* controller = lookup()) (controller->*set)(value);
            },
            Name, columns);
    }
};

/// Options from an id table: ascending by key, labelled with the id's words.
template <class Table>
Options FromIds(const Table& table) {
    std::vector<std::pair<int, std::string>> entries;
    for (const auto& [key, id] : table)
        if (static_cast<int>(key) != -1) entries.emplace_back(static_cast<int>(key), id);
    std::ranges::sort(entries);
    Options options;
    for (const auto& [key, id] : entries) options.emplace_back(Registry::FormatChoiceLabel(id), key);
    return options;
}

/// Options from enumeration members named in ascending value order; a name that starts with `drop` has that part
/// replaced by `replacement`.
Options FromNames(std::initializer_list<const char*> names, const std::string& drop = {},
                  const std::string& replacement = {});
/// The delays of a forced end, from a second to twelve hours.
Options EndInOptions();
/// A section's status line, which ends it.
Item::Pointer Status(const char* section, const std::string& word, std::string (*read)());
Item::Pointer TimeLeft(const char* section, const std::string& word, std::string (*read)());

/// The manager that the game gave the menu, or none without a game.
template <class Manager>
Manager* Held(Dep<Manager> BrskDeveloperMenuTargets::* member) {
    BrskDeveloperMenuTargets* targets = Registry::GetTargets();
    return targets ? (targets->*member).Get() : nullptr;
}

/// A debug controller that the game made for the menu, or none.
template <class Controller>
Controller* Made(Controller* (BrskDeveloperMenuTargets::*accessor)() const) {
    BrskDeveloperMenuTargets* targets = Registry::GetTargets();
    return targets ? (targets->*accessor)() : nullptr;
}

/// A section's own part, which the game made from its managers, or none without a game.
template <class Part>
Part* Own() {
    BrskDeveloperMenuTargets* targets = Registry::GetTargets();
    return targets ? targets->FindPart<Part>() : nullptr;
}

/// Makes a section's part (`BrskDeveloperMenuSection::MakePart`).
template <class Part>
std::unique_ptr<BrskDeveloperMenuPart> MakePart(const Services& services) {
    return std::make_unique<Part>(services);
}

/// The part of a section that acts on its manager alone; its class is named after the manager's, so each is its own.
template <class Manager>
struct ManagerPart : BrskDeveloperMenuPart {
    Dep<Manager> Held;

    explicit ManagerPart(const Services& services) : Held(services.Find<Manager>()) {}
};

/// The manager of a section made with `MakePart<ManagerPart<Manager>>`, or none without a game.
template <class Manager>
Manager* OwnManager() {
    ManagerPart<Manager>* part = Own<ManagerPart<Manager>>();
    return part ? part->Held.Get() : nullptr;
}

std::string TrueOrFalse(bool value);
/// An event's time as the device's clock shows it, as the labels show it.
std::string LocalTime(EventTime time);

} // namespace Korvalen::Brisklane::LiveOpsItems
