// The base of every screen, and of every part of a screen that listens, waits or keeps time.
#pragma once

#include <functional>
#include <string_view>

#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"
#include "foundation/common/Guard.h"
#include "foundation/resource/manager.h"

/// Builds itself in `init`, and is disposed exactly once: when its dialog closes, when it or an
/// ancestor is removed, or when its scene goes. From then on its guarded callbacks do nothing.
class Panel : public engine::Node, public Guarded {
public:
    /// Loads what the panel needs, then calls back once, or drops the callback to give up.
    /// A panel that needs something hides this with its own.
    static void prepare(std::function<void()> done) { done(); }

    /// Showing a panel as a dialog hands it the dialog's `close`.
    void setClose(std::function<void()> close) { _close = std::move(close); }
    /// Harmless when the panel is not shown as a dialog, or no longer.
    void close();
    /// For a panel that has taken its action and lingers to show it: from now on it takes no
    /// touch, so that the action cannot be taken again.
    void closeAfter(engine::Seconds delay);

    /// Releases the guard and disposes the panel, unless that has happened.
    void finish(bool closedByButton);

protected:
    /// Adds the layout and takes its size, so that a dialog centres it. Throws if it is missing.
    engine::Layout& loadLayout(std::string_view path);

    virtual void dispose(bool /*closedByButton*/) {}
    /// The pictures to let go after `dispose`.
    virtual resource::manager::ImageList getImages() const { return {}; }

    void onRemoved() override { finish(false); }

private:
    std::function<void()> _close;
};

/// A panel that owns the pictures listed in `Self::pngs`: it loads them before it opens and lets
/// them go when it is disposed.
template <class Self>
class PanelWithImages : public Panel {
public:
    static void prepare(std::function<void()> done) {
        resource::manager::loadImageAsync(Self::pngs, std::move(done));
    }

protected:
    resource::manager::ImageList getImages() const override { return Self::pngs; }
};
