#pragma once

#include <vector>

namespace Korvalen::Engine {

/// An empty vector for one call, which reuses the memory of an earlier one. Calls may nest: each has its own.
template <class T>
class Scratch : public std::vector<T> {
public:
    Scratch() {
        if (Spares().empty()) return;
        this->swap(Spares().back());
        Spares().pop_back();
    }

    explicit Scratch(const std::vector<T>& items) : Scratch() { this->assign(items.begin(), items.end()); }

    ~Scratch() {
        this->clear();
        Spares().emplace_back().swap(*this);
    }

    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

private:
    static std::vector<std::vector<T>>& Spares() {
        thread_local std::vector<std::vector<T>> spares;
        return spares;
    }
};

} // namespace Korvalen::Engine
