/*
 * Describes the base scene as a table of layers and builds it in init(), row by row: each layer is
 * created from its own parameters and added as a child. Creating a layer also registers it by name
 * with BaseNodeManager, and the getters look it up there, so they depend on init() having run.
 */
#include "shell/scene/scenes.h"

#include <stdexcept>

#include <fmt/format.h>

#include "foundation/util/log.h"
#include "shell/layer/LayerConfig.h"

namespace {

// These names are used both in the table and by the getters; a lookup finds its layer only while
// the two agree.
constexpr std::string_view ACTIVITY_LAYER = "base_activityLayer";
constexpr std::string_view CONTROLLER_LAYER = "base_controllerLayer";
constexpr std::string_view TOP_LAYER = "base_topLayer";

// The rows run from zOrder -2 up to 1. The controller and top layers share 1, so zOrder alone does
// not rank them.
constexpr LayerRow LAYERS[] = {
    {AbstractLayer::create<MapLayer>,
     {.name = "base_closedLayer",
      .zOrder = -2,
      .background = "res/map/zhucheng.png",
      .iconManager = IconManager::create<IconManager>,
      .iconConfig = &ClosedLayerConfig}},
    {AbstractLayer::create<HudLayer>,
     {.name = "base_hudLayer",
      .zOrder = -1,
      .iconManager = IconManager::create<HudManager>,
      .iconConfig = &HudLayerConfig}},
    {AbstractLayer::create<ActivityLayer>, {.name = ACTIVITY_LAYER, .zOrder = 0}},
    {AbstractLayer::create<HudLayer>,
     {.name = CONTROLLER_LAYER,
      .zOrder = 1,
      .iconManager = IconManager::create<HudManager>,
      .iconConfig = &ControllerLayerConfig}},
    {AbstractLayer::create<ActivityLayer>, {.name = TOP_LAYER, .zOrder = 1}},
};

constexpr BaseScene::Config BaseSceneConfig{
    .layers = LAYERS,
    .data = {.width = 1280,
             .height = 720,
             .minX = 0,
             .maxX = 100,
             .minY = 0,
             .maxY = 720,
             .overHeight = 60},
};

}  // namespace

AbstractLayer* AbstractScene::missingLayer() {
    util::log::warn("please ovrride this function");
    return nullptr;
}

const BaseScene::Config& BaseScene::getSceneConfig() {
    return BaseSceneConfig;
}

void BaseScene::init() {
    for (const LayerRow& row : getSceneConfig().layers) {
        const auto layer = row.create(row.param);
        // create() gives null when the layer's _init() returns false.
        if (!layer) throw std::logic_error(fmt::format("layer create error:{}", row.param.name));
        addChild(layer);
    }
}

AbstractLayer* BaseScene::getActivityLayer() const {
    // The raw pointer does not keep the layer alive.
    return BaseNodeManager::getLayer(ACTIVITY_LAYER).get();
}

AbstractLayer* BaseScene::getControllerLayer() const {
    return BaseNodeManager::getLayer(CONTROLLER_LAYER).get();
}

AbstractLayer* BaseScene::getTopLayer() const {
    return BaseNodeManager::getLayer(TOP_LAYER).get();
}
