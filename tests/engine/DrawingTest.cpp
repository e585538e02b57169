/*
 * Draws small scenes of coloured cells, captures them through Window and compares chosen pixels
 * and draw counts; other tests push mouse events and look at which become touches. The fixture
 * shows a 100 x 100 design in a 300 x 200 frame, so a capture is 200 x 200 pixels. expectPixels
 * captures anew each time, and stats then tells of that latest capture alone. World y grows
 * upwards, while window and image rows grow downwards.
 */
#include <SDL.h>

#include "engine/Clock.h"
#include "engine/gfx/ColorLayer.h"
#include "engine/gfx/MaskNode.h"
#include "engine/gfx/NineSlice.h"
#include "engine/gfx/Window.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "tests/engine/Pictures.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DrawingTest : public EngineTest {
protected:
    using Pixels = std::vector<std::pair<Vec2, Color>>;

    /// A frame of two pixels to a point, with borders at its sides.
    DrawingTest() {
        // The reset comes before emplace, so that getInstance gives this Window from here on. The
        // scale is the smaller of 300 / 100 and 200 / 100, which leaves 50 pixels at each side.
        Context::reset<Window>();
        Context::emplace<Window>(WindowOptions{.size = {300, 200}})
            .setDesignResolution({100, 100}, FitPolicy::SHOW_ALL);
    }

    template <class T = Sprite, class... Args>
    static T& place(Node& parent, Vec2 corner, Args&&... args) {
        T& node = parent.add<T>(std::forward<Args>(args)...);
        node.setAnchorPoint({0, 0});
        node.setPosition(corner);
        return node;
    }

    static Node& clip(Node& parent, Rect rect) {
        Node& node = place<Node>(parent, rect.origin());
        node.setContentSize(rect.size());
        node.setClipping(true);
        return node;
    }

    static Image capture() { return Window::getInstance().capture(&scene()); }
    static const RenderStats& stats() { return Window::getInstance().getStats(); }

    // Rows are counted from the bottom: point (10, 30) is column 20 and row 200 - 1 - 60 = 139.
    static void expectPixels(const Pixels& pixels) {
        const Image image = capture();
        for (const auto& [point, color] : pixels) {
            const glm::ivec2 pixel(point * 2.f);
            EXPECT_EQ(image.at(pixel.x, image.height - 1 - pixel.y), color)
                << "at " << point.x << ", " << point.y;
        }
    }
};

TEST_F(DrawingTest, FitsTheDesignIntoTheFrame) {
    Window& window = Window::getInstance();
    EXPECT_EQ(window.toWorld({50, 200}), Vec2(0, 0));
    EXPECT_EQ(window.toWindow({100, 100}), Vec2(250, 0));
    EXPECT_EQ(capture().width, 200);

    // The scale stays 200 / 100 = 2, but the width now fills the frame: 300 / 2 = 150 points.
    window.setDesignResolution({100, 100}, FitPolicy::FIXED_HEIGHT);
    EXPECT_EQ(window.getVisibleSize(), (Size{150, 100}));
    EXPECT_EQ(window.toWorld({300, 0}), Vec2(150, 100));
}

/// The pointer as the window reports it: in whole units from the top left, through its events.
class PointerTest : public DrawingTest {
protected:
    PointerTest() { Window::getInstance().open(); }

    static void send(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
        Window::getInstance().pumpEvents();
    }

    static void click(int x, int y) {
        send(SDL_MOUSEBUTTONDOWN, x, y);
        send(SDL_MOUSEBUTTONUP, x, y);
    }

    std::vector<Vec2> began;
    // Declared after began, so the vector outlives the subscription whose callback writes to it.
    const Subscription listening = TouchDispatcher::getInstance().addListener(
        {.onBegan = [this](const Touch& touch) { return began.push_back(touch.location), true; }},
        0);
};

