/*
 * A fixed set of threads takes jobs from one locked queue and runs them outside the lock. Once
 * shutdown has set the closed flag, the threads empty the queue and end, and a job posted later
 * runs on its caller's thread.
 */
#include "engine/Workers.h"

namespace engine {

Workers::Workers() {
    _threads.reserve(THREADS);
    for (int i = 0; i < THREADS; ++i) _threads.emplace_back([this] { serve(); });
}

Workers::~Workers() {
    shutdown();
}

void Workers::shutdown() {
    {
        const std::lock_guard lock(_mutex);
        _closed = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
    // Emptied so that a second shutdown, such as the destructor's, joins nothing.
    _threads.clear();
}

void Workers::post(std::packaged_task<void()> job) {
    {
        const std::lock_guard lock(_mutex);
        if (!_closed) {
            _jobs.push_back(std::move(job));
            _wake.notify_one();
            return;
        }
    }
    job();
}

void Workers::serve() {
    for (;;) {
        std::packaged_task<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _closed || !_jobs.empty(); });
            if (_jobs.empty()) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        job();
    }
}

}  // namespace engine
