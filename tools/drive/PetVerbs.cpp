// The roster as gallery pages, and the two pet dialogs without the features that open them.

#include "engine/text/Label.h"
#include "features/pet/PetService.h"
#include "features/pet/view/PetIconLoader.h"
#include "features/pet/view/PetRaceIdSelect.h"
#include "features/pet/vocabularies.h"
#include "foundation/ghelper.h"
#include "foundation/resource/DataTable.h"
#include "tools/drive/Gallery.h"
#include "tools/drive/Verbs.h"

namespace drive {

using namespace engine;
using namespace pet;

namespace {

// The local handle is gone on return, so the reference relies on the scene in which the page was
// shown to keep it alive.
Node& openPage(Stage& stage) {
    Scene& scene = openGallery(stage);
    const auto page = Layout::require("gallery/pets.csb");
    showCentered(scene, page);
    return *page;
}

// Any form other than normal or circle gets the battle icon, set 66 units off the middle. The
// scale then applies to the whole holder, not just to the icon.
void addPicture(Node& holder, const std::string& form, int raceId) {
    const Vec2 middle = holder.getContentSize().center();
    if (form == "normal") {
        PetIconLoader::addNormalIcon(holder, raceId);
    } else if (form == "circle") {
        holder.addChild(PetIconLoader::getCircleIcon(raceId)).setPosition(middle);
    } else {
        holder.addChild(PetIconLoader::getIconByType(raceId, PetIconLoaderType::BATTLE))
            .setPosition(middle - Vec2{0, 66});
        holder.setScale(0.86f);
    }
}

/// `gallery pets normal 2`
void showRoster(Stage& stage, Words& words) {
    const auto& cells = openPage(stage).child("cells").getChildren();
    const std::string form = words.word();
    // Pages count from 1. If the page had 20 cells, page 2 would start at entry 20. On the last
    // page the loop stops at the end of the table and leaves the remaining cells as the layout has
    // them.
    std::size_t next = cells.size() * (words.integer() - 1);
    const auto kinds = DataTable::load("data/pets.tsv", PetDictionary::parseXml);
    for (const NodePtr& cell : cells) {
        if (next >= kinds.size()) break;
        const PetDictionary& kind = kinds[next++];
        cell->child("tile").setVisible(form == "normal");
        addPicture(cell->child("picture"), form, kind.getRaceId());
        cell->child<Label>("name").setString(kind.getOrgName());
    }
}

// One iterator runs through all four lists, so each list goes on in the cell after the previous
// one. The page needs a cell for each name and one more for the star, at most 26 + 13 + 8 + 6 + 1
// = 54.
void showVocabularies(Stage& stage, Words&) {
    using Properties = PetBattlePropertyService;
    auto cell = openPage(stage).child("cells").getChildren().begin();
    const auto show = [&](int count, auto icon, auto label) {
        for (int number = 1; number <= count; ++number) {
            // The name is asked for first, because an entry without one must take neither an icon
            // nor a cell.
            const auto name = label(number);
            if (name.empty()) continue;  // A number that the table leaves out.
            Node& holder = (*cell)->child("picture");
            holder.addChild(icon(number)).setPosition(holder.getContentSize().center());
            (*cell)->child<Label>("name").setString(name);
            ++cell;
        }
    };
    show(26, RaceTypeService::getIconSprite, RaceTypeService::getAttDescById);
    show(13, JobService::getIconSprite, JobService::getJobDescById);
    show(8, Properties::getLearnIconSprite, Properties::getPropertyDescByPropertyId);
    show(6, Properties::getGeniusIconSprite, Properties::getGiftDescByGift);
    (*cell)->addChild(Properties::getGeniusStar(5)).setPositionY(60);
}

}  // namespace

// Registers the gallery pages and the dialogs under the words that start a step.
void addPetVerbs(Verbs& verbs) {
    verbs.action("gallery pets", showRoster);
    verbs.action("gallery vocabularies", showVocabularies);
    verbs.action("open change",
                 [](Stage&, Words& words) { PetService::showPetChange(words.json()); });
    verbs.action("open picker", [](Stage&, Words& words) {
        // All the words that remain are race ids; with none the picker gets an empty list.
        std::vector<int> raceIds;
        while (!words.empty()) raceIds.push_back(words.integer());
        ghelper::openDialogPanel<PetRaceIdSelect>({}, raceIds, std::nullopt, nullptr);
    });
}

}  // namespace drive
