/*
 * Turns a result code of the sea route into a message for the player. `showError` asks `error` for
 * the text and opens a message box with it, or writes to the log when there is none.
 */
#include "features/onepiece/OnePieceError.h"

#include <algorithm>
#include <array>

#include "foundation/ui/uihelper.h"
#include "foundation/util/log.h"

namespace onepiece {
namespace {

struct Refusal {
    int code;
    std::string_view text;
};

// The array takes its size from the rows, so a new code needs only a new row. Codes must stay
// unique, since the search stops at the first match.
constexpr auto REFUSALS = std::to_array<Refusal>({
    {1001, "海上正在刮暴风雨，不能出航了哦！"},
    {1002, "主人，你今天已经很累了，只能获得一半的收益喔！"},
    {1003, "主人，你今天已经很累了，不能进行此项功能了。"},
    {1010, "主人，你选择的东西不存在喔。"},
    {1011, "主人，你的金币不够喔！"},
    {1012, "主人，你刚才出海运宝的船只还没有回来呢，请稍等一下吧。"},
    {1013, "主人，你今天已经出海运宝两次了，不能再运宝了喔！"},
    {1020, "主人，现在还不能夺宝喔，请耐心等待一下吧！"},
    {1021, "主人，你所选择的玩家被大浪卷跑了。"},
    {1022, "太可惜了，夺宝失败，请带上你更强大的精灵再来吧。"},
    {1023, "主人，不能对自己的船只进行夺宝喔！"},
    {1024, "主人，你今天已经进行两次夺宝了，不能再夺宝了喔！"},
    {1030, "主人，还未能进行切换航道喔！"},
    {1031, "主人，你今天已经不能再切换航道了喔！"},
    {1040, "主人，你出海运宝的船只还没有触发喔。"},
    {1041, "主人，你出海运宝的船只还没有到达目的地喔！"},
    {1050, "达到每天钻石购买上限，今天内不能再使用钻石购买功能了喔！"},
    {1051, "钻石不足，赶快去兑换更多钻石吧！"},
    {1052, "主人，你现在就能进行了喔！"},
    {1053, "船只成功到达目的地，运宝完成啦！"},
    {1060, "米卡号不合法"},
    {1061, "不能邀请自己护航"},
    {1062, "正在邀请护航中！"},
    {1063, "已经邀请了护航者！"},
    {1064, "目标不是好友！"},
    {1065, "目标不在线！"},
    {1066, "目标不存在！"},
    {1067, "对方的护航次数已经达到上限了，邀请其他好友吧！"},
    {1070, "没有邀请！"},
    {1071, "请求已经接受！"},
    {1072, "请求者已取消！"},
    {1080, "护航奖励不存在或者已领！"},
    {2001, "海上突然下起了狂风暴雨，你被吹走了喔。"},
    {2002, "主人，你已经有船只在运宝了喔！"},
    {2003, "主人，目标船只刚被大浪卷跑，消失不见了喔！"},
    {2004, "主人，目标船只已经完成运宝了喔！"},
    {2005, "主人，目标船只已经被夺宝两次了，不能再被夺宝了喔！"},
    {2006, "主人，目前只有一条航道喔！"},
    {2007, "不能被抢夺"},
    {2008, "定义不存在"},
    {2009, "服务繁忙，请稍候再试"},
});

}  // namespace

// Code 1011 gives the text about too little gold, while 1054 has no row and gives none. The view
// points at a literal, so it stays valid for the whole run.
std::optional<std::string_view> OnePieceError::error(int code) {
    const auto* refusal = std::ranges::find(REFUSALS, code, &Refusal::code);
    if (refusal == REFUSALS.end()) return std::nullopt;
    return refusal->text;
}

void OnePieceError::showError(std::optional<int> code) {
    // A reply without a code and a code without a row end in the same branch, and the player sees
    // nothing.
    if (const auto text = code ? error(*code) : std::nullopt)
        uihelper::createMessageBox(*text);
    else
        util::log::error("航海有误", code);
}

}  // namespace onepiece
