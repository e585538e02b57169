/*
 * Layers take their name and order at construction but make their icons only in _init(), where a
 * missing icon manager or background picture is skipped and does not fail the layer.
 */
#include "shell/layer/layers.h"

AbstractLayer::AbstractLayer(const LayerParam& param) : _param(param) {
    setName(std::string(param.name));
    setLocalZOrder(param.zOrder);
}

void AbstractLayer::createIcons() {
    if (_param.iconManager) _iconManager = _param.iconManager(*_param.iconConfig, *this);
}

bool HudLayer::_init() {
    createIcons();
    return true;
}

bool MapLayer::_init() {
    if (const auto picture = ResLoader::loadPNG(_param.background)) {
        addChild(picture).setPosition(CoordinateController::getInstance().getCenter());
    }
    createIcons();
    return true;
}
