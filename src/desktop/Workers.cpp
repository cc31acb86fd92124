/*
 * Runs slow jobs on two to four threads and completes them on the thread that calls `deliver`. A
 * job moves from `waiting` through a worker's own list to `finished`, always under the mutex,
 * while its two functions run with the mutex released.
 */
#include "desktop/Workers.h"

#include <SDL_thread.h>

#include <algorithm>

namespace desktop {

Workers::Workers() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2U, 4U);
    while (threads.size() < count)
        threads.emplace_back([this](const std::stop_token& stop) {
            serve(stop);
            SDL_TLSCleanup(); // SDL keeps an error text for each thread
        });
}

void Workers::add(std::function<void()> work, std::function<void()> done) {
    const std::lock_guard lock{mutex};
    waiting.push_back({std::move(work), std::move(done)});
    hasWork.notify_one();
}

void Workers::serve(const std::stop_token& stop) {
    std::unique_lock lock{mutex};
    // The wait also succeeds after a stop request if jobs are left, so without the second check
    // the workers would first empty the queue.
    while (hasWork.wait(lock, stop, [this] { return !waiting.empty(); }) && !stop.stop_requested()) {
        std::list<Job> taken;
        taken.splice(taken.end(), waiting, waiting.begin());
        lock.unlock();
        taken.front().work();
        lock.lock();
        finished.splice(finished.end(), taken);
    }
}

bool Workers::deliver(std::chrono::milliseconds timeLimit, const std::function<bool()>& goOn) {
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    while (goOn()) {
        std::list<Job> taken;
        {
            const std::lock_guard lock{mutex};
            if (finished.empty())
                return true;
            taken.splice(taken.end(), finished, finished.begin());
        }
        if (taken.front().done)
            taken.front().done();
        // Checked after a completion, so even a limit of zero lets one finished job through.
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
    }
    return true;
}

void Workers::stop() {
    // All are asked before any is joined, so they wind down side by side. Once `clear` has joined
    // them, the lists need no lock.
    for (std::jthread& thread : threads)
        thread.request_stop();
    threads.clear();
    waiting.clear();
    finished.clear();
}

} // namespace desktop
