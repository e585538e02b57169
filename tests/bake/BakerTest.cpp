/*
 * Bakes small asset trees in a temporary folder and checks the files and error messages that come
 * out. A test writes XML through declare, calls bake, and reads the result back as text through
 * nodesOf or as single colours through pixel. Sources, output and stamps stay in place between the
 * bakes of one test, so it can alter a source and bake again to see what is redone.
 */
#include <cairo.h>

#include "tests/support/EngineTest.h"
#include "tools/bake/Baker.h"
#include "tools/bake/Element.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t BLUE = 0xFF0000FF;

class BakerTest : public testing::Test {
protected:
    void write(const Path& file, std::string_view content) const {
        fs::create_directories((options.assets / file).parent_path());
        writeFile(options.assets / file, content);
    }

    void declare(const Path& file, std::string_view body) const {
        write(file, fmt::format("<assets>{}</assets>", body));
    }

    Report bake() const { return bakeAssets(options); }
    std::string baked(const Path& file) const { return readFile(options.output / file); }

    /// The children of a baked layout, on one line and with single quotes.
    std::string nodesOf(const Path& layout) const {
        std::string text;
        for (const auto& node : parseXml("", baked(layout)).children) {
            for (const auto& line : split(toXml(node), '\n')) text += line;
        }
        std::ranges::replace(text, '"', '\'');
        return text;
    }

    /// Premultiplied ARGB.
    std::uint32_t pixel(const Path& file, double x, double y) const {
        auto* image = cairo_image_surface_create_from_png((options.output / file).c_str());
        const auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image));
        // Cairo's rows of 32-bit pixels have no padding, so width alone gives the row offset. The
        // coordinates must be whole and inside the image: y = 1.5 would land half a row further
        // on.
        const auto value = pixels[std::lround(y * cairo_image_surface_get_width(image) + x)];
        cairo_surface_destroy(image);
        return value;
    }

    // Must stay above options, whose paths are built from it.
    TemporaryFolder folder;
    Options options{folder.path() / "assets", folder.path() / "res", folder.path() / "stamps"};
};

// The card's own node sees its default w of 3, while the node passed in as a child keeps the
// caller's 99. The box gets w = 10, hence h = 10 / 2 = 5, and its empty tint leaves the color out.
// Neither x nor name is a parameter, so both travel down to the box's node, where x = 5 replaces
// the 1.
TEST_F(BakerTest, TemplatesTakeParametersChildrenAndOtherAttributes) {
    declare("a.xml", R"(
        <template id="box" w="?" h="{w / 2}" tint="">
          <node width="{w}" height="{h}" color="{tint}" x="1"><slot/></node>
        </template>
        <template id="card" w="3"><box w="10" name="card"><node x="{w}"/><slot/></box></template>
        <layout path="a.csb">
          <let w="99"/>
          <call template="card" x="5"><node y="{w}"/></call>
        </layout>)");
    bake();
    EXPECT_EQ(nodesOf("a.csb"),
              "<node width='10' height='5' x='5' name='card'><node x='3' /><node y='99' /></node>");
}

// Where styles clash, fontSize goes 20, 36, 48 with the last one named winning, and z = 3 on the
// element beats both styles. The color comes from plain through title, and x from the style that
// shares the element's name.
TEST_F(BakerTest, OwnAttributesBeatLaterStylesEarlierStylesAndDefaults) {
    declare("theme/text.xml", R"(
        <let ink="#1B2A52"/>
        <style id="text" fontSize="20" x="1"/>
        <style id="plain" color="{ink}" y="1"/>
        <style id="title" style="plain" fontSize="36" z="1"/>
        <style id="big" fontSize="48" z="2"/>)");
    declare("shop/a.xml", R"(<layout path="a.csb"><text style="title big" z="3"/></layout>)");
    bake();
    EXPECT_EQ(nodesOf("a.csb"), "<text z='3' fontSize='48' color='#1B2A52' y='1' x='1' />");
}

