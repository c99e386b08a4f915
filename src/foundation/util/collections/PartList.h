#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Korvalen::Enterprise {

/// The parts that the modes' and events' joins add to one of the game's screens, in the order added. `Each` runs one
/// moment of every part; `Any` and `First` ask the parts in turn and stop at the first that answers. A part added by
/// reference is owned by whoever added it, who keeps it for as long as the list.
template <class Part>
class PartList {
public:
    void Add(std::unique_ptr<Part> part) {
        _parts.push_back(part.get());
        _owned.push_back(std::move(part));
    }
    void Add(Part& part) { _parts.push_back(&part); }
    std::span<Part* const> All() const { return _parts; }

    /// Runs one moment of every part, as in `parts.Each(&ThePart::OnEnter, screen)`.
    template <class Moment, class... Arguments>
    void Each(Moment moment, Arguments&&... arguments) const {
        for (Part* part : _parts) std::invoke(moment, *part, arguments...);
    }

    /// Whether a part says yes; those after it are not asked.
    template <class Question, class... Arguments>
    bool Any(Question question, Arguments&&... arguments) const {
        for (Part* part : _parts)
            if (std::invoke(question, *part, arguments...)) return true;
        return false;
    }

    /// The first part's answer to a question that a part answers only of what is its own; none when no part does.
    template <class Question, class... Arguments>
    std::invoke_result_t<Question, Part&, Arguments&...> First(Question question, Arguments&&... arguments) const {
        for (Part* part : _parts)
            if (auto answer = std::invoke(question, *part, arguments...)) return answer;
        return std::nullopt;
    }

private:
    std::vector<std::unique_ptr<Part>> _owned;
    /// Every part, owned here or not, in the order added.
    std::vector<Part*> _parts;
};

} // namespace Korvalen::Enterprise
