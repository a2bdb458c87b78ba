/*
 * Callers queue jobs and later ask for results by ticket, while worker threads carry each job from
 * the queue to the finished map under one mutex, which is released while a job runs.
 */
#include "engine/render/backend/rasteriser.h"

namespace korvanth {

Rasteriser::Rasteriser(int threads) {
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this](std::stop_token stop) { work(stop); });
}

Rasteriser::~Rasteriser() {
    {
        const std::lock_guard lock(mutex_);
        // The wait in `work` still succeeds after a stop request while jobs are queued, so without
        // this the threads would first run them all.
        queue_.clear();
    }
    for (std::jthread& thread : threads_)
        thread.request_stop();
    wake_.notify_all();
}

Rasteriser::Ticket Rasteriser::submit(Job job) {
    const std::lock_guard lock(mutex_);
    queue_.emplace_back(++lastTicket_, std::move(job));
    wake_.notify_one();
    return lastTicket_;
}

std::optional<Bitmap> Rasteriser::take(Ticket ticket) {
    const std::lock_guard lock(mutex_);
    const auto found = finished_.find(ticket);
    // A job still queued, one still running and a result already taken all look the same here.
    if (found == finished_.end())
        return std::nullopt;
    Result result = std::move(found->second);
    // Erased before `open` can throw, so a failure too is reported once.
    finished_.erase(found);
    return open(std::move(result));
}

void Rasteriser::work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [&] { return !queue_.empty(); })) {
        auto [ticket, job] = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        Result result = run(job);
        lock.lock();
        finished_.emplace(ticket, std::move(result));
    }
}

Rasteriser::Result Rasteriser::run(const Job& job) {
    // An exception that left the thread's function would end the program.
    try {
        return {job(), nullptr};
    } catch (...) {
        return {{}, std::current_exception()};
    }
}

Bitmap Rasteriser::open(Result result) {
    if (result.failure)
        std::rethrow_exception(result.failure);
    return std::move(result.bitmap);
}

} // namespace korvanth
