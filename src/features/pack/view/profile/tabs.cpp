/*
 * Fills the four tabs of the profile from one pet. Each panel loads its layout first, which sets
 * _view, and then writes its texts and icons through it in initData. The star god tab and the
 * property tab both cut the slot sequence with slotsOf, so they speak of the same slots. Only the
 * guard tab changes after it is built: it listens for updates of its pet and fills itself again.
 */
#include "features/pack/view/profile/tabs.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "features/material/GuardStoneService.h"
#include "features/material/StarGodService.h"
#include "features/pack/view/equip/EquipPanel.h"
#include "features/pack/view/parts.h"
#include "features/pet/PetService.h"
#include "features/pet/vocabularies.h"
#include "foundation/common/tip/tipshelper.h"
#include "foundation/ghelper.h"
#include "foundation/ui/uihelper.h"
#include "foundation/util/string.h"

namespace pack {

using engine::Node;
using material::StarGodService;
using pet::PetBattlePropertyService;

namespace {

constexpr auto NOT_EQUIPPED = "未装备";
/// By slot.
constexpr std::array UNLOCK_LEVELS{0, 20, 50};
constexpr float STAR_GOD_SCALE = 1.7F;

const material::GuardStone* stoneOf(const pet::Pet& pet) {
    return material::GuardStoneService::getInstance().getGuardStoneById(pet.getGuardStoneId());
}

/// The catalogue entry of an id as it is written, as the property tab's effects read it: "04"
/// names none.
const material::Material* starGodWritten(std::string_view id) {
    const auto number = nxq::toInteger<int>(nxq::parseNumber(id));
    // The number is written back and compared: "12" returns as "12" and is looked up, while 4
    // returns as "4" and not as "04".
    if (!number || std::to_string(*number) != id) return nullptr;
    return StarGodService::getInstance().getMaterialById(*number);
}

/// Id and level stay as written, so that this tab and the property tab agree on a slot.
void showStarGod(Node& holder, std::string_view id, std::string_view level) {
    const StarGodService& service = StarGodService::getInstance();
    const material::Material* starGod = starGodWritten(id);
    // An id that names no star god still fills the slot, with the default icon, but gets no tip.
    const auto icon =
        starGod ? service.getIconSprite(starGod->getId()) : material::createDefaultIcon();
    icon->setScale(STAR_GOD_SCALE);
    fillHolder(holder, icon);
    if (!starGod) return;
    tipshelper::addTips(holder, {.title = starGod->getName(),
                                 .desc = service.getInfoByLevel(starGod->getId(), level)});
}

/// A pet has three slots, whatever its sequence holds beyond them.
std::vector<std::string> slotsOf(const pet::Pet& pet) {
    auto slots = util::string::split(std::string_view(pet.getStarGodSlotSequence()), "#");
    // Only ever shortens: of "3:2#-1#-1#5:1" the first three parts stay, and a shorter list keeps
    // its length. This keeps a slot's index within UNLOCK_LEVELS.
    slots.resize(std::min(slots.size(), UNLOCK_LEVELS.size()));
    return slots;
}

void showSlot(Node& holder, std::string_view slot, int unlockLevel) {
    // A slot with a colon holds id and level: "12:3" is star god 12 at level "3". Without one,
    // "-1" is a locked slot, and anything else counts as open and empty.
    const auto parts = util::string::split(slot, ":");
    if (parts.size() > 1) {
        showStarGod(holder, parts[0], parts[1]);
    } else if (slot == "-1") {
        fillHolder(holder,
                   engine::create<engine::Sprite>("activity/pack/profile/stargod/icon_suo.png"));
        tipshelper::addTips(holder, {.desc = fmt::format("等级达到{}开启", unlockLevel)});
    } else {
        tipshelper::addTips(holder, {.title = NOT_EQUIPPED});
    }
}

}  // namespace

void ProfileTab::loadView(std::string_view name) {
    // The name serves three times: "guard" loads guard/guard.csb and takes its child "guard".
    _view = &loadLayout(fmt::format("activity/pack/profile/{0}/{0}.csb", name)).child(name);
}

void BasePanel::init() {
    loadView("base");
    initData();
}

void BasePanel::initData() {
    // These texts belong to the race, so two pets of one race show the same.
    const auto& kind = pet::PetService::getInstance().getPetByRaceId(_pet->getRaceId());
    initSeq(kind);
    initWeight(kind);
    initHeight(kind);
    initHobby(kind);
    initDistribute(kind);
    initDesc(kind);
}

void BasePanel::initSeq(const pet::PetDictionary& kind) {
    setText(*_view, "seq", kind.getDictionaryId());
}

void BasePanel::initWeight(const pet::PetDictionary& kind) {
    setText(*_view, "weight", kind.getWeight());
}

void BasePanel::initHeight(const pet::PetDictionary& kind) {
    setText(*_view, "height", kind.getHeight());
}

void BasePanel::initHobby(const pet::PetDictionary& kind) {
    setText(*_view, "hobby", kind.getFavour());
}

void BasePanel::initDistribute(const pet::PetDictionary& kind) {
    setText(*_view, "distribute", "分布:" + kind.getBirthPlace());
}

void BasePanel::initDesc(const pet::PetDictionary& kind) {
    setText(*_view, "desc", kind.getDesc());
}

void GuardPanel::init() {
    loadView("guard");
    initData();
    uihelper::addNodeClickEventListener(_view->child("equip"), [this] { onEquip(); });
    // EquipPanel hands nothing back to this tab; a newly worn stone shows up here through this
    // event.
    keep(bus().addEventListener(pet::PetUpdateEvent::_ON_PET_UPDATE, this,
                                &GuardPanel::onPetUpdate));
}

void GuardPanel::initData() {
    Node& icon = _view->child("icon");
    const material::GuardStone* stone = stoneOf(*_pet);
    if (!stone) {
        tipshelper::addTips(icon, {.title = NOT_EQUIPPED});
        return;
    }
    fillHolder(icon, material::GuardIconFactory::getIconSprite(stone->getId()));
    showStoneName(*_view, "name", stone->getId());
    tipshelper::addTips(icon, {.title = stone->getName(), .desc = stone->getDescription()});
}

void GuardPanel::onEquip() {
    ghelper::openDialogPanel<EquipPanel>({}, _pet);
}

void GuardPanel::onPetUpdate(const pet::PetUpdateEvent& event) {
    if (event.getPet()->getId() != _pet->getId()) return;
    // Replaced before the refill, since initData reads the stone id from _pet and would otherwise
    // draw the old one again.
    _pet = event.getPet();
    initData();
}

void StarGodPanel::init() {
    loadView("stargod");
    initData();
}

void StarGodPanel::initData() {
    const auto slots = slotsOf(*_pet);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Slot 0 goes to "icon1" with level 0, slot 2 to "icon3" with 50. Holders past the last
        // slot stay as the layout has them.
        showSlot(_view->child(fmt::format("icon{}", i + 1)), slots[i], UNLOCK_LEVELS.at(i));
    }
    setText(*_view, "num", std::to_string(_pet->getStarGodPower()));
}

