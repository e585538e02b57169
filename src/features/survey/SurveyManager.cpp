/*
 * Loads the pictures, works out the step from the number of stored answers, and then moves from
 * screen to screen. Each screen calls back into the manager with a shared pointer, so the manager
 * must itself be owned by one before `start` is called.
 */
#include "features/survey/SurveyManager.h"

#include "features/survey/SurveyConfig.h"
#include "features/survey/view/SurveyScreens.h"
#include "foundation/dialog/modal.h"
#include "foundation/resource/manager.h"

namespace survey {

void SurveyManager::prepare(std::function<void()> done) {
    resource::manager::loadImageAsync(pngs, std::move(done));
}

void SurveyManager::removeTexture() {
    resource::manager::removeTextureAndSpriteFrames(pngs);
}

void SurveyManager::start() {
    prepare(modal::opening().guarded(modal::holdLoading(), [self = shared_from_this()] {
        auto& service = SurveyService::getInstance();
        const int answered = service.getStep();
        // A finish that was refused or lost is sent again, rather than passed off as done.
        if (service.isFinishDue()) service.finish(self->_onFinished);
        // With 3 answers the next step is 4, the fourth question; with all 11 it is 12, which is
        // `END`.
        self->showStep(answered == 0 ? 0 : answered + 1);
    }));
}

void SurveyManager::showStep(int step) {
    const auto self = shared_from_this();
    if (step == 0) {
        NoticePanel::show("activity/survey/start.csb", "start", [self] { self->showStep(1); });
    } else if (step < END) {
        modal::create(engine::create<QuestionPanel>(self, step), {.showCloseButton = true});
    } else {
        NoticePanel::show("activity/survey/end.csb", "ok", removeTexture);
    }
}

void SurveyManager::onAnswered(int question, Answer entry) {
    auto& service = SurveyService::getInstance();
    // Stored before `finish`, which sends the stored list. The next step does not wait for the
    // reply.
    service.answer(std::move(entry));
    if (question == END - 1) service.finish(_onFinished);
    showStep(question + 1);
}

}  // namespace survey
