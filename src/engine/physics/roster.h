// A list that its members join and leave in constant time, because each remembers its own place in it.
#pragma once

#include <vector>

namespace korvanth {

template <class T>
class Roster {
public:
    /// `place` is the field that holds a member's index, and -1 while it is no member.
    explicit Roster(int T::*place) : place_(place) {}

    const std::vector<T*>& members() const { return members_; }

    /// Mostly asked of a member that has joined already, which costs a comparison and no call.
    void add(T& member) {
        if (member.*place_ < 0)
            join(member);
    }

    void remove(T& member) {
        const int place = member.*place_;
        if (place < 0)
            return;
        members_[place] = members_.back();
        members_[place]->*place_ = place;
        members_.pop_back();
        member.*place_ = -1;
    }

    /// Hands over every member and leaves the list empty. `take` must not change the list.
    template <class Take>
    void drain(Take take) {
        for (T* member : members_) {
            member->*place_ = -1;
            take(*member);
        }
        members_.clear();
    }

private:
    [[gnu::noinline]] void join(T& member) {
        member.*place_ = static_cast<int>(members_.size());
        members_.push_back(&member);
    }

    int T::*place_;
    std::vector<T*> members_;
};

} // namespace korvanth
