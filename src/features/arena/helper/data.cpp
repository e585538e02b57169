/*
 * Sends the arena's commands to the server and finds the text for a result code. The commands go
 * through request(), which names the extension, and hand the raw reply to the caller, who must
 * read `r` himself. Only the arena's info is different: it goes through InfoLoad, which parses the
 * reply into an ArenaInfo first.
 */
#include "features/arena/helper/data.h"

#include <algorithm>

#include "connection/cache/CachedLoad.h"
#include "connection/message/request.h"
#include "engine/Context.h"
#include "features/material/AmountUpdateService.h"

namespace arena::helper::data {
namespace {

struct ResultText {
    int result;
    std::string_view text;
};

// Rows are found by their code, so neither order nor gaps matter. If a code stood here twice, the
// first row would win.
constexpr ResultText ErrorMessage[] = {
    {1000, "还未到竞技场开赛时间哦！"},
    {1001, "未加入竞技场"},
    {1002, "参数有误"},
    {1003, "已经加入一个战区"},
    {1004, "战区不存在"},
    {1005, "不能直接加入战区"},
    {1006, "最高战斗力不符合"},
    {1007, "服务暂停"},
    {1008, "当前不在父战区"},
    {1009, "当前是父战区"},
    {1010, "不是兄弟战区"},
    {1011, "物品不足"},
    {1012, "每晚10点关闭挑战，明天再来吧"},
    {1013, "当前战区不允许挑战"},
    {1014, "达到购买挑战次数限制"},
    {1015, "挑战CD已经冷却"},
    {1016, "战斗结果遗失了/解析失败"},
    {1017, "没有上一届的排行奖励"},
    {1018, "已经领取过上一届的排行奖励"},
    {1019, "定义不存在"},
    {1020, "挑战次数用完啦"},
    {1021, "还没到挑战时间，请稍后！"},
    {1022, "该位置已被其他小洛珀所抢占，请稍后再来挑战！"},
    {1023, "不能挑战自己"},
    {1024, "目标玩家不存在"},
    {1025, "战斗失败"},
    {1026, "荣誉不足"},
    {1027, "扣除物品失败"},
    {1028, "获得物品失败"},
};

void request(std::string_view command, nxq::Value params, Reply reply) {
    message::request(Extension::ArenaExtension, command, std::move(params), std::move(reply));
}

// Ties the info command to its parser. Callers take it from the context rather than make their
// own, so that those who ask at the same time can share a reply.
struct InfoLoad : CachedLoad<ArenaInfo, RealTime> {
    InfoLoad()
        : CachedLoad([](Reply reply) { request("16_1_A", {}, std::move(reply)); },
                     ArenaInfo::parse) {}
};

}  // namespace

void getGlobalArenaInfos(Callback<const ArenaInfo&> callback) {
    engine::Context::get<InfoLoad>().get(std::move(callback));
}

void firstJoinGlobalArena(int zone, Reply callback) {
    request("16_1_C", {{"z", zone}}, std::move(callback));
}

void chooseSubZone(int zone, Reply callback) {
    request("16_1_D", {{"z", zone}}, std::move(callback));
}

void challengePosition(int rank, Reply callback) {
    // The key is read at the moment of sending and goes along with the rank as `c`.
    const int key = material::AmountUpdateService::getInstance().getServerMaterialKey();
    request("16_1_F", {{"p", rank}, {"c", key}}, std::move(callback));
}

void viewOtherPlayerBattleInfo(const std::string& mikaId, Reply callback) {
    request("16_1_13", {{"n", mikaId}}, std::move(callback));
}

std::string_view getErrorMessage(std::optional<int> result) {
    // A missing code is looked up as 0, which has no row, and so ends at the general text, as does
    // an unlisted code such as 3.
    const auto* row = std::ranges::find(ErrorMessage, result.value_or(0), &ResultText::result);
    return row != std::end(ErrorMessage) ? row->text : "发生错误！";
}

}  // namespace arena::helper::data
