// Turns a buff's effect text into its displays: words with arrows that rise above the fighter, and
// art that lies over it for as long as the buff lasts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/battle/config/BufferConfig.h"

namespace battle::buff {

enum class BuffTypes { NO_EFFECT = 1, ART = 2, WORD = 3 };

/// One display of a buff; `eff` holds its parts, joined by "，".
struct BufferEffect {
    bool operator==(const BufferEffect&) const = default;

    int id;
    std::string eff;
    BuffTypes type;
};

/// The N of buffword_N.png and of buffwordsign_N.png.
struct WordPictures {
    bool operator==(const WordPictures&) const = default;

    std::optional<int> word;
    std::optional<int> sign;
};

enum class ArtClass { Default, OnceLoop };

struct ArtMovie {
    std::string_view name;
    ArtClass cls;
    /// The N of battle/buff/buff_N.
    int id;
    /// Default: 1 to loop, 0 to play once. OnceLoop: the frame at which the loop starts.
    int p1;
    /// Mirrored on a flipped avatar.
    bool scale = false;
};

/// At most one WORD entry, then at most one ART entry. Parts that name neither are dropped.
std::vector<BufferEffect> splitEffects(const BufferDefine& define);

/// The text of the buff's ART entry.
std::optional<std::string> getArtBuffStr(const BufferDefine& define);

/// The pictures of each part of a WORD entry, by the longest keys that lie in the part.
std::vector<WordPictures> findWordPictures(std::string_view wordText);

/// The movie of an ART entry. Null unless the text is exactly one key: such a buff shows no art.
const ArtMovie* findArtMovie(std::string_view artText);

}  // namespace battle::buff
