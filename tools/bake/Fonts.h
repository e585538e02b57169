// Where the system's packages put the two fonts that the baker uses.
#pragma once

namespace bake {

constexpr auto TEXT_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr auto TEXT_FAMILY = "WenQuanYi Micro Hei";
constexpr auto EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

}  // namespace bake
