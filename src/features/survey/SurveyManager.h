// Runs the survey's screens one after the other: the start screen, a screen for each question that
// is not yet answered, and the end screen.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "features/survey/SurveyConfig.h"
#include "features/survey/SurveyService.h"
#include "foundation/common/Callback.h"
#include "native/Value.h"

namespace survey {

/// Belongs to the screen that shows, and so lives until the last of them has closed.
class SurveyManager : public std::enable_shared_from_this<SurveyManager> {
public:
    using Finished = Callback<nxq::View>;

    static constexpr std::array pngs{"activity/survey/survey1.png", "activity/survey/survey.png",
                                     "activity/survey/baseplate_02.png"};
    /// The step of the end screen.
    static constexpr int END = std::ssize(SurveyConfig::questions) + 1;

    /// `onFinished` gets the reply to the sending of the answers.
    explicit SurveyManager(Finished onFinished) : _onFinished(std::move(onFinished)) {}

    static void prepare(std::function<void()> done);
    static void removeTexture();

    /// Goes on where the player stopped: at the start screen without answers, else at the first
    /// open question, or at the end screen.
    void start();

    /// 0 is the start screen, 1 to 11 the questions.
    void showStep(int step);
    /// Keeps the answer, sends all after the last question, and shows the next step.
    void onAnswered(int question, Answer entry);

private:
    Finished _onFinished;
};

}  // namespace survey
