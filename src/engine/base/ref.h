#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace dustup {

/// Names one life of one `Tracked` thing: a slot, and how often that slot had been reused at its birth.
class Lifetime {
public:
    bool IsAlive() const { return slot != 0 && generations[slot] == generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;

    static Lifetime Begin();
    void End();

    static inline uint32_t* generations = nullptr;  ///< By slot. Slot 0 stands for nothing.

    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// The base of everything that a `Ref` can point at. A copy is another thing, with a life of its own.
class Tracked {
public:
    Lifetime Life() const { return life; }

protected:
    Tracked() : life(Lifetime::Begin()) {}
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked() { life.End(); }

private:
    Lifetime life;
};

[[noreturn]] void ThrowEmptyRef(const char* signature);

/// A weak handle: it reads as null once its target is gone, and otherwise works as a pointer does.
/// Following an empty one throws, and the engine logs that against the callback that did it.
/// `T` may be only declared where the handle is a field, and may be an interface of something tracked.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : target(target), life(target ? target->Life() : Lifetime{}) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : target(other.Pointer()), life(other.life) {}

    T* Pointer() const { return life.IsAlive() ? target : nullptr; }
    operator T*() const { return Pointer(); }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life.IsAlive()) ThrowEmptyRef(__PRETTY_FUNCTION__);
        return target;
    }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    Lifetime life;
};

template <class T>
using RefList = std::vector<Ref<T>>;

}  // namespace dustup