TEST_F(PointerTest, EveryPixelOfTheViewTakesATouchAndNoPixelOfItsBorders) {
    const Size visible = Window::getInstance().getVisibleSize();
    const Rect view{0, 0, visible.width, visible.height};
    const auto expectClicks = [&](const std::vector<std::pair<int, int>>& taken,
                                  const std::vector<std::pair<int, int>>& refused) {
        for (const auto& [x, y] : taken) {
            began.clear();
            click(x, y);
            // A failed ASSERT leaves only this lambda, before began[0] is read from an empty
            // vector.
            ASSERT_EQ(began.size(), 1U) << x << ", " << y;
            EXPECT_TRUE(view.contains(began[0])) << x << ", " << y;
            Clock::getInstance().advance(DOUBLE_TAP_TIME);
        }
        for (const auto& [x, y] : refused) {
            began.clear();
            click(x, y);
            EXPECT_THAT(began, testing::IsEmpty()) << x << ", " << y;
        }
    };
    // 300 x 200 pixels, with a view of 200 x 200 between borders of 50.
    expectClicks({{50, 0}, {249, 0}, {50, 199}, {249, 199}, {150, 100}}, {{49, 0}, {250, 199}});

    // A window made taller keeps its view, now between borders above and below.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 200, 300);
    ASSERT_EQ(Window::getInstance().getFrameSize(), (Size{200, 300}));
    expectClicks({{0, 50}, {199, 50}, {0, 249}, {199, 249}}, {{100, 0}, {100, 49}, {100, 250}});
}

TEST_F(PointerTest, AReleaseWithoutAPressInTheViewEndsNoTouch) {
    int ended = 0;
    const Subscription ending = TouchDispatcher::getInstance().addListener(
        {.onBegan = [](const Touch&) { return true; },
         .onEnded = [&](const Touch&) { return ++ended, true; }},
        1);
    click(150, 100);
    EXPECT_EQ(ended, 1);
    Clock::getInstance().advance(DOUBLE_TAP_TIME);

    // Pressed in the border and let go over the view: the next tap there is a first tap.
    send(SDL_MOUSEBUTTONDOWN, 10, 100);
    // The press at x 10 was in the left border, which ends at 50, so this release has no touch to
    // end; otherwise ended would reach 3 below.
    send(SDL_MOUSEBUTTONUP, 150, 100);
    began.clear();
    click(150, 100);
    EXPECT_EQ(began.size(), 1U);
    EXPECT_EQ(ended, 2);
}

TEST_F(DrawingTest, SpritesStandUprightFlipAndCrop) {
    const SpriteFrame frame = frameOf({{RED, GREEN}, {BLUE, WHITE}});
    place(scene(), {0, 0}, frame);
    place(scene(), {50, 0}, frame).setFlippedX(true);
    Sprite& cropped = place(scene(), {0, 50}, frame);
    cropped.setFlippedY(true);
    // Upside down, the GREEN cell is at the bottom right, and the crop leaves x 20 to 40 and y 50
    // to 65 of the scene. So (22, 63) is green, (30, 70) lies above the crop and (10, 60) left of
    // it.
    cropped.setCrop(Rect{20, 0, 20, 15});

    expectPixels({{{10, 30}, RED}, {{30, 10}, WHITE}, {{60, 30}, GREEN}, {{80, 10}, BLUE}});
    expectPixels({{{22, 63}, GREEN}, {{30, 70}, BLACK}, {{10, 60}, BLACK}});
}

TEST_F(DrawingTest, BlendsInOneDrawCall) {
    scene().add<ColorLayer>(RED);
    place(scene(), {0, 0}, frameOf({{GREEN}})).setBlendMode(BlendMode::ADDITIVE);
    place(scene(), {20, 0}, frameOf({{GREEN}})).setOpacity(51);
    place(scene(), {40, 0}, frameOf({{{0, 0, 255, 51}}}));
    place(scene(), {60, 0}, frameOf({{WHITE}})).setColor(BLUE);

    // 51 of 255 is a fifth, so opacity 51 and alpha 51 both leave 204 of the red and add 51 of the
    // new colour. The additive green leaves the red whole.
    expectPixels({{{10, 10}, {255, 255, 0}},
                  {{30, 10}, {204, 51, 0}},
                  {{50, 10}, {204, 0, 51}},
                  {{70, 10}, BLUE}});
    EXPECT_EQ(stats().drawCalls, 1);

    place(scene(), {80, 0}, frameOf({{WHITE}}));
    expectPixels({{{70, 10}, BLUE}, {{90, 10}, WHITE}});
    EXPECT_EQ(stats().drawCalls, 2);
}

