// Turns a path and a kind into a node, so that tables can say what to show without code.
#pragma once

#include <memory>
#include <string_view>

#include "engine/gfx/Sprite.h"
#include "engine/layout/Layout.h"

/// Every load gives null for a file that is missing or damaged, which the engine reports.
struct ResLoader {
    /// A row may name any number; only these three load.
    enum Kind : int { PNG = 1, CSB_Picture = 2, CSB_Animation = 3 };

    struct Descriptor {
        std::string_view icon;
        Kind type;
    };

    static engine::NodePtr loadRes(Kind kind, std::string_view path);
    static engine::NodePtr loadRes(Descriptor resource) {
        return loadRes(resource.type, resource.icon);
    }

    static std::shared_ptr<engine::Sprite> loadPNG(std::string_view path);
    static engine::LayoutPtr loadCSBPicture(std::string_view path);
    /// With its timeline looping from frame 0.
    static engine::LayoutPtr loadCSBAnimation(std::string_view path);

    /// Empty for a kind that is none of the three.
    static std::string_view getSuffix(Kind kind) {
        switch (kind) {
            case PNG: return ".png";
            case CSB_Picture:
            case CSB_Animation: return ".csb";
        }
        return {};
    }
};
