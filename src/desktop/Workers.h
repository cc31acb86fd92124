#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace desktop {

/// A few threads for slow jobs. Jobs are added, completed and destroyed on one thread, the frame thread.
class Workers {
public:
    Workers();

    void add(std::function<void()> work, std::function<void()> done);
    /// Runs `done` of the jobs whose work has ended, while `goOn` holds.
    /// False when the time ran out first.
    bool deliver(std::chrono::milliseconds timeLimit, const std::function<bool()>& goOn);
    /// Waits for the work under way, and drops every job without completing it. No job runs afterwards.
    void stop();

private:
    struct Job {
        std::function<void()> work, done;
    };

    void serve(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any hasWork;
    std::list<Job> waiting, finished;  // spliced, so that no worker ever copies or destroys a job
    std::vector<std::jthread> threads; // last, to be joined first
};

} // namespace desktop
