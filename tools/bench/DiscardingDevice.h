// Lets a benchmark measure drawing without rasterising.
#pragma once

#include <benchmark/benchmark.h>

#include "engine/gfx/GraphicsDevice.h"

namespace engine {

class DiscardingDevice : public GraphicsDevice {
    void draw(const Batch& batch) override { benchmark::DoNotOptimize(batch.vertices.data()); }
};

}  // namespace engine
