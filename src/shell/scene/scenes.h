// The scenes that the scene manager can make. The town is the only one.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/scene/Node.h"
#include "shell/layer/layers.h"

// Gives scenes a common face: a name set at construction, and three layer getters that warn and
// return null unless a subclass overrides them. BaseScene overrides all three and builds its
// layers from a constant Config.
class AbstractScene : public engine::Scene {
public:
    explicit AbstractScene(std::string_view name) { setName(std::string(name)); }

    virtual AbstractLayer* getActivityLayer() const { return missingLayer(); }
    virtual AbstractLayer* getControllerLayer() const { return missingLayer(); }
    virtual AbstractLayer* getTopLayer() const { return missingLayer(); }
    virtual void destory() {}

private:
    static AbstractLayer* missingLayer();
};

struct LayerRow {
    // A plain function pointer, such as AbstractLayer::create<MapLayer>, which lets a row be a
    // compile-time constant.
    std::shared_ptr<AbstractLayer> (*create)(const LayerParam&);
    LayerParam param;
};

class BaseScene : public AbstractScene {
public:
    struct Data {
        int width, height, minX, maxX, minY, maxY, overHeight;
    };

    struct Config {
        // Only a view: the rows must outlive the Config.
        std::span<const LayerRow> layers;
        Data data;
    };

    using AbstractScene::AbstractScene;

    static const Config& getSceneConfig();

    AbstractLayer* getActivityLayer() const override;
    AbstractLayer* getControllerLayer() const override;
    AbstractLayer* getTopLayer() const override;

private:
    void init() override;
};
