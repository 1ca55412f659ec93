#pragma once

#include <string>

namespace dustup {

/// What the game asks of the machine that it runs on. A headless game has none.
class Device {
public:
    virtual void OpenUrl(const std::string& url) = 0;
    /// Whether the game was installed from a store, whose page for it `OpenUrl` can show.
    virtual bool HasStore() const = 0;
    /// `strength` runs from 0 to 1. Does nothing where there is no motor.
    virtual void Rumble(float strength, float seconds) = 0;

protected:
    ~Device() = default;
};

}  // namespace dustup
