/*
 * Fills the labels and the icon of a pop-up from the change record, shows it as a modal dialog and
 * reports success without waiting for the player to close it.
 */
#include "features/pet/view/ShowChangeCommand.h"

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "features/pet/view/PetIconLoader.h"
#include "foundation/ui/uihelper.h"

namespace pet {

namespace {

struct Field {
    std::string_view node;
    std::string_view key;
};

// The new level "lv" goes to two labels, and "lvo" holds the old one. A key that the record lacks
// leaves its label blank.
constexpr Field FIELDS[] = {{"name", "n"},  {"level", "lv"},  {"gexp", "ge"},
                            {"nexp", "ne"}, {"nlevel", "lv"}, {"olevel", "lvo"}};

}  // namespace

void ShowBaseChangeCommand::execute(const Params& params) {
    const nxq::View record = params.get(PN_CHANGE);
    const auto view = engine::Layout::require("res/pet/change/change.csb");
    const engine::Node& change = view->child("change");
    for (const auto& [node, key] : FIELDS)
        change.child<engine::Label>(node).setString(record[key].text().value_or(""));
    PetIconLoader::addNormalIcon(change.child("icon"), record["fr"].integer().value_or(1));

    const modal::Handle dialog = modal::create(view);
    // The handle is captured by value, since the click comes after this method has returned.
    uihelper::addNodeClickEventListener(change.child("ok"), [dialog] { dialog.close(); });
    succeed(params);
}

}  // namespace pet
