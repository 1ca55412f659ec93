#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace dustup {

enum class LogLevel {
    Info,     ///< Shown only when verbose.
    Warning,  ///< Something outside the game is wrong, and the game goes on.
    Error,    ///< A fault of ours. It fails the tests and the playtest.
};

/// Writes one line to standard error, unless a listener takes it.
void Log(LogLevel level, std::string_view message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

void SetLogVerbose(bool verbose);

/// How many errors this process has logged.
int LoggedErrorCount();

/// Takes every line in place of standard error for as long as it lives. The newest listener hears alone.
class LogListener {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Handler handler);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Handler previous;
};

}  // namespace dustup
