/*
 * Reads the method calls that a clip makes at given times, checks that something can receive them,
 * and carries them out on an object's components. A call written as one line of words and one
 * written as a map end as the same `ClipEvent`, and `ReadTimedEvents` puts those of all times into
 * one sorted list. `Invoke` does not report a missing receiver; that is left to `CheckReceivedBy`,
 * which uses the `Source` kept with the event.
 */
#include "engine/anim/ClipEvent.h"

#include "engine/anim/MachineText.h"
#include "engine/assets/Codec.h"
#include "engine/core/math/Sort.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <map>

namespace Korvalen::Engine {
namespace {

template <class T>
Payload ReadShared(const Node& node, LoadContext& context) {
    return std::make_shared<T>(Read<T>(node, context));
}

template <class T>
Payload ReadInteger(const Node& node, LoadContext& context) {
    // A `UInt64` beyond the signed range keeps its bits but turns negative: 18446744073709551615
    // is stored as -1.
    return static_cast<int64_t>(Read<T>(node, context));
}

Payload ReadFloat(const Node& node, LoadContext&) {
    // The number is passed on as a double, yet must fit a float: 1e39 fails.
    if (std::abs(node.AsDouble()) > std::numeric_limits<float>::max())
        node.Fail(fmt::format("{} would convert into float +/- infinity ({})", node.AsDouble(), Math::Infinity));
    return node.AsDouble();
}

/// A parameter may name its type, as in `{Byte: 7}`. Those that a payload has no place for are passed shared.
Payload ReadParameter(const Node& node, LoadContext& context) {
    static const std::map<std::string_view, Payload (*)(const Node&, LoadContext&)> typed = {
        {"SByte", &ReadInteger<int8_t>},    {"Byte", &ReadInteger<uint8_t>},         {"Int16", &ReadInteger<int16_t>},
        {"UInt16", &ReadInteger<uint16_t>}, {"Int", &ReadInteger<int32_t>},          {"UInt", &ReadInteger<uint32_t>},
        {"Int64", &ReadInteger<int64_t>},   {"UInt64", &ReadInteger<uint64_t>},      {"Float", &ReadFloat},
        {"Vector2", &ReadShared<Vector2>},  {"Vector3", &ReadShared<Vector3>},       {"Vector4", &ReadShared<Vector4>},
        {"Color", &ReadShared<Color>},      {"Quaternion", &ReadShared<Quaternion>}, {"Rectangle", &ReadShared<Rect>},
        {"Curve", &ReadShared<Curve>},
    };
    // Only a map with a single entry whose key is in the table names a type. Any other map goes to
    // the general reader as a value of its own.
    if (node.IsMap() && node.Entries().size() == 1 && typed.contains(node.Entries().front().Key))
        return typed.at(node.Entries().front().Key)(node.Entries().front().Value, context);
    return Read<Payload>(node, context);
}

Node WordAsNode(const std::string& word, const Node& source) {
    // The quotes are cut off, but the node is still marked as quoted, so that `'12'` can be told
    // from the number 12. The last character is taken to be the closing quote.
    const bool isQuoted = word.size() >= 2 && word.front() == '\'';
    return source.MakeScalar(isQuoted ? word.substr(1, word.size() - 2) : word, isQuoted);
}

/// A copy of a list of receivers for one invocation. Events fire in most frames and a receiver may fire further
/// events, so the copies are lists kept from earlier invocations, given back when it ends.
class BorrowedReceivers {
public:
    explicit BorrowedReceivers(const EventReceivers& receivers) {
        // The list is taken out of the pool while in use, so an event fired by a receiver gets a
        // different one. The pool grows only to the deepest nesting, and it has no lock, so events
        // must be invoked on one thread.
        if (!Spares().empty()) {
            _list = std::move(Spares().back());
            Spares().pop_back();
        }
        _list.assign(receivers.begin(), receivers.end());
    }
    ~BorrowedReceivers() {
        // Emptied first, so that the pool keeps the memory but no references to components. As
        // this is a destructor, the list also comes back when a receiver throws.
        _list.clear();
        Spares().push_back(std::move(_list));
    }
    BorrowedReceivers(const BorrowedReceivers&) = delete;
    BorrowedReceivers& operator=(const BorrowedReceivers&) = delete;