TEST_F(DrawingTest, NineSliceKeepsItsBorders) {
    const auto frame = frameOf({{RED, GREEN, GREEN, GREEN}, {GREEN, WHITE, GREEN, BLUE}}, 10);
    auto& slice = place<NineSlice>(scene(), {0, 0});
    slice.setContentSize({100, 100});
    // The frame is 40 x 20 points, yet the node must keep the size of 100 x 100 set before it.
    slice.setSpriteFrame(frame);
    slice.setInsets({.left = 10, .top = 10, .right = 20});

    // In the lower row WHITE is stretched over x 10 to 80, while the right border keeps its 20
    // points: GREEN up to 90, then BLUE.
    expectPixels({{{8, 92}, RED}, {{20, 92}, GREEN}, {{5, 80}, GREEN}, {{45, 45}, WHITE}});
    expectPixels({{{88, 45}, GREEN}, {{92, 45}, BLUE}});
}

TEST_F(DrawingTest, ClipsAndMasksNest) {
    // Alpha 20 of 255 is 0.078, below the .1 given to the mask, so this cell hides like a clear
    // one.
    const SpriteFrame notTopLeft = frameOf({{{0, 0, 0, 20}, WHITE}, {WHITE, WHITE}}, 50);
    const SpriteFrame notBottomRight = frameOf({{WHITE, WHITE}, {WHITE, CLEAR}}, 50);
    Node& outerMask = clip(scene(), {0, 0, 90, 100}).add<MaskNode>(notTopLeft, Vec2{50, 50}, .1f);
    Node& innerMask =
        clip(outerMask, {0, 0, 100, 90}).add<MaskNode>(notBottomRight, Vec2{50, 50}, .1f);
    innerMask.add<ColorLayer>(RED);
    // These bars come after the inner mask, so only the outer clip and mask cut them: (80, 25) is
    // green though the inner mask hides that quarter. The blue bar, outside both, reaches x 95.
    place<ColorLayer>(outerMask, {0, 20}, GREEN, Size{100, 10});
    place<ColorLayer>(outerMask, {0, 60}, GREEN, Size{100, 10});
    place<ColorLayer>(scene(), {0, 0}, BLUE, Size{100, 5});

    // Red needs both masks and both clips: (10, 80) is lost to the outer mask, (80, 10) to the
    // inner, (92, 80) to the outer clip and (80, 92) to the inner.
    expectPixels({{{10, 10}, RED},
                  {{80, 80}, RED},
                  {{10, 80}, BLACK},
                  {{80, 10}, BLACK},
                  {{92, 80}, BLACK},
                  {{80, 92}, BLACK},
                  {{80, 25}, GREEN},
                  {{92, 25}, BLACK},
                  {{10, 65}, BLACK},
                  {{95, 2}, BLUE}});
}

TEST_F(DrawingTest, ClipsCostNothingUntilTheyCut) {
    const SpriteFrame frame = frameOf({{RED}});
    scene().add<ColorLayer>(BLUE);
    Node& list = clip(scene(), {0, 0, 50, 50});
    place(list, {0, 0}, frame);
    // From x 60 on, this sprite is wholly outside the 50 point clip and is culled. The one before
    // is wholly inside, so it needs no cut and shares the layer's draw.
    place(list, {60, 0}, frame);
    capture();
    EXPECT_EQ(stats().drawCalls, 1);
    EXPECT_EQ(stats().culled, 1);

    // This one spans x 40 to 60, so the clip has to cut it at 50, and must no longer apply to the
    // next sprite.
    place(list, {40, 0}, frame);
    place(scene(), {60, 60}, frame);
    expectPixels({{{45, 10}, RED}, {{55, 10}, BLUE}, {{70, 70}, RED}});
}

TEST_F(DrawingTest, SpriteMaskWorksUnderAShader) {
    Sprite& sprite = place(scene(), {0, 0}, frameOf({{RED}}, 80));
    // The mask is 40 x 40 and centred on (70, 40), so it covers x 50 to 90 and y 20 to 60. Its
    // clear quarter hides (60, 50), and (40, 30) lies outside it.
    sprite.setMask(frameOf({{CLEAR, WHITE}, {WHITE, WHITE}}), {70, 40}, 0.05f);
    sprite.setShader(ShaderProgram::load("grayscale"));

    constexpr Color GRAY{76, 76, 76};
    expectPixels({{{60, 30}, GRAY}, {{75, 50}, GRAY}, {{60, 50}, BLACK}, {{40, 30}, BLACK}});
}