// The theme's row finds the theme's cell even when used from folder a, but the name passed as of
// is looked up from the caller, and own then finds the cell of its own folder. The layout in
// a/deep also shows that names reach subfolders.
TEST_F(BakerTest, AFolderKeepsItsNamesFromItsNeighboursAndFromTheTheme) {
    declare("theme/t.xml", R"(
        <template id="cell"><node name="theme"/></template>
        <template id="row" of="?"><cell/><call template="{of}"/></template>)");
    for (const auto* name : {"a", "b"}) {
        declare(Path(name) / "parts.xml", fmt::format(R"(
            <template id="cell"><node name="{}"/></template>
            <template id="own"><cell/></template>)",
                                                      name));
    }
    declare("a/deep/a.xml", R"(<layout path="a.csb"><row of="own"/></layout>)");
    bake();
    EXPECT_EQ(nodesOf("a.csb"), "<node name='theme' /><node name='a' />");
}

// No picture is declared here; the path in the sprite is enough to have one baked, and two layouts
// may name the same one.
TEST_F(BakerTest, ALayoutGetsAPictogramByNamingIt) {
    declare("a.xml", R"(<each in="a b" as="name"><layout path="{name}.csb">
                          <node><sprite image="emoji/40/🍎.png"/></node>
                        </layout></each>)");
    bake();
    EXPECT_EQ(pixel("emoji/40/🍎.png", 20, 20) >> 24, 0xFF);
    EXPECT_EQ(pixel("emoji/40/🍎.png", 0, 0), 0);
}

// Loop counters start at 0, so n is 0 for move 4 and 1 for move 9, and the test i == n keeps x in
// the first layout and y in the second.
TEST_F(BakerTest, TablesAndLoopsMakeFamilies) {
    // The row for 9 ends before its hits cell, which reads as empty and so sends that layout to
    // the else branch.
    write("data/moves.tsv", "# Moves.\nid\tnote\thits\r\n4\t\t2\r\n9\tslow\r\n");
    declare("a.xml", R"(
        <table id="tints">
          tint    | shown
          #FF0000 | 1
        </table>
        <each table="data/moves.tsv" as="move" index="n">
          <layout path="move_{move.id}.csb" duration="9">
            <if test="{move.hits}">
              <repeat from="1" to="{move.hits}"><event frame="{i}" name="hit{n}"/></repeat>
            </if>
            <else><each table="tints"><layer color="{tint}" visible="{not shown}"/></each></else>
            <each in="x y" as="word"><node if="{i == n}" name="{word}"/></each>
          </layout>
        </each>
        <alias path="move_5.csb" of="move_4.csb"/>)");
    bake();
    EXPECT_EQ(nodesOf("move_5.csb"),
              "<event frame='1' name='hit0' /><event frame='2' name='hit0' /><node name='x' />");
    EXPECT_EQ(nodesOf("move_9.csb"), "<layer color='#FF0000' visible='false' /><node name='y' />");
    EXPECT_THAT(baked("data/moves.tsv"), HasSubstr("slow"));
}

