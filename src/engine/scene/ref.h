// Weak handles. Objects and components belong to the world; code that keeps one beyond a call holds a `Ref`, which
// turns empty when its target is destroyed.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace korvanth {

/// The base of everything that a `Ref` can point at.
class Referent {
public:
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;

protected:
    Referent() = default;
    ~Referent() { emptyHandles(); }

    void emptyHandles() { *alive_ = false; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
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
    Ref(T* target) : target_(target), alive_(target ? static_cast<const Referent*>(target)->alive_ : nullptr) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.get()) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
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
    std::shared_ptr<bool> alive_;
};

} // namespace korvanth
