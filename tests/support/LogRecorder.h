// Keeps the log of a test off the screen, and fails the test for an error line left untaken.
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "foundation/util/log.h"

class LogRecorder {
public:
    ~LogRecorder() { EXPECT_THAT(_errors, testing::IsEmpty()); }

    std::vector<std::string> takeErrors() { return std::exchange(_errors, {}); }
    /// The lines below the error level.
    std::vector<std::string> takeLines() { return std::exchange(_lines, {}); }

private:
    std::vector<std::string> _errors;
    std::vector<std::string> _lines;
    engine::Subscription _listener =
        util::log::lines().connect([this](util::log::Level level, std::string_view line) {
            (level == util::log::Level::ERROR ? _errors : _lines).emplace_back(line);
        });
};
