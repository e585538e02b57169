#include "connection/error/ErrorManager.h"

#include "connection/error/ResultConst.h"
#include "foundation/ui/uihelper.h"
#include "foundation/util/string.h"

namespace {

constexpr int GENERAL_TABLE = 1;
constexpr int BATTLE_TABLE = 2;

const ResultConst* resultToShow(std::optional<double> table, int id) {
    if (table == BATTLE_TABLE) return BattleResultConst::getResultConstById(id);
    if (table != GENERAL_TABLE || id == ResultConst::NICKNAME_CARD_EXCEED_MAX_QUANTITY)
        return nullptr;
    return ResultConst::getResultConstById(id);
}

}  // namespace

bool ErrorManager::handleExtErrCode(nxq::View reply) const {
    const auto messages = messagesOf(reply);
    for (const std::string_view text : messages) ui::uihelper::createMessageBox(text);
    return !messages.empty();
}

std::vector<std::string_view> ErrorManager::messagesOf(nxq::View reply) {
    std::vector<std::string_view> messages;
    for (const std::string& group : util::string::split(reply["$"], "#")) {
        const auto parts = util::string::split(group, "-");
        if (parts.size() < 2) continue;
        for (const double number : util::string::splitToInt(parts[1], ",")) {
            // No table holds an id with a fraction.
            const auto id = nxq::toInteger<int>(number);
            if (!id || *id != number) continue;
            const ResultConst* result = resultToShow(nxq::parseNumber(parts[0]), *id);
            if (result) messages.push_back(result->desc);
        }
    }
    return messages;
}
