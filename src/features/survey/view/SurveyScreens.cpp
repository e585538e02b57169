/*
 * Builds the survey's screens from layouts and turns taps into answers. A notice closes itself and
 * runs its next step; a question gathers one position or several, closes, and hands them to the
 * manager, which stores them and opens the following screen. Single and multiple choices differ
 * only in their layout and in how they reach `choose`.
 */
#include "features/survey/view/SurveyScreens.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/text/Label.h"
#include "engine/ui/CheckBox.h"
#include "features/survey/SurveyManager.h"
#include "foundation/common/tip/tipshelper.h"
#include "foundation/ui/uihelper.h"

namespace survey {

namespace {

constexpr std::string_view NO_ANSWER = "请选择答案";
constexpr auto NO_ANSWER_TIME = 1s;

}  // namespace

void NoticePanel::show(std::string_view layout, std::string_view button,
                       std::function<void()> next) {
    modal::create(engine::create<NoticePanel>(layout, button, std::move(next)));
}

void NoticePanel::init() {
    auto& view = loadLayout(_layout);
    uihelper::addNodeClickEventListener(view.child(_button), [this] {
        // Copied first, so that it can still be called if closing releases the panel and its
        // members.
        const auto next = _next;
        close();
        next();
    });
}

QuestionPanel::QuestionPanel(std::shared_ptr<SurveyManager> manager, int question)
    : _manager(std::move(manager)),
      _number(question),
      _question(SurveyConfig::questions.at(question - 1)) {}

void QuestionPanel::init() {
    const bool single = _question.type == QuestionType::SINGLE;
    auto& view =
        loadLayout(fmt::format("activity/survey/{}{}.csb", single ? "s" : "m", _question.a.size()));
    view.child<engine::Label>("q").setString(
        fmt::format("{}({}/{})", _question.q, _number, SurveyConfig::questions.size()));
    int i = 1;
    for (const std::string_view answer : _question.a) {
        // Answer 2 goes to the label `a2` inside the node `s2`, so the layout must name its nodes
        // from 1.
        view.child<engine::Label>(fmt::format("s{0}/a{0}", i++)).setString(std::string(answer));
    }
    if (single)
        addChoices(view);
    else
        addTicks(view);
}

void QuestionPanel::dispose(bool closedByButton) {
    // The survey stops here, and goes on from this question at the next tap on its icon.
    if (closedByButton) SurveyManager::removeTexture();
}

void QuestionPanel::addChoices(engine::Node& view) {
    for (int i = 1; i <= std::ssize(_question.a); ++i) {
        uihelper::addNodeClickEventListener(view.child(fmt::format("s{}", i)),
                                            [this, i] { choose({i}); });
    }
}

void QuestionPanel::addTicks(engine::Node& view) {
    for (int i = 1; i <= std::ssize(_question.a); ++i) {
        view.child<engine::CheckBox>(fmt::format("s{}", i)).setChangeListener([this, i](bool on) {
            // Ticking 3, 1 and 5 and then clearing 1 leaves 3, 5. Ticking 1 again puts it last.
            if (on)
                _selection.push_back(i);
            else
                std::erase(_selection, i);
        });
    }
    uihelper::addNodeClickEventListener(view.child("ok"), [this] { confirm(); });
}

void QuestionPanel::confirm() {
    if (_selection.empty()) {
        tipshelper::showTips({.title = std::string(NO_ANSWER), .delay = NO_ANSWER_TIME});
        return;
    }
    choose(_selection);
}

void QuestionPanel::choose(Answer entry) {
    const auto manager = _manager;
    close();
    manager->onAnswered(_number, std::move(entry));
}

}  // namespace survey
