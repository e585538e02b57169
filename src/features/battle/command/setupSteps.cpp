// The steps that put a battle on the screen.

#include "connection/session.h"
#include "engine/gfx/Sprite.h"
#include "engine/text/Label.h"
#include "features/battle/BattleEvent.h"
#include "features/battle/command/PlayBattleCommand.h"
#include "features/battle/command/SemaphoreHelper.h"
#include "features/battle/config/BattleConfig.h"
#include "features/battle/config/FormationNames.h"
#include "features/battle/entity/BattleBase.h"
#include "features/battle/entity/BattleContainer.h"
#include "features/battle/entity/BattleLoading.h"
#include "features/battle/entity/BattlePlayer.h"
#include "features/battle/util/BattleUtil.h"
#include "foundation/CoordinateController.h"
#include "foundation/music/MusicManager.h"

namespace battle {
namespace {

using engine::Label;
using engine::Node;
using engine::Sprite;
using engine::Vec2;

constexpr float BACKGROUND_SCALE = 1.28F;
// How far the title panel hangs below the top edge of the screen.
constexpr float TITLE_MARGIN = 20;

// Together with the card's width this makes the distance from one column to the next.
constexpr float COLUMN_GAP = 50;
// The height of the row whose `initPosX` is 1; the other rows are placed from it.
constexpr float MIDDLE_ROW_Y = 230;
/// From the screen's edge to the outer column's cards.
constexpr float GRID_MARGIN = 80;

// Gathers the numbers of the art movies that the buffs need. A buff adds nothing if its text has
// no art part, or if its joined art parts are not exactly one key: "烧伤，中毒" names two known arts
// and still finds no movie. Buffs that share a movie repeat its number.
IdList buffArtIds(const IdList& buffIds) {
    IdList ids;
    for (const int buffId : buffIds) {
        const auto text = buff::getArtBuffStr(BattleConfig::getBufferDefineById(buffId));
        if (const auto* art = text ? buff::findArtMovie(*text) : nullptr) ids.push_back(art->id);
    }
    return ids;
}

// Gives one id per round in the order of the flow, so a skill used twice is listed twice.
IdList skillIds(const BattleFlow& flow) {
    IdList ids;
    for (const BattleUnit& unit : flow.battleUnits) {
        for (const RoundResult& round : unit.roundResults) ids.push_back(round.skillId);
    }
    return ids;
}

// Gives one id per fighter across the teams, repeats included.
IdList raceIds(const BattleInfo& info) {
    IdList ids;
    for (const TeamInfo& team : info.teamInfos) {
        for (const PlayerInfo& player : team.playerInfos) {
            for (const FighterInfo& fighter : player.fighterInfos) ids.push_back(fighter.raceId());
        }
    }
    return ids;
}

void fillPlayerPanel(Node& panel, const PlayerInfo& player) {
    panel.child<Label>("txtZDL").setString(std::to_string(player.battlePower));
    panel.child<Label>("txtName").setString(player.playerName);
    // The icon depends on the player's name matching the session's nickname and not on the side of
    // the screen.
    panel.child<Sprite>("spSign").setImage(player.playerName == session().nickName
                                               ? "battle/fightui/icon_me.png"
                                               : "battle/fightui/icon_other.png");

    const auto formation = getFormationNameById(player.formationId);
    auto& picture = panel.child<Sprite>("spFormation");
    // Without a known name the picture is hidden and the first line of the text stays empty, but
    // the level is still shown: level 3 gives an empty line and then "LV.3".
    picture.setVisible(formation.has_value());
    if (formation) {
        picture.setImage(fmt::format("battle/fightui/formation_{}.png", player.formationId));
    }
    panel.child<Label>("txtFormation")
        .setString(fmt::format("{}\nLV.{}", formation.value_or(""), player.formationLevel));

    // Visibility is set in both cases, while the name is looked up only for an id above 0.
    panel.child("hero").setVisible(player.heroSkillId > 0);
    if (player.heroSkillId > 0) {
        panel.child<Label>("hero/txtHero").setString(getHeroSkillNameById(player.heroSkillId));
    }
}

/// The two grids mirror each other, with column 0 nearest the middle.
Vec2 placeOf(const FighterInfo& fighter, bool onTheRight) {
    using Card = BattleAvatarCardSize;
    // Counts columns from the outer edge. If there are 3 columns, column 0 gives 2 and column 2
    // gives 0.
    const auto inwards =
        static_cast<float>(FormationConsts::MAX_COLUME_COUNT - 1 - fighter.initPosY());
    // Row 0 gives 1, one card's height above the middle; row 1 gives 0 and row 2 gives -1.
    const auto upwards = static_cast<float>(1 - fighter.initPosX());
    // Half a width leads from the card's edge to its centre. If a card were 100 wide, the outer
    // column would be at 80 + 50 = 130 and the column two further in at 130 + 2 * 150 = 430.
    const float fromEdge = GRID_MARGIN + Card::WIDTH / 2 + inwards * (Card::WIDTH + COLUMN_GAP);
    const auto& screen = CoordinateController::getInstance();
    return {onTheRight ? screen.getRight().x - fromEdge : screen.getLeft().x + fromEdge,
            MIDDLE_ROW_Y + upwards * Card::HEIGHT};
}

}  // namespace

void StartBattleCommand::run() {
    battle().dispatchEvent(BattleEvent(BattleEvent::ON_BATTLE_INITING));
    const auto loading = std::make_shared<BattleLoading>();
    // Kept before the loading plays, so that it is disposed even if the battle ends before
    // LoadResCommand can close it.
    battle().keep(engine::Subscription([loading] { loading->dispose(); }));
    // LoadResCommand takes the loading from this property, so this step must run before it.
    BattleContentUtil::setContentProperty(content, BattleContentUtil::PN_BATTLE_LOADING, loading);
    loading->play(finishLater());
}

void SetupBattleConfigCommand::run() {
    // The object itself is empty; the tables are reached through its static methods.
    BattleContentUtil::setContentProperty(content, BattleContentUtil::PN_BATTLE_CONFIG,
                                          BattleConfig());
    finish();
}

void LoadResCommand::run() {
    const auto resources = std::make_shared<BattleCache>();
    // Handed over before anything is loaded, so a battle that ends halfway through still releases
    // its cache.
    battle().keep(engine::Subscription([resources] { resources->dispose(); }));
    BattleContentUtil::setContentProperty(content, BattleContentUtil::PN_BATTLE_CACHE, resources);
    // Buffs, skills and races all arrive as plain id lists, so swapped arguments would compile and
    // load the wrong things.
    resources->initCache(
        buffArtIds(
            BattleContentUtil::needContentProperty(content, BattleContentUtil::PN_BUFFER_NEEDED)),
        skillIds(
            BattleContentUtil::needContentProperty(content, BattleContentUtil::PN_BATTLE_FLOW)),
        raceIds(BattleContentUtil::needContentProperty(content, BattleContentUtil::PN_BATTLE_INFO)),
        later([this] {
            // The step ends when the loading has closed, and closing starts only when the cache
            // reports back. Later steps thus find the cache filled.
            BattleContentUtil::needContentProperty(content, BattleContentUtil::PN_BATTLE_LOADING)
                .close(finishLater());
        }));
}

void SetupBattleMusicCommand::run() {
    MusicManager::getInstance().playBattleMusic();
    // However the battle ends, the town's music comes back before anyone hears of the end.
    battle().keep(engine::Subscription([] { MusicManager::getInstance().playBackgroundMusic(); }));
    finish();
}

void SetupBattlefieldCommand::run() {
    container().addToBaseLayer();
    auto& background = container().backgroundLayer().add<Sprite>("battle/battle_bg/default.png");
    background.setScale(BACKGROUND_SCALE);
    background.setPosition(CoordinateController::getInstance().getCenter());
    finish();
}

void SetupUICommand::run() {
    // The layouts come from the cache, so the resources must be loaded first. The panel's node
    // takes the name of its file, which lets it be found by that name.
    const auto addPanel = [this](const std::string& name, Vec2 position) -> Node& {
        const auto movie = cache().getCsbCache(fmt::format("battle/fightui/{}.csb", name));
        Node& panel = container().uiLayer().addChild(movie->getAvatarAndTimeLine());
        panel.setName(name);
        panel.setPosition(position);
        return panel;
    };
    // Only a team's first player gets a panel, and a team that is empty or led by an AI player
    // gets none.
    const auto addPlayerPanel = [&](const TeamInfo& team, const std::string& name, Vec2 corner) {
        const PlayerInfo* player = team.getFirstPlayer();
        if (!player || player->playerType == PlayerType::PLAYER_TYPE_AI) return;
        fillPlayerPanel(addPanel(name, corner), *player);
    };

    const auto& screen = CoordinateController::getInstance();
    // The binding works only with exactly two teams, the left one first. SetupFighterCommand
    // chooses the side by `teamId` instead, so the team with id 1 has to be second here for its
    // panel to stand on the side of its fighters.
    const auto& [left, right] =
        BattleContentUtil::needContentProperty(content, BattleContentUtil::PN_BATTLE_INFO)
            .teamInfos;
    addPlayerPanel(left, "fightui_left", screen.getLeftTop());
    addPlayerPanel(right, "fightui_right", screen.getRightTop());
    addPanel("fightui_mid", screen.getTop() - Vec2(0, TITLE_MARGIN))
        .child<Label>("txtBattleName")
        .setString(battle().battleResult().battleParams.battleName);
    finish();
}

void SetupFighterCommand::run() {
    // Plain pointers for the second pass. Each player is given its fighters and the battle is
    // given the players, and moving a player's `unique_ptr` leaves the addresses of the fighters
    // unchanged.
    std::vector<BattleFighter*> fighters;
    for (TeamInfo& team :
         BattleContentUtil::needContentProperty(content, BattleContentUtil::PN_BATTLE_INFO)
             .teamInfos) {
        const bool onTheRight = team.teamId == 1;
        for (PlayerInfo& playerInfo : team.playerInfos) {
            auto player = std::make_unique<BattlePlayer>(playerInfo, content);
            for (FighterInfo& info : playerInfo.fighterInfos) {
                auto& fighter = player->registerFighter(
                    std::make_unique<BattleFighter>(info, content, onTheRight));
                fighter.addToStage(container().fighterLayer(), placeOf(info, onTheRight));
                fighters.push_back(&fighter);
            }
            battle().registerPlayer(std::move(player));
        }
    }

    // The helper needs the total in advance, so the buffs are shown in a second pass, when all
    // fighters are registered and on the stage. The step's end waits for the starting buffs.
    const SemaphoreHelper buffsShown(fighters.size(), finishLater());
    for (BattleFighter* fighter : fighters) {
        BattleUtil::handleBuffChangesSingle(fighter->info().initBufferIds(), {}, *fighter,
                                            buffsShown);
    }
}

}  // namespace battle
