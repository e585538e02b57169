// Takes a frame's batches and draws nothing, so that rasterising stays out of a measurement.
#pragma once

#include <benchmark/benchmark.h>

#include "engine/gfx/GraphicsDevice.h"

class DiscardingDevice : public engine::GraphicsDevice {
    void draw(const engine::Batch& batch) override {
        benchmark::DoNotOptimize(batch.vertices.data());
    }
};
