/*
 * Checks how text is broken into lines, measured and shrunk to fit, and how drawn glyphs are kept
 * in textures. The breaking rules are tried on layOutText alone. Label is then asked for its size
 * and layout straight after a setter, with no frame run in between. The last test goes to the Font
 * itself and follows one glyph while the pages fill up.
 */
#include <set>

#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using LabelTest = EngineTest;

TEST_F(LabelTest, BreaksLines) {
    struct Case {
        std::string_view text;
        float width;
        std::vector<std::u32string> lines;
    };
    // At size 20 a Chinese character is 20 wide, so 60 holds three, and width 0 sets no limit. 三
    // moves down with the comma, which may not begin a line. Digits stay together unless they
    // alone are wider than a line, and a width of 5 still gives each line one character.
    const Case cases[] = {
        {"", 0, {}},
        {"一\r\n\n二\n", 0, {U"一", U"", U"二", U""}},
        {"一二三四五", 60, {U"一二三", U"四五"}},
        {"一二三，四", 60, {U"一二", U"三，四"}},
        {"等级12345", 70, {U"等级", U"12345"}},
        {"one  two", 45, {U"one", U"two"}},
        {"1234567", 50, {U"1234", U"567"}},
        {"一二", 5, {U"一", U"二"}},
        {"a\xE4\xB8z\x80", 0, {U"a\uFFFDz\uFFFD"}},
    };
    for (const auto& [text, width, expected] : cases) {
        std::vector<std::u32string> lines;
        for (const TextLine& line : layOutText(text, 20, width).lines)
            lines.push_back(line.characters);
        EXPECT_EQ(lines, expected) << text;
    }
}

TEST_F(LabelTest, IsMeasuredAtOnce) {
    const auto label = create<Label>("精灵", 30.f);
    const Size line = label->getContentSize();
    EXPECT_FLOAT_EQ(line.width, 60);
    EXPECT_NEAR(line.height, 35, 1);

    label->setDimensions({70, 0});
    label->setString("精灵背包");
    EXPECT_EQ(label->getContentSize(), (Size{70, 2 * line.height}));
}

TEST_F(LabelTest, ShrinksOnlyWhileItOverflows) {
    const auto label = create<Label>("一二三四五", TextStyle{.fontSize = 30, .shrinkToFit = true});
    // At 30 the five characters need a width of 150, or two lines, which are higher than 36. At 20
    // they fill exactly 100 on one line.
    label->setDimensions({100, 36});
    EXPECT_EQ(label->getLayout().fontSize, 20);
    label->setString("一二");
    EXPECT_EQ(label->getLayout().fontSize, 30);

    // From a size that no layout means, it comes down at once.
    const auto absurd = create<Label>("一二", TextStyle{.fontSize = 1e9, .shrinkToFit = true});
    absurd->setDimensions({100, 36});
    EXPECT_LT(absurd->getLayout().fontSize, 36);
}

TEST_F(LabelTest, AFullAtlasStartsANewPageAndForgetsOnlyWhenAllAreFull) {
    Font& font = Font::getInstance();
    const Glyph first = font.getGlyph(U'一', 200, 0);
    EXPECT_EQ(font.getGlyph(U'一', 200, 0).frame, first.frame);

    // The set compares bare addresses; first holds its page, so that address cannot pass to a
    // later texture.
    std::set<const Texture*> pages{first.frame.texture.get()};
    for (char32_t character = U'丁'; pages.size() <= Font::KEPT_PAGES; ++character) {
        ASSERT_LT(character, U'丁' + 1000);
        EXPECT_EQ(font.getGlyph(U'一', 200, 0).frame, first.frame);
        const SpriteFrame frame = font.getGlyph(character, 200, 0).frame;
        EXPECT_LE(frame.rect.right(), frame.texture->getSize().width);
        EXPECT_LE(frame.rect.top(), frame.texture->getSize().height);
        pages.insert(frame.texture.get());
    }
    EXPECT_NE(font.getGlyph(U'一', 200, 0).frame.texture, first.frame.texture);
}

}  // namespace
}  // namespace engine
