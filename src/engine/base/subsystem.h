#pragma once

#include <cassert>

#include "engine/base/ref.h"

namespace dustup {

/// A part of the engine of which one exists at a time. `Engine` owns it; everybody else finds it by `Get`.
template <class Self>
class Subsystem : public Tracked {
public:
    static Self& Get() {
        assert(current && "there is no Engine");
        return *static_cast<Self*>(current);
    }

    Subsystem(const Subsystem&) = delete;

protected:
    Subsystem() {
        assert(!current && "there is already an Engine");
        current = this;
    }
    ~Subsystem() { current = nullptr; }

private:
    static inline Subsystem* current = nullptr;
};

}  // namespace dustup
