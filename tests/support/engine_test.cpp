/*
 * Runs an engine frame by frame for a test and gathers what it logs. Every way of letting time
 * pass goes through `Step`, so the hook after each frame sees all those frames. Errors are kept
 * apart from the other lines and judged only once the engine is gone.
 */
#include "support/engine_test.h"

#include "engine/base/lists.h"

namespace dustup {

EngineTest::EngineTest(const EngineSettings& settings)
    : listener([this](LogLevel level, std::string_view line) {
          lines.emplace_back(line);
          if (level == LogLevel::Error) errors.emplace_back(line);
      }),
      engine(std::make_unique<Engine>(settings)) {}

EngineTest::~EngineTest() {
    // Goes first, so that errors logged during shutdown still fail the test.
    engine.reset();
    if (!errors.empty())
        ADD_FAILURE() << errors.size() << " errors were logged. The first: " << errors.front();
}

void EngineTest::Restart(const EngineSettings& settings) {
    // Without this the new engine would be built while the old one was still alive.
    engine.reset();
    engine = std::make_unique<Engine>(settings);
}

void EngineTest::Load(std::function<void(Scene&)> build, std::string name) {
    World::Get().LoadAtOnce({std::move(name), std::move(build)});
    Step();
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        engine->Frame(kFrame);
        if (afterEachFrame) afterEachFrame();
    }
}

// Rounded, because kFrame as a float is slightly over 1/60: 0.6 s comes to 35.999998 frames, which
// a plain cast would cut to 35.
void EngineTest::Advance(Duration time) { Step(static_cast<int>(std::lround(time.count() / kFrame))); }

bool EngineTest::AdvanceUntil(const std::function<bool()>& done, Duration limit) {
    for (double time = 0; time < limit.count(); time += kFrame) {
        // Asked before each frame, so a condition that already holds costs no frame.
        if (done()) return true;
        Step();
    }
    return done();
}

bool EngineTest::Logged(std::string_view text) const {
    return AnyOf(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x, actual.y, actual.z,
                          tolerance, expected.x, expected.y, expected.z);
}

}  // namespace dustup
