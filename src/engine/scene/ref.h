// Weak handles. Objects and components belong to the world; code that keeps one beyond a call holds a `Ref`, which
// turns empty when its target is destroyed.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvanth {

/// The base of everything that a `Ref` can point at. Each living one holds a numbered place in one table, whose count
/// goes up when it dies: a handle keeps the number and the count it saw, and is empty once they differ. A crowd of
/// thousands thus costs a few bytes a head, and copying a handle costs nothing more than copying its fields.
class Referent {
public:
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;

protected:
    Referent() : place_(openPlace()) {}
    ~Referent() { emptyHandles(); }

    /// From now on every handle to this one is empty, also those made later.
    void emptyHandles() {
        if (place_ == nowhere)
            return;
        ++counts_[place_];
        freePlaces_.push_back(place_);
        place_ = nowhere;
    }

private:
    template <class>
    friend class Ref;

    static constexpr std::uint32_t nowhere = UINT32_MAX;

    static std::uint32_t openPlace() {
        if (freePlaces_.empty()) {
            counts_.push_back(0);
            return static_cast<std::uint32_t>(counts_.size() - 1);
        }
        const std::uint32_t place = freePlaces_.back();
        freePlaces_.pop_back();
        return place;
    }

    // The game's objects live on one thread. Being constant-initialised, the tables are destroyed after every static
    // object that could hold a referent.
    static constinit inline std::vector<std::uint32_t> counts_;
    static constinit inline std::vector<std::uint32_t> freePlaces_;

    std::uint32_t place_;
};

/// `handle` is the address of the empty handle, by which the failure can name the setting that it is.
[[noreturn]] void throwEmptyRef(const void* handle);

/// Reads like a pointer and converts to one. `->` and `*` on an empty handle throw.
template <class T>
class Ref {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        const Referent* const referent = target;
        if (referent && referent->place_ != Referent::nowhere) {
            target_ = target;
            place_ = referent->place_;
            count_ = Referent::counts_[place_];
        }
    }
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.get()) {}

    T* get() const { return target_ && Referent::counts_[place_] == count_ ? target_ : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = get();
        if (!target)
            throwEmptyRef(this);
        return target;
    }

private:
    T* target_ = nullptr;
    std::uint32_t place_ = 0;
    std::uint32_t count_ = 0;
};

} // namespace korvanth
