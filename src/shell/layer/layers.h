// The named layers of which the main scene is a stack.
#pragma once

#include <concepts>
#include <memory>
#include <string_view>

#include "engine/scene/Node.h"
#include "shell/BaseNodeManager.h"
#include "shell/icon/IconManager.h"

struct LayerParam {
    std::string_view name;
    int zOrder = 0;
    /// A map's picture, and how fast it would follow a scroll.
    std::string_view background{};
    float moveRateX = 1;
    float moveRateY = 1;
    /// Who keeps the icons of a map or a HUD, and their table.
    IconManager::Factory iconManager = nullptr;
    const IconTable* iconConfig = nullptr;
};

class AbstractLayer : public engine::Layer {
public:
    /// Builds and registers a layer; null when it could not be built.
    template <std::derived_from<AbstractLayer> Kind>
    static std::shared_ptr<AbstractLayer> create(const LayerParam& param) {
        std::shared_ptr<AbstractLayer> layer = engine::create<Kind>(param);
        if (!layer->_init()) return nullptr;
        BaseNodeManager::addLayer(param.name, layer);
        return layer;
    }

    explicit AbstractLayer(const LayerParam& param);

    std::string_view getLayerName() const { return _param.name; }
    int getZOrder() const { return _param.zOrder; }

    /// Lets go of the icons. Those that show stay until the scene goes.
    void destory() { _iconManager.reset(); }

protected:
    virtual bool _init() = 0;
    void createIcons();

    const LayerParam _param;

private:
    std::unique_ptr<IconManager> _iconManager;
};

/// An empty container for features to draw into.
class ActivityLayer : public AbstractLayer {
public:
    using AbstractLayer::AbstractLayer;

private:
    bool _init() override { return true; }
};

class HudLayer : public AbstractLayer {
public:
    using AbstractLayer::AbstractLayer;

private:
    bool _init() override;
};

class MapLayer : public AbstractLayer {
public:
    using AbstractLayer::AbstractLayer;

    float getMoveRateX() const { return _param.moveRateX; }
    float getMoveRateY() const { return _param.moveRateY; }

private:
    bool _init() override;
};
