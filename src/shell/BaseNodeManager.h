// Finds the main scene's layers and icons by name. It owns none of them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Context.h"

class AbstractIcon;
class AbstractLayer;

class BaseNodeManager : public engine::Singleton<BaseNodeManager> {
public:
    /// Both throw when the name is taken.
    static void addLayer(std::string_view name, const std::shared_ptr<AbstractLayer>& layer);
    static void addIcon(std::string_view name, const std::shared_ptr<AbstractIcon>& icon);

    /// Null for an unknown name. An icon is found whether or not it shows.
    static std::shared_ptr<AbstractLayer> getLayer(std::string_view name);
    static std::shared_ptr<AbstractIcon> getIcon(std::string_view name);

    /// Tears down the icons, then the layers that keep them, and forgets all.
    void destory();

private:
    template <class T>
    using Registry = std::map<std::string, std::weak_ptr<T>, std::less<>>;

    Registry<AbstractLayer> _layers;
    Registry<AbstractIcon> _icons;
};
