/*
 * Runs an item-use dialog: it shows the item, lists the pets a subclass supplies as tiles, and
 * sends a use request when a tile is tapped or held. `init` draws the item and asks for the pets;
 * `loadItem` then builds rows with `getContent`, which gets each tile from `getItem`. Requests do
 * not alter the display. New quantities and pet records arrive as bus events, which replace
 * `_data` or update the matching tile in `_petViews`.
 */
#include "features/props/view/UsePanel.h"

#include <algorithm>
#include <span>

#include "features/material/AbstractMaterialService.h"
#include "features/material/MaterialFactory.h"
#include "features/props/UsePropsEvent.h"
#include "features/props/view/ItemView.h"
#include "features/props/view/SelectPanel.h"
#include "foundation/ghelper.h"
#include "foundation/ui/Grid.h"
#include "foundation/ui/fill.h"
#include "foundation/ui/uihelper.h"
#include "foundation/util/ccfix.h"

namespace props {

using engine::Node;
using material::AmountUpdateEvent;

namespace {

// Caps the whole list, not a row; both `loadItem` and `getContent` apply it.
constexpr std::size_t MAX_PETS = 12;

}  // namespace

void UsePanel::init() {
    _view = &loadLayout(getArrangement().layout).child("container");
    _listView = &_view->child<engine::ListView>("listview");
    util::ccfix::addScrollViewEventListener(*_listView, [this](auto&, auto) { scoll(); });
    uihelper::addNodeClickEventListener(_view->child("close"), [this] { close(); });

    updateData();
    loadPets(guarded([this](const pet::PetList& pets) { loadItem(pets); }));

    keep(bus().addEventListener(pet::PetUpdateEvent::_ON_PET_UPDATE, this, &UsePanel::onPetUpdate));
    keep(bus().addEventListener(AmountUpdateEvent::_ON_USERMATERIAL_CHANGED, this,
                                &UsePanel::onAmountChanged));
}

void UsePanel::dispose(bool /*closedByButton*/) {
    // Reports what is left however the dialog was closed; PropsPanel selects another item when
    // this is 0.
    bus().dispatchEvent(UsePropsEvent(UsePropsEvent::_FINISH, _data->getQuantity()));
}

void UsePanel::updateData() {
    const Node& profile = _view->child("profile");
    ui::fillHolder(profile.child("item/icon"), createIcon(*_data));
    ui::setText(profile, "item/name", _data->getMaterial().getName());
    ui::setText(profile, "dec", getDesc());
    updateNum();
}

// Kept apart from `updateData` because a quantity event concerns the same material, whose icon,
// name and description stay valid.
void UsePanel::updateNum() {
    ui::setText(*_view, "profile/item/num", std::to_string(_data->getQuantity()));
}

void UsePanel::loadItem(const pet::PetList& pets) {
    // Stored first, since `getContent` and `getItem` read the pets from here.
    _pets = pets;
    _view->child("empty").setOpacity(pets.empty() ? 255 : 0);
    // The step is `row.next`: five pets in rows of two start rows at 0, 2 and 4. `petsPerRow` must
    // be at least 1, or the position would never advance.
    for (std::size_t position = 0; position < std::min(_pets.size(), MAX_PETS);) {
        Row row = getContent(position);
        _listView->pushBackItem(row.node);
        position = row.next;
    }
}

UsePanel::Row UsePanel::getContent(std::size_t position) {
    const Arrangement arrangement = getArrangement();
    // The last row may be short. With 20 pets in rows of five, the row at 10 ends at min(15, 20,
    // 12) = 12.
    const std::size_t end = std::min({position + arrangement.petsPerRow, _pets.size(), MAX_PETS});
    const auto row = engine::create<Node>();
    float x = 0;
    float height = 0;
    for (std::size_t next = position; next < end; ++next) {
        Node& item = row->addChild(getItem(next));
        item.setPositionX(x);
        // Places follow the real tile widths: after a tile 200 wide with a gap of 10, the next
        // starts at 210. The row ends up as tall as its tallest tile.
        x += item.getContentSize().width + arrangement.gap;
        height = std::max(height, item.getContentSize().height);
    }
    row->setContentSize({_listView->getContentSize().width, height});
    return {row, end};
}

engine::NodePtr UsePanel::getItem(std::size_t position) {
    const std::shared_ptr<PetView> tile = getPetIcon(_pets[position]);
    tile->addOnClickListener(std::bind_front(&UsePanel::use, this));
    tile->addOnLongClickListener(
        std::bind_front(hasBatchUse() ? &UsePanel::useBatch : &UsePanel::use, this));

    auto holder = engine::create<Node>();
    holder->setContentSize(tile->getContentSize());
    tile->setAnchorPoint({0.5, 0.5});
    // Centres the tile, then shifts it: in a 200 x 80 holder an offset of 5 puts its middle at
    // (105, 40).
    tile->setPosition(holder->getContentSize().extent() / 2.f +
                      engine::Vec2{getArrangement().offset, 0});
    // A plain pointer to a tile that its holder keeps, so it is good only while the row exists.
    _petViews.push_back(&holder->addChild(tile));
    return holder;
}

PetView* UsePanel::findPetView(int petId) const {
    const auto found = std::ranges::find(
        _petViews, petId, [](const PetView* tile) { return tile->getPet().getId(); });
    return found == _petViews.end() ? nullptr : *found;
}

void UsePanel::scoll() {
    ui::updateScrollIndicator(_view->child<engine::LoadingBar>("gdt"), *_listView);
}

void UsePanel::use(const PetView& tile) {
    // Checked at each tap, because the dialog stays open after the last item is used. The quantity
    // is not lowered here; `onAmountChanged` brings the new one.
    if (_data->getQuantity() <= 0) return materialNotEnough();
    send(tile.getPet().getId(), 1);
}

void UsePanel::useBatch(const PetView& tile) {
    if (_data->getQuantity() <= 0) return materialNotEnough();
    // Captures the pet's id, not the tile, as the answer comes later. The slider can return 0,
    // which sends nothing.
    const auto onUse = [this, petId = tile.getPet().getId()](std::int64_t count) {
        if (count > 0) send(petId, count);
    };
    ghelper::openDialogPanel<SelectPanel>({}, _data->getQuantity(), guarded(onUse));
}

/// The rules are data and may name any kind; one that cannot be used has no such service.
void UsePanel::send(int petId, std::int64_t count) const {
    // The cast gives null for a service of another kind, and for a null one, so nothing is sent
    // then.
    auto* service = dynamic_cast<material::AbstractMaterialService*>(
        material::MaterialFactory::getService(_data->getMaterialType()));
    if (service) service->useMaterial(_data->getMaterialId(), count, {petId});
}

void UsePanel::materialNotEnough() {
    uihelper::createMessageBox("该物品已使用完");
}

void UsePanel::onAmountChanged(const AmountUpdateEvent& event) {
    const UserMaterialPtr holding = event.getUserMaterial();
    // The event may concern another item. Materials are compared by address, as in `ItemView`.
    if (!holding || &holding->getMaterial() != &_data->getMaterial()) return;
    _data = holding;
    updateNum();
}

void UsePanel::onPetUpdate(const pet::PetUpdateEvent& event) {
    // A pet without a tile is skipped, which also covers updates that arrive before the list does.
    if (PetView* tile = findPetView(event.getPet()->getId())) tile->update(event.getPet());
}

}  // namespace props
