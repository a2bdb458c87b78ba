// Turns drawings into pixels on threads of its own, so that a large picture seen for the first time does not hold up
// the frame that shows it.
#pragma once

#include "engine/assets/bitmap.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace korvanth {

class Rasteriser {
public:
    using Job = std::function<Bitmap()>;
    using Ticket = std::uint64_t;

    explicit Rasteriser(int threads);
    /// Waits for the jobs that have begun and drops the others.
    ~Rasteriser();

    Ticket submit(Job job);
    /// The result once it is ready; it is handed out once. What the job threw is thrown here.
    std::optional<Bitmap> take(Ticket ticket);

private:
    struct Result {
        Bitmap bitmap;
        std::exception_ptr failure;
    };

    void work(std::stop_token stop);
    static Result run(const Job& job);
    static Bitmap open(Result result);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::pair<Ticket, Job>> queue_;
    std::map<Ticket, Result> finished_;
    Ticket lastTicket_ = 0;
    std::vector<std::jthread> threads_;
};

} // namespace korvanth
