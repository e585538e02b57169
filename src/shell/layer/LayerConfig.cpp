/*
 * Builds, at compile time, the tables of icons and layout data that layers are made from. A row
 * begins in icon() with the common entries, then building(), hud() or landmark() sets what its
 * kind shares, and chained Row calls change single rows. Each chained call edits the row and
 * returns a copy of it, so a later call overrides an earlier one. The finished rows sit in
 * constant arrays, from which the tables at the end are initialised.
 */
#include "shell/layer/LayerConfig.h"

#include "shell/icon/IconManager.h"
#include "shell/icon/icons.h"

namespace {

using engine::Vec2;
using std::string_view;

constexpr IconLooks layouts(string_view normal, string_view selected) {
    return {{normal, ResLoader::CSB_Picture}, {selected, ResLoader::CSB_Picture}};
}

/// A row in the making: each kind of icon starts from its usual entries.
struct Row : IconRow {
    // Sets both fields at once: leaving out the position resets it to the default Vec2 and does
    // not keep the earlier one, so badge(PromptType::pvp) after hud() would lose {32, 40}.
    constexpr Row badge(std::optional<ResLoader::Descriptor> type, Vec2 position = {}) {
        param.promptType = type;
        param.promptPosition = position;
        return *this;
    }

    constexpr Row from(BenchmarkType benchmark) {
        param.benchmark = benchmark;
        return *this;
    }

    constexpr Row priority(int priority) {
        param.priority = priority;
        return *this;
    }

    // The decltype cast builds whatever type the member has from the check. The name comes in as a
    // view, so pass a literal or other text that outlives the table.
    constexpr Row onlyIf(string_view check) {
        param.isVisible = decltype(param.isVisible)(VisibilityCheck{check});
        return *this;
    }

