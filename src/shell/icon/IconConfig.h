// The rows and tables from which a layer's icons are made.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "engine/Geometry.h"
#include "foundation/CoordinateController.h"
#include "foundation/resource/ResLoader.h"

class AbstractIcon;
class HudManager;

struct PromptType {
    static constexpr ResLoader::Descriptor common{"hud/prompt/common_prompt.csb",
                                                  ResLoader::CSB_Picture};
    static constexpr ResLoader::Descriptor pvp{"hud/prompt/pvp_hint.png", ResLoader::PNG};
};

struct IconLooks {
    ResLoader::Descriptor normal{};
    ResLoader::Descriptor selected{};
};

/// A `SimpleIcon` reads only the first look, a `MenuItemImageIcon` only the first pair.
struct IconBackground {
    IconLooks one{};
    IconLooks other{};
};

/// Names a row of the app's `IconChecks`, which knows the features.
struct VisibilityCheck {
    std::string_view name;
};

struct IconParam {
    std::string_view name;
    /// The node of the picture that takes the touches, where it is not named like the icon.
    std::string_view focusName{};
    std::string_view activity{};
    IconBackground background{};
    std::optional<ResLoader::Descriptor> promptType{};
    engine::Vec2 promptPosition{};
    std::variant<bool, VisibilityCheck> isVisible = true;
    /// From the benchmark. An icon without one takes the next slot of its group.
    std::optional<engine::Vec2> position{};
    std::optional<BenchmarkType> benchmark{};
    /// Below 0 the icon takes no slot.
    int priority = 0;
    int zOrder = 0;
    /// Its visibility is asked again every frame.
    bool isSpecialIcon = false;
};

struct IconRow {
    std::shared_ptr<AbstractIcon> (*create)(const IconParam&, engine::Node& parent);
    IconParam param;
};

enum class OrderType { leftToRight = 1, rightToleft, topToBottom, bottomToTop };

/// Gives the slot that follows an icon's.
using OrderStrategy = engine::Vec2 (*)(engine::Vec2 slot, const HudManager&, const AbstractIcon&);

struct HudGroup {
    float gapX = 0;
    float gapY = 0;
    engine::Vec2 position{};
    engine::Size size{};
    std::optional<BenchmarkType> benmarkType{};
    /// Of every slot; each icon's own size otherwise.
    std::optional<engine::Size> hudDefaultSize{};
    OrderStrategy orderStrategy = nullptr;
    std::optional<OrderType> orderType{};
};

struct IconTable {
    std::span<const IconRow> icons{};
    /// For a `HudManager` only.
    HudGroup data{};
};
