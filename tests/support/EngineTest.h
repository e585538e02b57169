// The fixture under most unit tests: a fresh context with the baked resources, a writable folder
// of its own, a stepped clock and a running scene.
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Subscription.h"
#include "engine/TemporaryFolder.h"

using engine::TemporaryFolder;

/// Fails a test that leaves an engine error or an escaped exception untaken.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    static engine::Scene& scene() { return *engine::Director::getInstance().getRunningScene(); }
    const engine::Path& writable() const { return _writable.path(); }

    static void frame();
    /// Runs a frame for each picture that is being loaded, once it is decoded, until none is.
    /// Frames that waited for the decoding threads instead would move the clock by however long
    /// those took, and so time out requests at random.
    static void settlePictures();
    /// Runs frames until the time has passed.
    static void wait(engine::Seconds time);
    static void tap(engine::Vec2 point);
    static void tap(const engine::Node& node);
    /// Presses, moves over several frames and lets go.
    static void drag(engine::Vec2 from, engine::Vec2 to);

    /// What was reported or escaped since the last call.
    std::vector<std::string> takeErrors() { return std::exchange(_errors, {}); }

private:
    /// Each of the helpers' touches is a touch of its own, never the second tap of a double tap.
    static void waitOutDoubleTap();

    TemporaryFolder _writable;
    std::vector<std::string> _errors;
    std::vector<engine::Subscription> _subscriptions;
    engine::Context _context;
};
