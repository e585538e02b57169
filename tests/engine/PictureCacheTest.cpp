/*
 * Checks how pictures and sprite sheets are found, decoded, reported when damaged, and let go when
 * idle. The fixture makes a small bundle in the writable folder, with one good picture, one cut
 * short, a sheet, and an index that leads from a frame's name to its sheet. The tests share the
 * two caches and reach files by short names that resolve inside res. Size and pixels are read at
 * different times, so some errors come when a picture is added and others when it is first drawn.
 */
#include <map>
#include <set>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/TextureCache.h"
#include "engine/gfx/Window.h"
#include "tests/engine/Pictures.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PictureCacheTest : public EngineTest {
protected:
    PictureCacheTest() {
        // From here on names resolve in the test's own folder. Tests that need shipped pictures
        // find them from the place of the executable instead.
        Files::getInstance().setBundlePath(writable());
        EXPECT_TRUE(createDirectory(res));
        EXPECT_TRUE(cells({{RED, GREEN}}, 20).savePng(res / "pair.png"));
        // 50 bytes hold the signature (8) and the header chunk (25) and end inside what follows,
        // so the file looks like a PNG but is not whole.
        EXPECT_TRUE(writeFile(res / "cut.png", readFile(res / "pair.png")->substr(0, 50)));
        EXPECT_TRUE(writeFile(res / "pair.plist", R"(<sheet>
            <frame name="green.png" x="20" y="0" w="20" h="10" insets="1 2 3 4"/></sheet>)"));
        // One frame to a line, with a tab before its sheet, so a name may hold a space. bad.plist
        // does not exist until a test writes it.
        EXPECT_TRUE(writeFile(res / "frames.index", "a b.png\tbad.plist\ngreen.png\tpair.plist\n"));
    }

    const Path res = writable() / "res";
    TextureCache& textures = TextureCache::getInstance();
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
};

TEST_F(PictureCacheTest, TwoNamesOfAFileShareOneTexture) {
    const TexturePtr texture = textures.addImage("pair.png");
    EXPECT_EQ(textures.addImage("res/pair.png"), texture);
    // Removing it by one name has to drop the entry for the other as well.
    textures.removeTextureForKey("res/pair.png");
    EXPECT_EQ(textures.getTextureForKey("pair.png"), nullptr);
}

TEST_F(PictureCacheTest, BadResourcesAreReportedAndGiveEmptySprites) {
    ASSERT_TRUE(writeFile(res / "bad.plist", "<sheet><frame"));
    for (const char* name : {"cut.png", "absent.png", "a b.png"}) {
        EXPECT_EQ(create<Sprite>(name)->getContentSize(), Size{}) << name;
    }
    // "a b.png" gives two errors: the index leads to the damaged sheet, and then the name is not
    // found as a picture either.
    EXPECT_THAT(takeErrors(), ElementsAre("damaged picture cut.png", "missing picture absent.png",
                                          "damaged sheet bad.plist", "missing picture a b.png"));
}

