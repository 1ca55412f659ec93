#pragma once

#include <cstdint>
#include <memory>

#include "engine/platform/platform_options.h"

namespace dustup {

struct EngineSettings {
    uint64_t seed = 1;
    PlatformOptions platform;
};

/// Owns the engine's parts and runs them a frame at a time. One exists at a time.
class Engine {
public:
    explicit Engine(const EngineSettings& settings = {});
    ~Engine();

    /// Moves the game on by `realSeconds`. It never blocks, and needs no graphics context.
    void Frame(float realSeconds);

private:
    struct Parts;

    std::unique_ptr<Parts> parts;
};

}  // namespace dustup
