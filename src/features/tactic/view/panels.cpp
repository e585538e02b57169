/*
 * Builds the read-only formation and hero skill nodes, and the icon animation that the editor's
 * skill bar shares. Nodes are loaded from layouts and filled by child name, so those names must
 * match the layout files.
 */
#include "features/tactic/view/panels.h"

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "features/pet/PetService.h"
#include "features/pet/view/PetIconLoader.h"
#include "features/tactic/hero/config/Icon.h"
#include "features/tactic/service.h"

namespace tactic::service {
namespace {

using engine::Sprite;

constexpr engine::Vec2 SUMMON_BADGE{98, 22};

// The pets passed in take precedence, and the player's own are asked only when the id is not among
// them. The result may be null.
pet::PetPtr findPet(int id, const pet::PetList& given) {
    if (id <= EMPTY) return nullptr;
    const auto found = std::ranges::find(given, id, &pet::Pet::getId);
    return found != given.end() ? *found : pet::PetService::getInstance().getMyPetById(id);
}

void showOpenPlace(Sprite& place, const pet::PetPtr& pet) {
    const bool summoned = pet && pet->isSummonedPet();
    place.setImage(summoned ? "formation/frame_touxiang_qi.png" : "formation/frame_touxiang.png");
    if (pet) pet::PetIconLoader::addNormalIcon(place, pet->getRaceId());
    // Added after the icon, so the badge is drawn over it.
    if (summoned) place.add<Sprite>("formation/btn_qiyue_01.png").setPosition(SUMMON_BADGE);
}

}  // namespace

engine::NodePtr getFormationPanel(std::string_view ps, const pet::PetList& pets) {
    const auto node = engine::Layout::require("res/formation/formationNode.csb");
    int position = 0;
    for (const int value : parsePositions(ps)) {
        // The counter advances for closed places too, keeping names and positions in step; a
        // closed place keeps the image from the layout.
        auto& place = node->child<Sprite>(fmt::format("pet_bg_{}", ++position));
        if (value != CLOSED) showOpenPlace(place, findPet(value, pets));
    }
    return node;
}

engine::NodePtr getHeroSkillPanel(int hs) {
    // Callers get null when there is no skill and must check before adding the node.
    if (hs <= 0) return nullptr;
    const auto node = engine::Layout::require("formation/HeroSkillNode.csb");
    node->child<engine::Label>("Text_skill_name").setString(getHeroSkillNameById(hs));
    node->child<Sprite>("icon_yingxioji").setImage(getHeroSkillIconFrame(hs));
    return node;
}

std::string getHeroSkillIconFrame(int hs) {
    return fmt::format("formation/icon_yingxioji_0{}.png", hero::config::getIcon(hs));
}

void initSkillIconAction(engine::Node& node) {
    using namespace engine::action;
    const engine::Action up = moveBy(0.2s, {0, 4});
    const engine::Action down = up.reverse();
    // The moves are relative and cancel out: the offset runs 4, 0, -4, 0 over 0.8 seconds, so
    // endless repetition does not make the icon drift.
    node.runAction(repeatForever(sequence(up, down, down, up)));
}

}  // namespace tactic::service