// Two files add frames to one sheet, and the index lists them sorted by name. The alias takes over
// the flag's insets, with 2 written out for all four sides.
TEST_F(BakerTest, ASheetHoldsItsFramesWithTheirEdgesRepeated) {
    declare("a.xml", R"(
        <sheet path="ui/s.plist">
          <picture path="flag.png" width="70" height="6" insets="2">
            <rect width="70" height="6" fill="red"/><rect y="3" width="70" height="3" fill="blue"/>
          </picture>
          <alias path="same.png" of="flag.png"/>
        </sheet>
        <layout path="a.csb"><nineslice image="same.png"/></layout>)");
    declare("b.xml",
            R"(<sheet path="ui/s.plist"><picture path="gap.png" width="9" height="9"/></sheet>)");
    bake();

    EXPECT_EQ(baked("frames.index"),
              "flag.png\tui/s.plist\ngap.png\tui/s.plist\nsame.png\tui/s.plist\n");
    EXPECT_EQ(nodesOf("a.csb"), "<nineslice image='same.png' insets='2 2 2 2' />");
    const auto frames = parseXml("", baked("ui/s.plist")).children;
    ASSERT_EQ(frames.size(), 3);
    const double x = frames[0].number("x");
    const double y = frames[0].number("y");
    EXPECT_EQ(std::pair(frames[2].number("x"), frames[2].number("y")), std::pair(x, y));
    // The flag is red in rows 0 to 2 and blue in rows 3 to 5. Positions x - 1, y - 1 and x + 70, y
    // + 6 lie one pixel outside it and must repeat the nearest corner.
    EXPECT_EQ(pixel("ui/s.png", x - 1, y - 1), RED);
    EXPECT_EQ(pixel("ui/s.png", x, y + 2), RED);
    EXPECT_EQ(pixel("ui/s.png", x, y + 3), BLUE);
    EXPECT_EQ(pixel("ui/s.png", x + 70, y + 6), BLUE);
    EXPECT_EQ(pixel("ui/s.png", frames[1].number("x"), frames[1].number("y")), 0);
}

TEST_F(BakerTest, EmojiAreColouredTintedAndOutlined) {
    declare("a.xml", R"(
        <template id="disc" path="?" hue="" outline="">
          <picture path="{path}" width="80" height="80">
            <emoji char="🔴" size="64" hue="{hue}" outline="{outline}" outlineWidth="6"/>
          </picture>
        </template>
        <disc path="red.png"/>
        <disc path="green.png" hue="120" outline="#0000FF"/>)");
    bake();
    const auto redOverGreen = [&](const Path& file) {
        const auto middle = pixel(file, 40, 40);
        // Subtracts as int, since an unsigned difference would wrap where green is the stronger.
        return static_cast<int>(middle >> 16 & 0xFF) - static_cast<int>(middle >> 8 & 0xFF);
    };
    EXPECT_GT(redOverGreen("red.png"), 100);
    EXPECT_LT(redOverGreen("green.png"), -50);
    EXPECT_EQ(pixel("red.png", 8, 40), 0);
    EXPECT_EQ(pixel("green.png", 8, 40), BLUE);
}

TEST_F(BakerTest, RedoesOnlyWhatChanged) {
    const auto theme = [&](std::string_view color) {
        // The delimiter svg is needed because the text holds a bracket followed by a quote, which
        // would end a plain raw string.
        declare("theme/t.xml", fmt::format(R"svg(<defs>
            <linearGradient id="paint"><stop stop-color="{}"/></linearGradient>
            <rect id="tile" width="4" height="4" fill="url(#paint)"/></defs>)svg",
                                           color));
    };
    theme("red");
    declare("a.xml", R"(
        <picture path="tile.png" width="4" height="4"><use href="#tile"/></picture>
        <picture path="plain.png" width="4" height="4"/>
        <alias path="old/copy.png" of="tile.png"/>)");
    bake();
    theme("red");
    // The theme was written anew with the same text, so a newer file time alone must not cause
    // work.
    EXPECT_EQ(bake().written, 0);

    theme("blue");
    // The tile reaches the gradient through use and rect, so it and its alias change; the plain
    // picture does not.
    EXPECT_EQ(bake().written, 2);
    EXPECT_EQ(pixel("old/copy.png", 1, 1), BLUE);

    fs::remove(options.output / "plain.png");
    EXPECT_EQ(bake().written, 1);

    ++options.version;
    EXPECT_EQ(bake().written, 5);

    writeFile(options.output / "foreign.txt", "not the baker's");
    fs::remove(options.assets / "a.xml");
    // Both pictures and the alias go, along with the folder the alias leaves empty, but a file the
    // baker did not make stays.
    EXPECT_EQ(bake().removed, 3);
    EXPECT_FALSE(fs::exists(options.output / "old"));
    EXPECT_TRUE(fs::exists(options.output / "foreign.txt"));
}

