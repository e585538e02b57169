// The survey's screens. Each holds the manager, which shows the next.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "features/survey/SurveyConfig.h"
#include "features/survey/SurveyService.h"
#include "foundation/dialog/Panel.h"

namespace survey {

class SurveyManager;

/// The start or the end screen: it has no close button, and its one button goes on.
class NoticePanel : public Panel {
public:
    static void show(std::string_view layout, std::string_view button, std::function<void()> next);

    NoticePanel(std::string_view layout, std::string_view button, std::function<void()> next)
        : _layout(layout), _button(button), _next(std::move(next)) {}

private:
    void init() override;

    std::string_view _layout;
    std::string_view _button;
    std::function<void()> _next;
};

/// One question, with a button for each answer, or a check box for each and a button to confirm.
class QuestionPanel : public Panel {
public:
    /// The question counts from 1.
    QuestionPanel(std::shared_ptr<SurveyManager> manager, int question);

private:
    void init() override;
    void dispose(bool closedByButton) override;

    void addChoices(engine::Node& view);
    void addTicks(engine::Node& view);
    void confirm();
    void choose(Answer entry);

    std::shared_ptr<SurveyManager> _manager;
    int _number;
    const Question& _question;
    /// Of a multiple choice, in the order of ticking.
    Answer _selection;
};

}  // namespace survey
