/*
 * Presses a fold button one to three times while the check behind the survey icon is still open,
 * then lets the check answer and compares both icons.
 */
#include "features/hud/ShowIconService.h"
#include "shell/icon/IconChecks.h"
#include "shell/scene/SceneManager.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vec2;
using FoldTest = EngineTest;

struct Pending : engine::Singleton<Pending> {
    Callback<bool> answer;
};

// The check only stores its callback, so the test chooses the moment of the answer.
constexpr IconCheckRow CHECKS[] = {
    {"SurveyValidor", [](Callback<bool> answer) { Pending::getInstance().answer = answer; }}};

TEST_F(FoldTest, AnIconWhoseCheckAnswersLateJoinsTheGroupAsItThenIs) {
    IconChecks::getInstance().init(CHECKS);
    for (const int taps : {1, 2, 3}) {
        SCOPED_TRACE(taps);
        SceneManager::getInstance().startBaseScene();
        const auto fold = AbstractActivity::create<hud::ShowIconService>({"fold", "shouhui"});
        for (int i = 0; i < taps; ++i) {
            fold->start();
            wait(0.6s);
        }
        Pending::getInstance().answer(true);
        wait(0.6s);

        // One or three starts leave the group folded, with both icons disabled at y 55. Two unfold
        // it again.
        const bool unfolded = taps % 2 == 0;
        for (const auto& [name, y] : {std::pair{"survey", 424}, {"libao", 180}}) {
            const auto icon = BaseNodeManager::getIcon(name);
            EXPECT_EQ(icon->getPosition(), Vec2(1225, unfolded ? y : 55));
            EXPECT_EQ(icon->isEnabled(), unfolded);
        }
        // Both singletons are torn down so the next round builds its scene anew.
        SceneManager::getInstance().destory();
        BaseNodeManager::getInstance().destory();
    }
}

}  // namespace
