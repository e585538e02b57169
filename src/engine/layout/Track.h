// The key frames of one property of one node.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Node;

enum class Ease { LINEAR, IN, OUT, IN_OUT, BACK, BOUNCE, STEP };

/// The share of the way that is covered after a share of the time; `BACK` overshoots 1.
float applyEase(Ease ease, float time);

float blend(float from, float to, float share);
Color blend(Color from, Color to, float share);

class Track {
public:
    virtual ~Track() = default;
    virtual void show(Node& target, double frame) const = 0;
};

/// Holds its first value before its first key and its last one after its last. Values that cannot
/// be blended jump.
template <class T>
class KeyTrack : public Track {
public:
    struct Key {
        int frame;
        /// Of the way to this key.
        Ease ease;
        T value;
    };

    using Setter = std::function<void(Node&, const T&)>;

    /// There must be a key.
    KeyTrack(std::vector<Key> keys, Setter set) : _keys(std::move(keys)), _set(std::move(set)) {
        std::ranges::stable_sort(_keys, {}, &Key::frame);
    }

    void show(Node& target, double frame) const override {
        const auto next = std::ranges::upper_bound(_keys, frame, std::less<>{}, &Key::frame);
        if (next == _keys.begin()) return _set(target, next->value);
        const Key& last = *std::prev(next);
        if constexpr (std::same_as<T, float> || std::same_as<T, Color>) {
            if (next != _keys.end()) {
                const double time = (frame - last.frame) / (next->frame - last.frame);
                const float share = applyEase(next->ease, static_cast<float>(time));
                return _set(target, blend(last.value, next->value, share));
            }
        }
        _set(target, last.value);
    }

private:
    std::vector<Key> _keys;
    Setter _set;
};

}  // namespace engine
