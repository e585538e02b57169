// The three kinds of icon, which differ in how they look under the finger.
#pragma once

#include "shell/icon/AbstractIcon.h"

/// Has no pressed look.
class SimpleIcon : public AbstractIcon {
public:
    using AbstractIcon::AbstractIcon;

private:
    engine::NodePtr createIcon(const IconBackground& background) override;
};

class MenuItemImageIcon : public AbstractIcon {
public:
    using AbstractIcon::AbstractIcon;

    void destory() override;

private:
    engine::NodePtr createIcon(const IconBackground& background) override;
    void setPressed(bool pressed) override;

    /// A child only while it is pressed.
    engine::NodePtr _selected;
};

/// A switch: each tap swaps its two pairs of looks.
class ChangeIcon : public AbstractIcon {
public:
    using AbstractIcon::AbstractIcon;

    /// Swaps the looks without a tap.
    void changeSelectedState();

private:
    engine::NodePtr createIcon(const IconBackground& background) override;
    void setPressed(bool pressed) override;
    void onTapped() override { changeSelectedState(); }
    engine::NodePtr addHiddenLook(ResLoader::Descriptor look);

    engine::NodePtr _one_selected;
    engine::NodePtr _other_normal;
    engine::NodePtr _other_selected;
};