    const EventReceivers& List() const { return _list; }

private:
    static std::vector<EventReceivers>& Spares() {
        static std::vector<EventReceivers> spares;
        return spares;
    }

    EventReceivers _list;
};

} // namespace

void ClipEvent::Invoke(const EventReceivers& receivers) const {
    // A copy, because a receiver may have the list rebuilt.
    const BorrowedReceivers copy(receivers);
    for (const Ref<Component>& receiver : copy.List()) {
        // Tested right before each call, because an earlier receiver may have destroyed this one.
        if (receiver) CallMethod(*receiver, Method, Parameters);
    }
}

void ClipEvent::Invoke(SceneObject& object) const {
    Invoke(ComponentsOf(object));
}

void ClipEvent::CheckReceivedBy(const EventReceivers& receivers) const {
    // Comes before the test of `IsOptional`: `maybe` excuses an object without a receiver, not a
    // method that no class describes with this number of arguments.
    CheckKnown();
    const auto receives = [this](const Ref<Component>& receiver) {
        return receiver && HasMethod(*receiver, Method, std::ssize(Parameters));
    };
    if (!IsOptional && std::ranges::none_of(receivers, receives))
        Source.Fail(fmt::format(
            "no component of the animated object receives {0}; write \"maybe {0}\" if that is meant", Method));
}

void ClipEvent::CheckKnown() const {
    const auto hasMethod = [this](const TypeInfo* type) {
        return type->FindMethod(Method, std::ssize(Parameters)) != nullptr;
    };
    if (std::ranges::none_of(TypeInfo::All(), hasMethod))
        Source.Fail(fmt::format("no class describes a method {} with {} arguments", Method, Parameters.size()));
}

void ReadValue(ClipEvent& event, const Node& node, LoadContext& context) {
    if (node.IsMap()) node.AllowKeys({"Method", "Parameters"});
    std::vector<std::string> words = SplitWords((node.IsMap() ? node.At("Method") : node).Text());
    // Assigning a whole new event also clears parameters left from an earlier read.
    event = {.IsOptional = !words.empty() && words.front() == "maybe", .Source = node};
    if (event.IsOptional) words.erase(words.begin());
    // Reached by an empty text and by `maybe` alone.
    if (words.empty()) node.Fail("expected the name of a method");

    event.Method = words.front();
    // Words behind the method come before the listed parameters: `Method: Play 1` with
    // `Parameters: [2]` passes 1, then 2.
    for (const std::string& word : std::span(words).subspan(1))
        event.Parameters.push_back(ReadParameter(WordAsNode(word, node), context));
    if (node.IsMap()) {
        for (const Node& parameter : ItemsOf(node["Parameters"]))
            event.Parameters.push_back(ReadParameter(parameter, context));
    }
}

std::vector<ClipEvent> ReadTimedEvents(const Node& node, LoadContext& context) {
    std::vector<ClipEvent> events;
    for (const auto& [time, calls] : node.Entries()) {
        for (ClipEvent& event : Read<std::vector<ClipEvent>>(calls, context)) {
            // Infinity sorts `end` behind every finite time without the clip's length being known
            // here.
            event.Time = time == "end" ? Math::Infinity : calls.MakeScalar(time).AsFloat();
            events.push_back(std::move(event));
        }
    }
    // The entries may be written in any order, so they are sorted once all are read.
    InsertionSort(events, &ClipEvent::Time);
    return events;
}

EventReceivers ComponentsOf(const SceneObject& object) {
    return object.GetComponents<Component>();
}

} // namespace Korvalen::Engine