void PropertyPanel::init() {
    loadView("property");
    initData();
}

void PropertyPanel::initData() {
    initStar();
    initGuard();
    initLearn();
    initGenius();
    initProperty();
}

/// Of two slots with one property the later shows; rates have no cell.
void PropertyPanel::initStar() {
    // Joined again from the cut list, so that the effect of a fourth part is not shown.
    const std::string slots = fmt::format("{}", fmt::join(slotsOf(*_pet), "#"));
    for (const auto& effect : StarGodService::getStarGodEffects(slots)) {
        if (effect.getProperty() > pet::SPEED) continue;
        // Up to 14 significant digits without trailing zeros: 12.0 shows as "12", and 0.1 + 0.2 as
        // "0.3".
        setCell("s", effect.getProperty(), fmt::format("{:.14g}", effect.getEffect()));
    }
}

void PropertyPanel::initGuard() {
    const material::GuardStone* stone = stoneOf(*_pet);
    if (!stone) return;
    const int level = _pet->getLevel();
    // Both values depend on the pet's level and share one column; if they named the same property,
    // the reduction, written last, would stay.
    setCell("g", stone->getAddPropertyType(),
            fmt::format("+{}", stone->getAddPropertyValue(level)));
    setCell("g", stone->getRedeucePropertyType(),
            fmt::format("-{}", stone->getReducePropertyValue(level)));
}

void PropertyPanel::initLearn() {
    for (const int key : PetBattlePropertyService::keys) {
        setCell("l", key, std::to_string(_pet->getAppPropertyByKey(key)));
    }
}

void PropertyPanel::initGenius() {
    for (const int key : PetBattlePropertyService::keys) {
        // Adds a child instead of replacing the cell's content, so a second run would lay new
        // stars over the old ones. Here initData runs only from init.
        _view->child(fmt::format("ge{}", key))
            .addChild(PetBattlePropertyService::getGeniusStar(_pet->getGiftPropertyByKey(key)));
    }
}

void PropertyPanel::initProperty() {
    for (const int key : PetBattlePropertyService::keys) {
        setCell("p", key,
                fmt::format("{}:{}", PetBattlePropertyService::getPropertyDescByPropertyId(key),
                            _pet->getPropertyByKey(key)));
    }
}

// Column "p" and property 3 name the cell "p3".
void PropertyPanel::setCell(std::string_view column, int property, std::string text) {
    setText(*_view, fmt::format("{}{}", column, property), std::move(text));
}

}  // namespace pack