TEST_F(PictureCacheTest, OnlyAWholeFileHasItsSizeReadAheadOfItsPixels) {
    const std::string png = readFile(res / "pair.png").value();
    const std::string jpeg =
        readFile(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
                 "res/login/sky.jpg")
            .value();
    struct Case {
        std::string name;
        std::string bytes;
        std::optional<std::pair<int, int>> size;
    };
    const std::vector<Case> cases{
        {"png", png, std::pair(40, 20)},
        {"jpeg", jpeg, std::pair(1280, 720)},
        {"png cut short", png.substr(0, png.size() - 1), std::nullopt},
        {"png with more after its end", png + "x", std::nullopt},
        {"png without its header", png.substr(0, 8) + png.substr(33), std::nullopt},
        {"jpeg cut short", jpeg.substr(0, jpeg.size() / 2), std::nullopt},
        {"jpeg without its frame", jpeg.substr(0, 2) + jpeg.substr(jpeg.size() - 2), std::nullopt},
        {"other bytes", "GIF89a" + png, std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (const Case& example : cases)
        EXPECT_EQ(Image::probe(example.bytes), example.size) << example.name;
}

TEST_F(PictureCacheTest, PicturesWithoutAlphaDecodeOpaqueAndWithAlphaPremultiplied) {
    const Path baked = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    ASSERT_TRUE(cells({{Color{200, 100, 50, 128}, CLEAR}}, 2).savePng(res / "half.png"));
    struct Case {
        Path file;
        bool opaque;
    };
    for (const auto& [file, opaque] :
         {Case{baked / "res/login/sky.jpg", true}, Case{baked / "res/map/zhucheng.png", true},
          Case{res / "half.png", false}}) {
        const auto image = Image::load(file);
        ASSERT_TRUE(image) << file;
        std::set<std::uint32_t> colors;
        for (int y = 0; y < image->height; ++y) {
            for (int x = 0; x < image->width; ++x) {
                const Color pixel = image->at(x, y);
                if (opaque) ASSERT_EQ(pixel.a, 255) << file << " at " << x << ", " << y;
                // Once multiplied by alpha, no channel can be greater than alpha.
                ASSERT_LE(std::max({pixel.r, pixel.g, pixel.b}), pixel.a) << file;
                colors.insert(pixel.r << 16 | pixel.g << 8 | pixel.b);
            }
        }
        // A decoder that filled the picture with one colour would pass the checks above.
        EXPECT_GT(colors.size(), 1U) << file;
    }
    // The file holds the pixels as they stood, already multiplied once.
    EXPECT_EQ(Image::load(res / "half.png")->at(0, 0), (Color{50, 25, 12, 128}));
}

TEST_F(PictureCacheTest, PixelsThatFailAfterAWholeFileAreReportedAtTheFirstDrawAndShowNothing) {
    std::string bytes = readFile(res / "pair.png").value();
    // The end chunk takes the last 12 bytes and the check before it 4, so the twentieth from the
    // end still belongs to the data. No length changes, and the file passes as whole.
    bytes[bytes.size() - 20] ^= 0x55;  // Within the data, ahead of their check and the end chunk.
    ASSERT_TRUE(writeFile(res / "spoilt.png", bytes));
    const TexturePtr texture = textures.addImage("spoilt.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getSize(), (Size{40, 20}));
    // The size came from the header alone; the pixels have not been decoded yet, so there is
    // nothing to report.
    EXPECT_THAT(takeErrors(), IsEmpty());

    scene().add<Sprite>(SpriteFrame::of(texture)).setPosition({20, 10});
    const Image shot = Window::getInstance().capture(&scene());
    // Rows count from the top, so this is the bottom left corner, where the sprite lies. It shows
    // the black ground and not the picture's red.
    EXPECT_EQ(shot.at(1, shot.height - 2), (Color{0, 0, 0, 255}));
    EXPECT_THAT(takeErrors(), ElementsAre("damaged picture spoilt.png"));
}

TEST_F(PictureCacheTest, AFrameLoadsItsSheetAlsoAfterARelease) {
    const SpriteFrame frame = frames.getSpriteFrame("green.png");
    EXPECT_EQ(frame.rect, (Rect{20, 0, 20, 10}));
    EXPECT_EQ(frame.insets, (Insets{1, 2, 3, 4}));

    // The name with its folder stands for the same sheet as "pair.plist", and a sheet that was not
    // loaded is passed over.
    frames.removeSpriteFramesFromFile("res/pair.plist");
    frames.removeSpriteFramesFromFile("absent.plist");
    EXPECT_FALSE(frames.isSheetLoaded("pair.plist"));
    // Asking for the frame again goes back through the index and loads the sheet anew.
    EXPECT_EQ(frames.getImage("green.png"), frame);
}

TEST_F(PictureCacheTest, PicturesShownAndIdleGoBeyondTheBudgetOnceIdleLongEnough) {
    // Of 3 MiB each, against a budget of 4.
    const Image big = cells({{RED, GREEN, BLUE}}, 512);
    std::map<std::string, Sprite*> shown;
    const auto show = [&](const char* name) {
        shown[name] = &scene().add<Sprite>(SpriteFrame::of(textures.addImage(name)));
    };
    // Takes the entry out of the map together with the sprite, so no pointer to a removed sprite
    // stays behind. The name must be one that is shown.
    const auto hide = [&](const char* name) { shown.extract(name).mapped()->removeFromParent(); };
    const auto draw = [] { Window::getInstance().capture(&scene()); };
    const auto cached = [&] {
        std::vector<std::string> names;
        for (const char* name : {"a.png", "b.png", "c.png", "ahead.png"}) {
            // Looking a texture up does not count as use: "a.png" is looked up at 0.9 of the idle
            // time and still goes by 1.1.
            if (textures.getTextureForKey(name)) names.emplace_back(name);
        }
        return names;
    };
    for (const char* name : {"a.png", "b.png", "c.png", "ahead.png"}) {
        ASSERT_TRUE(big.savePng(res / name));
    }
    // Loaded ahead of its use, a picture stays.
    ASSERT_NE(textures.addImage("ahead.png"), nullptr);
    for (const char* name : {"a.png", "b.png", "c.png"}) show(name);
    draw();

    const auto idle = TextureCache::IDLE_TIME;
    hide("a.png");
    wait(idle / 2);
    hide("b.png");
    hide("c.png");
    wait(idle * 0.4);
    // "a.png" has been idle for 0.9 of the time and the others for 0.4. All three are over the
    // budget together, but none has waited long enough.
    EXPECT_THAT(cached(), ElementsAre("a.png", "b.png", "c.png", "ahead.png"));
    wait(idle * 0.2);
    // "a.png" is now at 1.1 and goes. "b.png" and "c.png" still make 6 MiB, but at 0.6 they may
    // stay.
    EXPECT_THAT(cached(), ElementsAre("b.png", "c.png", "ahead.png"));

    // Shown again, a picture is idle afresh.
    show("c.png");
    draw();
    hide("c.png");
    wait(idle * 0.6);
    // "b.png" has reached 1.2 and goes, while "c.png" began again when it was shown and stands at
    // 0.6.
    EXPECT_THAT(cached(), ElementsAre("c.png", "ahead.png"));
    wait(idle * 2);
    // Long idle, "c.png" stays, as its 3 MiB fit the budget of 4. "ahead.png" has not been shown
    // and does not count, or the two would be over it.
    EXPECT_THAT(cached(), ElementsAre("c.png", "ahead.png"));
}

TEST_F(PictureCacheTest, ASheetThatNothingShowsGoesAfterAWhileIfTheIndexFindsItAgain) {
    // This sheet is not in the index. If it were dropped, a frame's name could not lead back to
    // it, so it has to stay though nothing shows it.
    ASSERT_TRUE(writeFile(res / "own.plist", R"(<sheet>
        <frame name="own.png" x="0" y="0" w="20" h="10"/></sheet>)"));
    // The sheet names no picture in its text, so one with the same stem has to stand beside it.
    ASSERT_TRUE(writeFile(res / "own.png", readFile(res / "pair.png").value()));
    ASSERT_TRUE(frames.addSpriteFrames("own.plist"));
    auto shown = create<Sprite>(frames.getSpriteFrame("green.png"));
    frame();
    EXPECT_TRUE(frames.isSheetLoaded("pair.plist"));

    shown.reset();
    wait(TextureCache::IDLE_TIME * 0.9);
    EXPECT_TRUE(frames.isSheetLoaded("pair.plist"));
    wait(TextureCache::IDLE_TIME * 0.2);
    EXPECT_FALSE(frames.isSheetLoaded("pair.plist"));
    EXPECT_TRUE(frames.isSheetLoaded("own.plist"));
    EXPECT_EQ(frames.getSpriteFrame("green.png").rect, (Rect{20, 0, 20, 10}));
}

TEST_F(PictureCacheTest, DecodingAnswersLaterAndInOrder) {
    std::vector<std::pair<std::string, bool>> answers;
    const auto request = [&](const char* name) {
        textures.addImageAsync(name, [&answers, name](const TexturePtr& texture) {
            answers.emplace_back(name, texture != nullptr);
        });
    };
    request("pair.png");
    request("absent.png");
    // Loaded at once while the same picture is also being decoded in the background.
    const TexturePtr meanwhile = textures.addImage("pair.png");
    request("cut.png");
    request("res/pair.png");
    textures.waitForDecoding();
    // Decoding is over but nobody has been told: answers are given in a frame, and isDecoding()
    // stays true until then.
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_TRUE(textures.isDecoding());

    frame();
    // In the order of the requests, though a missing file is known to fail before a good one is
    // decoded.
    EXPECT_THAT(answers, ElementsAre(std::pair("pair.png", true), std::pair("absent.png", false),
                                     std::pair("cut.png", false), std::pair("res/pair.png", true)));
    // The background result does not replace the texture that was already handed out.
    EXPECT_EQ(textures.getTextureForKey("pair.png"), meanwhile);
    EXPECT_FALSE(textures.isDecoding());
    EXPECT_EQ(takeErrors().size(), 2U);
}

}  // namespace
}  // namespace engine
