/*
 * Lets handlers subscribe, unsubscribe or destroy things while their event is being raised, by
 * copying on write. Copied events and running raises share one run; Append, Unsubscribe and
 * RemoveAll first go through Writable, which yields a run that this event alone holds, rid of
 * handlers whose owners have ended. Dispatch walks the run that it found at the start and checks
 * each owner again just before the call. Holders is a plain integer, so events that share a run
 * must stay on one thread.
 */
#include "engine/core/Event.h"

#include <algorithm>
#include <span>

namespace Korvalen::Engine::Detail {

/// The handlers in one block of memory, and how many hold it: the event and every raise under way. Made with room for
/// more, so that a subscription while no raise holds it adds in place.
struct alignas(EventBase::Handler) EventBase::Run {
    uint32_t Holders = 1;
    uint32_t Count = 0;
    uint32_t Capacity = 0;

    // The handlers start right behind the header. The alignment of Run, checked in Make, makes
    // that address fit for a Handler.
    Handler* Handlers() { return std::launder(reinterpret_cast<Handler*>(this + 1)); }
    std::span<Handler> All() { return {Handlers(), Count}; }

    static Run* Make(uint32_t capacity) {
        static_assert(sizeof(Run) % alignof(Handler) == 0);
        // Raw memory: slots from Count onwards hold no object, so handlers are constructed there,
        // not assigned, and Release destroys just the first Count.
        void* memory = ::operator new(sizeof(Run) + capacity * sizeof(Handler));
        Run* run = ::new (memory) Run;
        run->Capacity = capacity;
        return run;
    }

    static void Release(Run* run) {
        if (!run || --run->Holders) return;
        std::destroy(run->Handlers(), run->Handlers() + run->Count);
        run->~Run();
        ::operator delete(run);
    }

    /// Keeps only the handlers for which `keep` is true, in their order.
    template <class Keep>
    void Filter(Keep keep) {
        Handler* handlers = Handlers();
        uint32_t kept = 0;
        for (uint32_t index = 0; index < Count; ++index) {
            if (!keep(handlers[index])) continue;
            // Closes the gaps in place. If B of A, B, C is refused, C moves into B's slot, its old
            // slot is destroyed below and Count becomes 2.
            if (kept != index) {
                std::destroy_at(&handlers[kept]);
                ::new (&handlers[kept]) Handler(std::move(handlers[index]));
            }
            ++kept;
        }
        std::destroy(handlers + kept, handlers + Count);
        Count = kept;
    }
};

EventBase::Handler::Handler(const Trackable* owner, HandlerKey key, Invoker invoker)
    : Owner(owner ? owner->Life() : Lifeline()), Invoke(invoker), Key(key) {}

EventBase::Handler::Handler(const Handler& other)
    : Owner(other.Owner), Invoke(other.Invoke), Stored(other.Stored), Key(other.Key) {
    // Manage gets a place to copy to here, and null from the destructor. A handler without it is
    // copied by Stored alone.
    if (other.Manage) other.Manage(other.Stored, &Stored);
    Manage = other.Manage;
}

// Taking Manage from the source leaves a single handler to clean up what is stored.
EventBase::Handler::Handler(Handler&& other) noexcept
    : Owner(std::move(other.Owner)), Invoke(other.Invoke), Stored(other.Stored),
      Manage(std::exchange(other.Manage, nullptr)), Key(other.Key) {}

EventBase::Handler::~Handler() {
    if (Manage) Manage(Stored, nullptr);
}

EventBase::EventBase(const EventBase& other) : _run(other._run) {
    if (_run) ++_run->Holders;
}

EventBase& EventBase::operator=(const EventBase& other) {
    // Counted before the old run is released, so assigning an event to itself cannot free the run.
    if (other._run) ++other._run->Holders;
    Run::Release(std::exchange(_run, other._run));
    return *this;
}

EventBase& EventBase::operator=(EventBase&& other) noexcept {
    if (this != &other) Run::Release(std::exchange(_run, std::exchange(other._run, nullptr)));
    return *this;
}

EventBase::~EventBase() {
    Run::Release(_run);
}

EventBase::Run& EventBase::Writable() {
    if (!_run) {
        _run = Run::Make(4);
    } else if (_run->Holders > 1) {
        // A raise holds this one: the living handlers move to a copy that is this event's alone, with room for one
        // more.
        Run* copy = Run::Make(_run->Count == _run->Capacity ? _run->Capacity * 2 : _run->Capacity);
        for (const Handler& handler : _run->All()) {
            if (handler.Owner.HasEnded()) continue;
            ::new (&copy->Handlers()[copy->Count]) Handler(handler);
            ++copy->Count;
        }
        Run::Release(std::exchange(_run, copy));
    } else {
        _run->Filter([](const Handler& handler) { return !handler.Owner.HasEnded(); });
    }
    return *_run;
}

void EventBase::Append(Handler&& handler) {
    Run* run = &Writable();
    // Writable may already have made room. If not, a full run of 4 moves to one of 8, and the old
    // one is freed, as nobody else holds it.
    if (run->Count == run->Capacity) {
        Run* larger = Run::Make(run->Capacity * 2);
        for (Handler& moved : run->All()) ::new (&larger->Handlers()[larger->Count++]) Handler(std::move(moved));
        Run::Release(std::exchange(_run, larger));
        run = larger;
    }
    ::new (&run->Handlers()[run->Count]) Handler(std::move(handler));
    ++run->Count;
}

void EventBase::Unsubscribe(const Trackable* owner, HandlerKey key) {
    // Without a match there is nothing to copy, and the search below relies on finding one.
    if (!IsSubscribed(owner, key)) return;
    Run& run = Writable();
    const std::span<Handler> all = run.All();
    const auto latest = std::find_if(all.rbegin(), all.rend(), [&](const Handler& h) { return h.Matches(owner, key); });
    // Of equal subscriptions only the latest goes. Its address is taken after Writable, which may
    // have switched runs, and Filter tests each handler before moving it, so the address still
    // identifies it.
    const Handler* removed = &*latest;
    run.Filter([removed](const Handler& handler) { return &handler != removed; });
}

bool EventBase::IsSubscribed(const Trackable* owner, HandlerKey key) const {
    return _run && std::ranges::any_of(_run->All(), [&](const Handler& handler) {
               return !handler.Owner.HasEnded() && handler.Matches(owner, key);
           });
}

void EventBase::RemoveAll(const Trackable* owner) {
    if (!_run) return;
    Writable().Filter([owner](const Handler& handler) { return handler.Owner.Target() != owner; });
}

void EventBase::Clear() {
    Run::Release(std::exchange(_run, nullptr));
}

bool EventBase::HasHandlers() const {
    return _run && std::ranges::any_of(_run->All(), [](const Handler& handler) { return !handler.Owner.HasEnded(); });
}

void EventBase::Dispatch(Arguments arguments) const {
    Run* const run = _run;
    if (!run) return;
    // Held for the raise, so that what the handlers change goes to a copy and what they destroy outlives the loop.
    ++run->Holders;
    // Releases the run even when a handler throws, which also ends the raise for the handlers
    // after it.
    struct Hold {
        Run* Held;
        ~Hold() { Run::Release(Held); }
    } const hold{run};
    const Handler* const handlers = run->Handlers();
    // The held run does not change, so a handler added during the raise is first called by the
    // next one.
    const uint32_t count = run->Count;
    for (uint32_t index = 0; index < count; ++index) {
        const Handler& handler = handlers[index];
        if (!handler.Owner.HasEnded()) handler.Invoke(handler.Stored, arguments);
    }
}

} // namespace Korvalen::Engine::Detail
