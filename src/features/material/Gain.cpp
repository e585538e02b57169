/*
 * Turns what was filed under a reward key into a pop-up, and refusals into one message box. The
 * goods are taken out when read, so a second call with the same key shows nothing unless more were
 * filed since.
 */
#include "features/material/Gain.h"

#include <fmt/format.h>

#include "connection/error/ResultConst.h"
#include "features/material/AmountUpdateService.h"
#include "features/material/view/CommonGainContainer.h"
#include "foundation/ui/uihelper.h"

namespace material {

void Gain::showBonus(int key, Callback<> onClosed) {
    auto goods = AmountUpdateService::getInstance().getServerMaterialValue(key);
    if (!goods) return;
    // A push can also carry amounts taken away: of 5, -2 and 0 only the 5 is shown.
    std::erase_if(*goods, [](const MaterialCommonData& good) { return good.getNum() <= 0; });
    if (goods->empty()) return;
    engine::create<CommonGainContainer>(std::move(*goods), std::move(onClosed))->toShow();
}

void Gain::showFailMsgWithArray(const std::optional<std::vector<MaterialFailData>>& refusals,
                                Callback<> done) {
    if (!refusals || refusals->empty()) return done();

    std::string message = "主人，";
    for (const MaterialFailData& refusal : *refusals) {
        const ResultConst* result = ResultConst::getResultConstById(refusal.getResultCode());
        // A result code without a known entry leaves the sentence with the name alone.
        message += fmt::format("你的{}{}。", refusal.getName(), result ? result->desc : "");
    }
    uihelper::createMessageBox(message, {.ok = std::move(done)});
}

}  // namespace material