    // Also replaces the icon class chosen in icon(), since the second pair of looks goes with
    // ChangeIcon; the first pair stays in the background.
    constexpr Row switchingTo(IconLooks other) {
        create = AbstractIcon::create<ChangeIcon>;
        param.background.other = other;
        return *this;
    }
};

// The usual entries are a common badge at {10, 10} and priority 1. No benchmark is set here, so
// the helpers below add one.
template <class Icon = MenuItemImageIcon>
constexpr Row icon(string_view name, string_view activity, Vec2 position, IconLooks looks) {
    return {{AbstractIcon::create<Icon>,
             {.name = name,
              .activity = activity,
              .background = {looks},
              .promptType = PromptType::common,
              .promptPosition = {10, 10},
              .position = position,
              .priority = 1}}};
}

constexpr Row building(string_view name, string_view activity, Vec2 position, string_view animation,
                       string_view pressed) {
    const IconLooks looks{{animation, ResLoader::CSB_Animation}, {pressed, ResLoader::PNG}};
    return icon(name, activity, position, looks).from(BenchmarkType::trimed_left_bottom);
}

constexpr Row hud(string_view name, string_view activity, Vec2 position, string_view normal,
                  string_view pressed) {
    return icon(name, activity, position, layouts(normal, pressed))
        .from(BenchmarkType::right_bottom)
        .priority(-1)
        .badge(PromptType::common, {32, 40});
}

// Has one look only, with no pressed picture, and is made as a SimpleIcon.
constexpr Row landmark(string_view name, Vec2 position, string_view picture) {
    return icon<SimpleIcon>(name, "signActivity", position, {{picture, ResLoader::CSB_Picture}})
        .from(BenchmarkType::center);
}

// Storing a Row as an IconRow keeps only the base part, which loses nothing as long as Row adds no
// fields of its own.
constexpr IconRow BUILDINGS[] = {
    building("house", "houseActivity", {1010, 260}, "res/map/house/house1/house1.csb",
             "res/map/house/house2.png"),
    building("pk", "pvpActivity", {620, 210}, "res/map/pk/pk1/pk1.csb", "res/map/pk/pk2.png")
        .badge(PromptType::pvp, {60, 60}),
    building("onepiece", "onePieceActivity", {1070, 510},
             "res/map/onepiece/onepiece1/onepiece1.csb", "res/map/onepiece/onepiece2.png"),
    building("arena", "arenaActivity", {210, 350}, "res/map/arena/arena1/arena1.csb",
             "res/map/arena/arena2.png"),
    building("swim", "SwimmingActivity", {780, 425}, "res/map/swim/swim1/swim1.csb",
             "res/map/swim/swim2.png"),
    building("bravetower", "warriorActivity", {490, 550},
             "res/map/bravetower/bravetower1/bravetower1.csb",
             "res/map/bravetower/bravetower2.png"),
};

// Calls after hud() win over its settings. The voice row, for example, starts at right_bottom with
// a common badge at {32, 40} and ends at left_bottom with no badge type, while its priority stays
// -1.
constexpr IconRow HUD_ICONS[] = {
    hud("lgiftbag", "lgiftbagActivity", {-55, 546}, "hud/lgiftbag1.csb", "hud/lgiftbag2.csb")
        .badge(PromptType::common, {36, 46})
        .onlyIf("LgiftbagValidor"),
    hud("survey", "surveyActivity", {-55, 424}, "hud/survey1.csb", "hud/survey2.csb")
        .onlyIf("SurveyValidor"),
    hud("qiandao", "signActivity", {-55, 306}, "hud/qiandao1.csb", "hud/qiandao2.csb"),
    hud("libao", "giftBagActivity", {-55, 180}, "hud/libao1.csb", "hud/libao2.csb").priority(-2),
    hud("shouhui", "showIconService", {-55, 55}, "hud/shouhui1.csb", "hud/shouhui2.csb")
        .switchingTo(layouts("hud/fangxia1.csb", "hud/fangxia2.csb")),
    hud("props", "propsActivity", {-164, 55}, "res/hud/props1.csb", "res/hud/props2.csb"),
    hud("zhanshu", "tacticActivity", {-262, 55}, "hud/zhanshu1.csb", "hud/zhanshu2.csb"),
    hud("jinglin", "packActivity", {-364, 55}, "hud/jinglin1.csb", "hud/jinglin2.csb"),
    hud("buddy", "buddyActivity", {-470, 55}, "res/hud/buddy1.csb", "res/hud/buddy2.csb"),
    hud("renwu", "userCardActivity", {-576, 55}, "hud/renwu1.csb", "hud/renwu2.csb"),
    hud("voice", "musicActivity", {42, 59}, "res/hud/voice1.csb", "res/hud/voice2.csb")
        .switchingTo(layouts("res/hud/voice3.csb", "res/hud/voice4.csb"))
        .from(BenchmarkType::left_bottom)
        .badge(std::nullopt),
};

constexpr IconRow DISTANT[] = {landmark("zhutihuodong", {400, -100}, "map/zhutihuodong.csb")};
constexpr IconRow FAR_DISTANT[] = {
    landmark("zhuguanchongneng", {500, 200}, "map/zhuguangchongneng.csb")};

}  // namespace

// A constexpr variable has internal linkage by default; the extern declarations in the included
// header are what let other sources link to these tables.
constexpr IconTable ClosedLayerConfig{BUILDINGS};
constexpr IconTable DistanceLayerConfig{DISTANT};
constexpr IconTable FarDistanceLayerConfig{FAR_DISTANT};

constexpr IconTable HudLayerConfig{
    .icons = HUD_ICONS,
    .data = {.gapX = 20,
             .position = {-55, 55},
             .size = {800, 80},
             .benmarkType = BenchmarkType::right_bottom,
             .orderStrategy = HorizontalOrderStrategy::getNextCoordinate,
             .orderType = OrderType::rightToleft},
};

// Has no rows: it gives just the layout data, and orderType keeps its default.
constexpr IconTable ControllerLayerConfig{
    .data = {.gapX = 5,
             .position = {0, -40},
             .size = {300, 80},
             .benmarkType = BenchmarkType::top,
             .hudDefaultSize = engine::Size{30, 80},
             .orderStrategy = HorizontalOrderStrategy::getNextCoordinate},
};
