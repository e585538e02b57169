/*
 * Shows the rival's team and the player's own in one layout and starts the challenge from there.
 * Opening asks for the rival first, and his reply sets off the request for the own team. After
 * that, a change of formation asks for the own side again. `_refresh` keeps these requests apart,
 * so that they follow one another and the last change still gets shown.
 */
#include "features/arena/view/ArenaChallengerDetailPanel.h"

#include <fmt/format.h>

#include "connection/session.h"
#include "engine/text/Label.h"
#include "features/arena/helper/data.h"
#include "features/arena/view/dialog.h"
#include "features/pack/view/storage/StoragePanel.h"
#include "features/tactic/helper/data.h"
#include "features/tactic/service.h"
#include "features/tactic/view/dialog.h"
#include "features/tactic/view/panels.h"
#include "features/usercard/PlayerBattleInfo.h"
#include "features/usercard/PlayerInfoClient.h"
#include "foundation/ui/uihelper.h"
#include "shell/activity/ActivityLoader.h"

namespace arena {
namespace {

using engine::Node;

/// The names of the nodes that show one team.
struct Side {
    std::string_view formationName;
    std::string_view power;
    std::string_view speed;
    std::string_view heroSkill;
    std::string_view formation;
};

// Both sides live in the same layout, so fillSide() tells them apart by these names alone. They
// must match the nodes in the layout file.
constexpr Side OWN{"Text_1", "Text_2", "Text_3", "heroSkill", "bottomframe_jingling_6"};
constexpr Side RIVAL{"Text_1_0", "Text_2_0", "Text_3_0", "heroSkill_0", "bottomframe_jingling_9"};

/// Null only empties the holder.
void replaceContent(Node& holder, const engine::NodePtr& content) {
    // The old content goes first, or a second refresh would lay the new panel over the old one.
    holder.removeAllChildren();
    if (!content) return;
    content->setAnchorPoint({0.5, 0.5});
    content->setPosition(holder.getContentRect().center());
    holder.addChild(content);
}

/// A record that holds no team leaves the side as it was.
void fillSide(const Node& root, const Side& side, nxq::View record) {
    namespace service = tactic::service;
    const auto team = usercard::PlayerBattleInfo::parse(record);
    if (!team) return;

    const tactic::FormationRecord& formation = team->formation;
    // A formation without a known name still shows its level, after an empty name.
    const std::string name = service::getFormationNameById(formation.id).value_or("");
    root.child<engine::Label>(side.formationName)
        .setString(fmt::format("{} lv.{}", name, formation.lv));
    root.child<engine::Label>(side.power).setString(fmt::format("全员战斗力：{}", team->power));
    root.child<engine::Label>(side.speed).setString(fmt::format("全员速度：{}", team->speed));
    replaceContent(root.child(side.heroSkill), service::getHeroSkillPanel(formation.hs));
    replaceContent(root.child(side.formation),
                   service::getFormationPanel(formation.ps, team->pets));
}

}  // namespace

void ArenaChallengerDetailPanel::init() {
    _root = &loadLayout("arena/ChallengerInfoLayer.csb");
    loadBothSides();
    installButtons();
    // The listener is kept with the panel. Each change brings an indicator of its own, unlike the
    // first load, which passes on the one that it already holds.
    keep(tactic::helper::data::addFormationChangeListener(
        [this] { refreshOwnSide(modal::holdLoading()); }));
}

void ArenaChallengerDetailPanel::installButtons() {
    const auto onTap = [this](std::string_view name, uihelper::Callback action) {
        uihelper::addNodeClickEventListener(_root->child(name), std::move(action));
    };
    onTap("Button_5", [this] { challenge(); });
    onTap("Button_2", [] { ActivityLoader::startActivity("packActivity"); });
    // The tactic dialog lies over this panel. Changes made there come back through the formation
    // listener set in init().
    onTap("Button_3", tactic::dialog::show);
    onTap("Button_4",
          [] { modal::create(engine::create<pack::StoragePanel>(), {.showCloseButton = true}); });
}

void ArenaChallengerDetailPanel::loadBothSides() {
    // One count spans both requests, so that the indicator stays up between them.
    const auto onRival =
        relaying(modal::holdLoading(0.5s), [this](engine::Subscription hold, nxq::View reply) {
            fillSide(*_root, RIVAL, reply["p"]);
            // The hold moves on to the second request. Should a refresh be under way already,
            // refreshOwnSide() returns early and the hold ends there.
            refreshOwnSide(std::move(hold));
        });
    helper::data::viewOtherPlayerBattleInfo(_challenger.mikaId, onRival);
}

void ArenaChallengerDetailPanel::refreshOwnSide(engine::Subscription hold) {
    // A change during a request only leaves a mark. Three changes while one request is out
    // therefore cost one further request, not three.
    if (_refresh != Refresh::IDLE) {
        _refresh = Refresh::OUTDATED;
        return;
    }
    _refresh = Refresh::ASKED;
    const auto onReply = guarded(std::move(hold), [this](nxq::View reply) {
        // The state must be IDLE again before the call below, which would otherwise only mark
        // itself OUTDATED and send nothing. With a change under way the steps are ASKED, OUTDATED,
        // IDLE, then ASKED once more.
        const bool outdated = std::exchange(_refresh, Refresh::IDLE) == Refresh::OUTDATED;
        fillSide(*_root, OWN, reply);
        if (outdated) refreshOwnSide(modal::holdLoading());
    });
    // The second handler frees the state when no reply comes. Without it `_refresh` would stay at
    // ASKED, and later changes would wait for a reply that is not on its way.
    usercard::PlayerInfoClient::viewOtherPlayerBattleInfo(
        session().userName, orElse(onReply, guarded([this] { _refresh = Refresh::IDLE; })));
}

void ArenaChallengerDetailPanel::challenge() {
    const auto fight = guarded([this] {
        // The handlers of the challenge are guarded by the main panel and by modal::opening(), not
        // by this panel, which can therefore close at once without waiting for the result.
        dialog::challengePosition(_challenger.rank, *_mainPanel);
        close();
    });
    const auto warn =
        guarded([] { uihelper::createMessageBox(tactic::helper::data::EMPTY_FORMATION_TEXT); });
    // One of the two runs: `fight` when the formation can battle, `warn` when it is empty. The
    // panel stays open after a warning, so that the player can set up his team.
    tactic::helper::data::checkCanBattle(fight, warn);
}

}  // namespace arena