TEST_F(DrawingTest, EachShaderHasItsOwnUniforms) {
    const auto show = [](float x, Color color, const char* name, const char* uniform, float value) {
        const ShaderPtr shader = ShaderProgram::load(name);
        shader->setUniform(uniform, value);
        place(scene(), {x, 0}, frameOf({{color}})).setShader(shader);
    };
    show(0, RED, "brightness", "u_brightness", 0.2f);
    show(20, RED, "brightness", "u_brightness", 0.4f);
    show(40, BLUE, "brightness", "u_brightness", 0.4f);
    show(60, WHITE, "red", "u_redness", 0.2f);

    // Brightness 0.2 adds 51 and 0.4 adds 102, so the second load must not change the value of the
    // first. The middle two sprites have the same program and value and share a draw: four
    // sprites, three draws.
    expectPixels({{{10, 10}, {255, 51, 51}},
                  {{30, 10}, {255, 102, 102}},
                  {{50, 10}, {102, 102, 255}},
                  {{70, 10}, {255, 51, 51}}});
    EXPECT_EQ(stats().drawCalls, 3);
}

TEST_F(DrawingTest, DamagedShaderIsReportedOnceAndDrawsPlainly) {
    place(scene(), {0, 0}, frameOf({{RED}})).setShader(std::make_shared<ShaderProgram>("?", "?"));
    // With the capture in expectPixels the shader is met twice, yet one error is expected.
    capture();
    expectPixels({{{10, 10}, RED}});
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("damaged shader")));
}

TEST_F(DrawingTest, ShowsATexturesNewPicture) {
    const SpriteFrame frame = frameOf({{RED}});
    place(scene(), {0, 0}, frame);
    // Draws the red picture first, so that the new image has to replace one already in use.
    capture();
    frame.texture->setImage(cells({{GREEN}}, 20));
    expectPixels({{{10, 10}, GREEN}});
}

TEST_F(DrawingTest, CharMapPicksCellsByCharacter) {
    const Path file = writable() / "digits.png";
    ASSERT_TRUE(cells({{RED, GREEN}, {BLUE, WHITE}}, 20).savePng(file));
    // A cell is the character's distance from '0', counted along the rows: '2' is BLUE, '1' is
    // GREEN. '/' comes just before '0' and '4' is past the last cell, 3; both stay blank but still
    // take 20 points.
    place<CharMapLabel>(scene(), {0, 0}, file.native(), Size{20, 20}, '0').setString("2/14");
    expectPixels({{{10, 10}, BLUE}, {{30, 10}, BLACK}, {{50, 10}, GREEN}, {{70, 10}, BLACK}});
}

TEST_F(DrawingTest, OutlineSurroundsTheAlignedText) {
    const TextStyle style{.fontSize = 40,
                          .color = RED,
                          .outlineWidth = 3,
                          .outlineColor = GREEN,
                          .horizontal = HAlign::RIGHT,
                          .vertical = VAlign::BOTTOM};
    place<Label>(scene(), {0, 0}, "国", style).setDimensions({90, 90});

    const Image image = capture();
    // Finds the box around the pixels with at least 128 in one channel. RED and GREEN share no
    // channel, so r gives the glyph and g its outline. low starts at 200, above any coordinate of
    // the square image; if nothing matches, it stays above high.
    const auto extentOf = [&](auto channel) {
        glm::ivec2 low(image.width);
        glm::ivec2 high(0);
        for (int i = 0; i < image.width * image.height; ++i) {
            const glm::ivec2 p(i % image.width, i / image.width);
            if (image.at(p.x, p.y).*channel < 128) continue;
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
        return std::pair(low, high);
    };
    const auto [low, high] = extentOf(&Color::r);
    const auto [outerLow, outerHigh] = extentOf(&Color::g);
    // A glyph about 40 points wide at the right of a 90 point box is centred near 70, which is
    // pixel 140. Rows count from the top, so 153 is low in the picture.
    EXPECT_NEAR((low.x + high.x) / 2.0, 140, 3);
    EXPECT_NEAR((low.y + high.y) / 2.0, 153, 5);
    for (const int axis : {0, 1}) {
        // The outline of 3 points is 6 pixels wide.
        EXPECT_NEAR(low[axis] - outerLow[axis], 6, 1);
        EXPECT_NEAR(outerHigh[axis] - high[axis], 6, 1);
    }
}

}  // namespace
}  // namespace engine
