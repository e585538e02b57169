/*
 * Pins down how events are dispatched and how macros run their commands. The dispatcher tests
 * change the listener list, or destroy the dispatcher, while an event is under way. The macro
 * tests use commands that write to a shared Stage: Slow leaves a callback there and ends only when
 * the test calls it, while Quick and Broken end inside execute. A trace such as abc~c-b therefore
 * shows starts as letters, cancels after ~, and the macro's own end as + or - with the name of the
 * last step to report.
 */
#include <gmock/gmock.h>

#include "foundation/common/ChangeEvents.h"
#include "foundation/common/MacroCommand.h"

using engine::Subscription;
using testing::ElementsAre;

namespace {

constexpr EventName<> PING{"ping"};

struct Counter {
    int calls = 0;
    void onPing(const MyEvent& /*event*/) { ++calls; }
};

TEST(Dispatcher, AMemberFunctionIsListedOnceAndKeepsItsFirstObject) {
    MyEventDispatcher dispatcher;
    Counter first;
    Counter second;
    const Subscription kept = dispatcher.addEventListener(PING, &first, &Counter::onPing);
    // The same member function is already listed, so this call adds nothing, and resetting its
    // subscription must not remove the first entry.
    dispatcher.addEventListener(PING, &second, &Counter::onPing).reset();
    dispatcher.dispatchEvent(MyEvent(PING));
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 0);

    // Removal goes by the function alone and needs no object.
    dispatcher.removeEventListener(PING, &Counter::onPing);
    EXPECT_FALSE(dispatcher.hasEventListener(PING));
}

TEST(Dispatcher, WalksTheLiveList) {
    MyEventDispatcher dispatcher;
    std::string heard;
    Subscription first = dispatcher.addEventListener(PING, [&] {
        // The listener removes itself while it runs and still uses its captures afterwards, so the
        // dispatcher has to keep a running callback alive.
        first.reset();
        heard += '1';
        dispatcher.addEventListener(PING, [&] { heard += '4'; }).detach();
    });
    dispatcher.addEventListener(PING, [&] { heard += '2'; }).detach();
    dispatcher.addEventListener(PING, [&] { heard += '3'; }).detach();

    dispatcher.dispatchEvent(MyEvent(PING));
    // With 1 gone, 2 moves into its place and is stepped over, while 4, appended during the walk,
    // is still reached. The next dispatch hears 2, 3 and 4.
    EXPECT_EQ(std::exchange(heard, ""), "134");
    dispatcher.dispatchEvent(MyEvent(PING));
    EXPECT_EQ(heard, "234");
}

TEST(Dispatcher, AListenerMayDestroyIt) {
    auto dispatcher = std::make_unique<MyEventDispatcher>();
    // The dispatcher dies in the middle of its own dispatch, and the subscription is released only
    // after that, so neither may touch the dead list.
    const Subscription outliving = dispatcher->addEventListener(PING, [&] { dispatcher.reset(); });
    dispatcher->dispatchEvent(MyEvent(PING));
    EXPECT_EQ(dispatcher, nullptr);
}

TEST(Bus, KeepsEqualNamesOfTwoTypesApart) {
    const engine::Context context;
    std::vector<int> heard;
    const Subscription listener = bus().addEventListener(
        PropertyChangeEvent::onPropertyChanged,
        [&](const PropertyChangeEvent& event) { heard.push_back(*event.getNewValue().integer()); });

    // Both events carry the same name, but only the one of the listener's type may arrive; the 1
    // must not be heard.
    bus().dispatchEvent(ChangeableCollectionEvent("onPropertyChanged", "hp", 0, 1));
    bus().dispatchEvent(PropertyChangeEvent("onPropertyChanged", "hp", 0, 2));
    EXPECT_THAT(heard, ElementsAre(2));
}

/// What the steps of a test's macro did, and the callbacks with which the slow ones will end.
struct Stage {
    std::string trace;
    std::map<char, std::function<void(bool)>> waiting;
};
constexpr ParamKey<Stage> PN_STAGE{"stage"};
constexpr ParamKey<char> PN_LAST{"last"};

