#pragma once

namespace dustup {

/// What a fighter's face shows. Each is a frame of its skin's paint.
enum class Mood { Calm, Blinking, Angry, Shocked, Dazed, Groggy };

inline constexpr int kMoodCount = 6;

}  // namespace dustup
