// A few threads that run, beside the frame loop, what would hold it up: decoding pictures and
// loading libraries.
#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/Context.h"

namespace engine {

/// Its threads are made with it and kept for the run, because making a thread waits while any
/// other thread loads a library. Jobs start in the order given, as many at once as there are
/// threads, so a job must not wait for one given after it.
class Workers : public Singleton<Workers> {
public:
    static constexpr int THREADS = 4;

    Workers();
    ~Workers();

    /// The future holds what the job returns or throws. Once the workers are shut down, the job
    /// runs here, at once.
    template <class Job>
    std::future<std::invoke_result_t<Job&>> run(Job job) {
        std::packaged_task<std::invoke_result_t<Job&>()> task(std::move(job));
        auto result = task.get_future();
        post(std::packaged_task<void()>(std::move(task)));
        return result;
    }

    /// Lets the jobs given so far run, then ends the threads.
    void shutdown();

private:
    void post(std::packaged_task<void()> job);
    void serve();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::packaged_task<void()>> _jobs;
    bool _closed = false;
    std::vector<std::thread> _threads;
};

}  // namespace engine