template <char NAME>
struct Slow : Command {
    void execute(const Params& params) override {
        stage = &params.get(PN_STAGE);
        stage->trace += NAME;
        stage->waiting[NAME] = retained([this](bool good) {
            // The result names only this step and not the stage, yet later groups still find the
            // stage the macro was started with.
            const Params result = Params().set(PN_LAST, NAME);
            good ? succeed(result) : fail(result);
        });
    }
    void cancel() override { stage->trace += {'~', NAME}; }

    Stage* stage = nullptr;
};

struct Quick : Command {
    void execute(const Params& params) override { succeed(params); }
};

struct Broken : Command {
    void execute(const Params& params) override { fail(params); }
};

struct Macros : testing::Test {
    // Starts a macro on a lent stage, so that the steps write to this very object. Only a weak
    // pointer is returned, which lets a test see when nothing owns the macro any more.
    std::weak_ptr<Command> run(const std::shared_ptr<Command>& macro) {
        runCommand(macro, Params().lend(PN_STAGE, stage), [this](const CommandEvent& event) {
            stage.trace += event.getName() == CommandEvent::SUCCEED.text ? '+' : '-';
            if (const char* last = event.getParams()->find(PN_LAST)) stage.trace += *last;
        });
        return macro;
    }

    void end(char name, bool good = true) { stage.waiting.at(name)(good); }

    using Sample = Macro<Quick, Slow<'a'>, Parallel<Slow<'b'>, Macro<Slow<'c'>>>, Quick>;
    Stage stage;
};

TEST_F(Macros, RunGroupsInOrderAndTheLaterReportWins) {
    // The second execute reaches a macro that is already running and is ignored; its empty Params
    // would otherwise make a step throw for want of a stage.
    run(std::make_shared<Sample>()).lock()->execute(Params());
    end('a');
    end('c');
    // A repeated report of c must not pass for the one still due from b.
    end('c');
    EXPECT_EQ(stage.trace, "abc");
    end('b');
    EXPECT_EQ(stage.trace, "abc+b");
}

TEST_F(Macros, AFailureCancelsTheOthersAndEndsTheRun) {
    run(std::make_shared<Sample>());
    end('a');
    end('b', false);
    // The macro has already failed, so this late success changes nothing.
    end('c');
    EXPECT_EQ(stage.trace, "abc~c-b");
}

TEST_F(Macros, TheRestOfAGroupStartsAfterAFailureInsideExecute) {
    run(std::make_shared<Macro<Parallel<Slow<'a'>, Broken, Slow<'b'>>, Slow<'c'>>>());
    end('a');
    end('b');
    // Broken fails while its group is still being started: a is cancelled and the macro reports
    // its failure, a bare - without a name. Only then does b start, and the two late ends add
    // nothing. The next group, c, never runs.
    EXPECT_EQ(stage.trace, "a~a-b");
}

TEST_F(Macros, LiveOnlyAsLongAsAStepCanStillEnd) {
    const auto macro = run(std::make_shared<Sample>());
    EXPECT_FALSE(macro.expired());
    // The waiting callbacks are the last owners of the macro.
    stage.waiting.clear();
    EXPECT_TRUE(macro.expired());
}

TEST_F(Macros, InsertBeforeAnEqualGroupOnly) {
    Macro<Quick, Parallel<Quick, Broken>> macro;
    macro.insertCommand<Broken>(MacroCommand::group<Quick, Broken>());
    // Places count from 1: Quick is 1, the inserted Broken 2 and the parallel group 3.
    EXPECT_EQ(macro.getSubCommandIndex(MacroCommand::group<Broken>()), 2);
    // The same commands in another order are a different group, so there is nothing to insert
    // before.
    EXPECT_THROW(macro.insertCommand<Quick>(MacroCommand::group<Broken, Quick>()),
                 std::invalid_argument);
}

TEST(Params, ACopySharesItsValuesButNotItsEntries) {
    const Params original = Params().set(PN_STAGE, Stage()).set(PN_LAST, 'a');
    const Params copy = original.copy().set(PN_LAST, 'b');
    EXPECT_EQ(&copy.get(PN_STAGE), &original.get(PN_STAGE));
    EXPECT_EQ(original.get(PN_LAST), 'a');
    // A key of the same name but another type is refused, just like a missing entry.
    EXPECT_THROW(original.get(ParamKey<int>{"last"}), std::logic_error);
    EXPECT_THROW(Params().get(PN_LAST), std::logic_error);
}

}  // namespace
