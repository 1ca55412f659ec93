#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "engine/base/subsystem.h"

namespace dustup {

enum class ProgressionStatus { Start, Complete, Fail };

/// Receives what the designers want to know about how the game is played.
class Analytics : public Subsystem<Analytics> {
public:
    virtual ~Analytics() = default;

    virtual void Initialize() = 0;
    virtual void SendProgression(ProgressionStatus status, std::string_view first, std::string_view second,
                                 int score) = 0;
    virtual void SendDesign(std::string_view eventName) = 0;
};

/// Writes each event to the log; nothing leaves the machine.
class LocalAnalytics final : public Analytics {
public:
    /// Raised with the logged line: "start HOSPITAL / Won Rounds: 3", or "design Entered Room".
    Event<std::string_view> Logged;

    void Initialize() override;
    void SendProgression(ProgressionStatus status, std::string_view first, std::string_view second,
                         int score) override;
    void SendDesign(std::string_view eventName) override;

private:
    void Write(std::string_view line);
};

}  // namespace dustup
