#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/world.h"

namespace dustup {

using namespace std::chrono_literals;

/// A fresh engine with no window for each test. A logged error fails the test, unless the test takes it.
class EngineTest : public testing::Test {
protected:
    using Duration = std::chrono::duration<double>;
    static constexpr float kFrame = 1.f / 60;

    explicit EngineTest(const EngineSettings& settings = {});
    ~EngineTest() override;

    /// Throws the engine away and starts another, as a new run of the program would.
    void Restart(const EngineSettings& settings = {});

    /// Builds a scene asleep and runs the frame that wakes it.
    void Load(std::function<void(Scene&)> build, std::string name = "Test");

    void Step(int frames = 1);

    /// Runs frames for that much real time.
    void Advance(Duration time);

    /// Runs frames until `done` holds. False if it still does not after `limit` of real time.
    bool AdvanceUntil(const std::function<bool()>& done, Duration limit = 10s);

    /// Called after every frame that the test runs.
    std::function<void()> afterEachFrame;

    /// The errors logged so far, which no longer fail the test.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    /// Whether any line so far, of any level, contains `text`.
    bool Logged(std::string_view text) const;

private:
    std::vector<std::string> errors;
    std::vector<std::string> lines;
    LogListener listener;

protected:
    std::unique_ptr<Engine> engine;
};

/// `EXPECT_TRUE(Near(position, {1, 2, 3}))`
testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);

}  // namespace dustup
