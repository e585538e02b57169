/*
 * Checks that the pool runs jobs in parallel on its own threads, hands results and exceptions back
 * through futures, and empties its queue on shutdown.
 */
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Workers.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(WorkersTest, RunsAsManyJobsSideBySideAsItHasThreadsAndNoneOnTheCaller) {
    Workers workers;
    std::mutex mutex;
    std::condition_variable arrived;
    int waiting = 0;
    std::vector<std::future<bool>> meetings;
    for (int i = 0; i < Workers::THREADS; ++i) {
        // The init-capture is evaluated here, on the test's thread, so each job can compare its
        // own thread with it.
        meetings.push_back(workers.run([&, caller = std::this_thread::get_id()] {
            std::unique_lock lock(mutex);
            ++waiting;
            arrived.notify_all();
            // Each job keeps its thread until the others have come. With too few threads the wait
            // ends after ten seconds with false, instead of hanging.
            const bool met =
                arrived.wait_for(lock, 10s, [&] { return waiting == Workers::THREADS; });
            return met && std::this_thread::get_id() != caller;
        }));
    }
    for (auto& met : meetings) EXPECT_TRUE(met.get());
}

TEST(WorkersTest, EveryJobRunsAndWhatItThrowsReachesItsFuture) {
    Workers workers;
    std::vector<std::future<int>> results;
    for (int i = 0; i < 200; ++i) {
        results.push_back(workers.run([i] {
            // Throws for 7, 57, 107 and 157.
            if (i % 50 == 7) throw std::runtime_error("job " + std::to_string(i));
            return i;
        }));
    }
    int sum = 0;
    std::vector<std::string> failures;
    for (auto& result : results) {
        try {
            // When get throws, the sum is left as it was, so the total is 19900 - 328 = 19572.
            sum += result.get();
        } catch (const std::runtime_error& error) {
            failures.emplace_back(error.what());
        }
    }
    EXPECT_EQ(sum, 199 * 200 / 2 - (7 + 57 + 107 + 157));
    EXPECT_THAT(failures, testing::ElementsAre("job 7", "job 57", "job 107", "job 157"));
}

TEST(WorkersTest, ShutdownFinishesTheJobsGivenAndJoinsAndLaterOnesRunAtOnce) {
    std::atomic<int> done = 0;
    std::vector<std::future<void>> jobs;
    {
        Workers workers;
        for (int i = 0; i < 3 * Workers::THREADS; ++i) {
            jobs.push_back(workers.run([&done] {
                std::this_thread::sleep_for(5ms);
                ++done;
            }));
        }
        workers.shutdown();
        // Three short jobs per thread keep some queued when shutdown begins, so the full count
        // shows that it waits for those too.
        EXPECT_EQ(done, 3 * Workers::THREADS);

        // With the threads joined, the job runs inside run itself, on the caller.
        auto late = workers.run([] { return std::this_thread::get_id(); });
        ASSERT_EQ(late.wait_for(0s), std::future_status::ready);
        EXPECT_EQ(late.get(), std::this_thread::get_id());
    }
    // The futures outlive their pool and are still ready.
    for (auto& job : jobs) EXPECT_EQ(job.wait_for(0s), std::future_status::ready);
}

}  // namespace
}  // namespace engine