TEST_F(BakerTest, AFailedBakeIsNeverTakenForDone) {
    const auto source = [&](std::string_view note, std::string_view glyph) {
        write("note.txt", note);
        declare("a.xml", fmt::format(R"(<picture path="a.png" width="9" height="9">
            <emoji char="{}" size="9"/></picture>)",
                                     glyph));
    };
    source("first", "🐉");
    bake();
    source("second", "龙");
    EXPECT_THAT([&] { bake(); }, ThrowsMessage<Error>(HasSubstr("a.xml:2: '龙' is not one emoji")));
    EXPECT_THROW(bake(), Error);
    // The sources now match the last bake that succeeded. Its stamps must not count any more,
    // since a failed bake in between may have replaced note.txt.
    source("first", "🐉");
    bake();
    EXPECT_EQ(baked("note.txt"), "first");
}

TEST_F(BakerTest, MistakesAreNamedWithTheirFileAndLine) {
    declare("theme/t.xml", R"(
        <template id="icon" of="?"><sprite image="{of}"/></template>
        <template id="loop"><loop/></template>)");
    const auto layout = [](std::string_view body) {
        return fmt::format("<layout path='a.csb' duration='5'>\n{}</layout>", body);
    };
    const auto picture = [](std::string_view body) {
        return fmt::format("<picture path='a.png' width='4' height='4'>\n{}</picture>", body);
    };
    // A mistake in a template's own text is named with both places, while an attribute the caller
    // misspelt is named at the call, though it is found on the sprite inside.
    for (const auto& [source, message] : std::vector<std::pair<std::string, std::string>>{
             {layout("<icon of='no.png'/>"), "theme/t.xml:2, used at a.xml:2: unknown picture"},
             {layout("<icon/>"), "a.xml:2: <icon> needs 'of'"},
             {layout("<icon of='' widht='1'/>"), "a.xml:2: unknown attribute 'widht' on <sprite>"},
             {layout("<text style='huge'/>"), "a.xml:2: unknown style 'huge'"},
             {layout("<dialgo/>"), "a.xml:2: unknown element or template <dialgo>"},
             {layout("<each table='pets'/>"), "a.xml:2: unknown table 'pets'"},
             {layout("<node x='1O'/>"), "a.xml:2: x=\"1O\" must be a number"},
             {layout("<node color='red'/>"), "a.xml:2: color=\"red\" must be #RRGGBB"},
             {layout("<text align='centre'/>"), "must be one of: left center right"},
             {layout("<text>words</text>"), "a.xml:2: stray text 'words'"},
             {layout("<node x='1' x='2'/>"), "a.xml:2: 'x' is given twice"},
             {layout("<node if='1 == 2'/>"), "a.xml:2: the condition \"1 == 2\" needs braces"},
             {layout("<event frame='6' name='end'/>"), "a.xml:2: frame 6 lies outside"},
             {layout("<loop/>"), "theme/t.xml:3: templates call each other forever"},
             {layout("<node>"), "a.xml:2: Start-end tags mismatch"},
             {layout("") + layout(""), "a.xml:2: 'a.csb' is already made by a.xml:1"},
             {picture("<rect fil='red'/>"), "a.xml:2: unknown attribute 'fil' on <rect>"},
             {picture("<rect fill='url(#sky)'/>"), "a.xml:2: unknown definition '#sky'"},
             {"<layout path='../a.csb'/>", "a.xml:1: '../a.csb' is no path inside res/"},
             {"<template id='icon'/>", "'icon' is already defined at"},
             {"<sheet path='s.plist'><picture path='a' width='2048' height='9'/></sheet>",
              "a.xml:1: the frames do not fit"},
         }) {
        declare("a.xml", source);
        EXPECT_THAT([&] { bake(); }, ThrowsMessage<Error>(HasSubstr(message))) << source;
    }
}

}  // namespace
}  // namespace bake
