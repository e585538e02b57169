// The questions of the survey, in the order in which they are asked.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

namespace survey {

// The question panel tests only for `SINGLE`; another kind would get the check boxes and the
// confirm button.
enum class QuestionType { SINGLE = 1, MULTIPLE = 2 };

// Type and number of answers together pick the layout: a single choice of four loads `s4.csb`, a
// multiple one of eight `m8.csb`. Adding or dropping an answer therefore needs a layout for the
// new count.
struct Question {
    std::string_view q;
    QuestionType type;
    /// Each begins with its letter and ":".
    std::initializer_list<std::string_view> a;
};

struct SurveyConfig {
    /// Goes to the server with the answers, and into the flag file.
    static constexpr int surveyId = 1;

    // Answers are sent only as positions in this order, so moving a question or an answer changes
    // what an entry stands for. The size must match the entries: a larger one would leave blank
    // questions at the end, and they would be asked too.
    static constexpr std::array<Question, 11> questions{{
        {"你是男生还是女生？", QuestionType::SINGLE, {"A:男生", "B:女生"}},
        {"你今年多大了？",
         QuestionType::SINGLE,
         {"A:9岁以下", "B:10～12岁", "C:13～15岁", "D:16～18岁", "E:19～22岁", "F:23～26岁",
          "G:27～30岁", "H:30岁以上"}},
        {"你是怎么知道洛珀手机版的？",
         QuestionType::SINGLE,
         {"A:电脑版的公告", "B:朋友告诉我的", "C:应用商店", "D:其他途径"}},
        {"你用什么设备玩手机版？",
         QuestionType::SINGLE,
         {"A:安卓手机", "B:苹果手机", "C:平板电脑", "D:其他设备"}},
        {"你平时用什么网络玩？",
         QuestionType::SINGLE,
         {"A:家里的无线网", "B:学校或单位的无线网", "C:手机流量", "D:哪个都用"}},
        {"你觉得手机版好玩吗？",
         QuestionType::SINGLE,
         {"A:非常好玩", "B:比较好玩", "C:一般般", "D:不太好玩", "E:一点也不好玩"}},
        {"你觉得手机版的文字大小合适吗？",
         QuestionType::SINGLE,
         {"A:太大了", "B:刚刚好", "C:有点小", "D:太小了，看不清"}},
        {"你喜欢手机版的画面吗？",
         QuestionType::SINGLE,
         {"A:非常喜欢", "B:喜欢", "C:一般般", "D:不喜欢"}},
        {"你觉得手机版的操作方便吗？",
         QuestionType::SINGLE,
         {"A:非常方便", "B:比较方便", "C:一般般", "D:不太方便", "E:很不方便"}},
        {"你在手机版上最常做什么？",
         QuestionType::MULTIPLE,
         {"A:照顾精灵", "B:调整阵型", "C:竞技场", "D:勇者之塔", "E:大航海", "F:游泳池",
          "G:签到和礼包", "H:和好友对战"}},
        {"你希望手机版以后加入什么？",
         QuestionType::MULTIPLE,
         {"A:更多精灵", "B:更多活动", "C:和好友聊天", "D:交换道具", "E:公会", "F:剧情任务",
          "G:小游戏", "H:新的地图"}},
    }};
};

}  // namespace survey
