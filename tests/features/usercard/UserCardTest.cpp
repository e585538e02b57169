/*
 * Checks that a single loading indicator spans both the request for a user card and the decoding
 * of its pictures. Blocking all worker threads holds the test in the state between the two.
 */
#include <future>

#include "engine/Workers.h"
#include "features/usercard/UserCardManager.h"
#include "foundation/dialog/modal.h"
#include "tests/support/ServiceTest.h"

using namespace testing;

namespace {

/// Keeps every worker waiting, so that a picture asked for meanwhile is not decoded.
class BusyWorkers {
public:
    BusyWorkers() {
        for (int i = 0; i < engine::Workers::THREADS; ++i) {
            // Each job has its own copy of the shared future, so it does not depend on this
            // object's lifetime.
            engine::Workers::getInstance().run([done = _done] { done.wait(); });
        }
    }
    ~BusyWorkers() { release(); }
    BusyWorkers(const BusyWorkers&) = delete;
    BusyWorkers& operator=(const BusyWorkers&) = delete;

    void release() {
        // Setting a promise twice throws, and the destructor calls this again after an explicit
        // release.
        if (!std::exchange(_released, true)) _release.set_value();
    }

private:
    std::promise<void> _release;
    // Taken from _release, which therefore has to be declared first.
    std::shared_future<void> _done = _release.get_future().share();
    bool _released = false;
};

using UserCardTest = ServiceTest;

TEST_F(UserCardTest, OneIndicatorStaysUpFromTheRequestUntilTheCardShows) {
    usercard::UserCardManager::getInstance().showMyUserCard();
    expectSent("17_0");
    const engine::NodePtr indicator = scene().getChildren().back();
    ASSERT_EQ(modal::loadingCount(), 1);

    // The workers must be blocked before the reply arrives, or the pictures could be decoded
    // before the checks.
    BusyWorkers workers;
    reply("17_0", {{"n", "甲"}, {"mzdl", 100}});
    EXPECT_EQ(scene().getChildren().back(), indicator) << "the same indicator, never closed";
    EXPECT_EQ(modal::loadingCount(), 1);

    workers.release();
    settlePictures();
    EXPECT_EQ(modal::loadingCount(), 0);
    EXPECT_TRUE(scene().seek("txtNickName"));
}

}  // namespace
