/*
 * Opens the editor in stages: its images are prepared first, then pets and formations are fetched,
 * and only then is the panel created.
 */
#include "features/tactic/view/dialog.h"

#include "features/tactic/helper/data.h"
#include "features/tactic/view/EditorPanel.h"
#include "foundation/dialog/OpenGuard.h"
#include "foundation/dialog/modal.h"

namespace tactic::dialog {
namespace {

struct EditorGuard : OpenGuard, engine::Singleton<EditorGuard> {};

void open(const pet::PetList& pets, const FormationData& data) {
    // EditorPanel calls this when it is disposed of, which clears the guard for the next opening.
    const auto onClosed = [] { EditorGuard::getInstance().clear(); };
    modal::create(engine::create<EditorPanel>(Roster(pets), data, onClosed),
                  {.showCloseButton = true});
}

}  // namespace

void show() {
    if (!EditorGuard::getInstance().tryOpen()) return;
    const auto whenLoaded = modal::opening().guarded(modal::holdLoading(), open);
    EditorPanel::prepare(
        modal::opening().guarded([whenLoaded] { helper::data::getPetsAndFormations(whenLoaded); }));
}

}  // namespace tactic::dialog
