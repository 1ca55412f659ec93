/*
 * Sends each message to the current listener, or to standard error when none is set. Listeners
 * form a stack through `previous`, so they must be destroyed in the reverse of the order in which
 * they were made.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <utility>

namespace dustup {
namespace {

LogListener::Handler listener;
bool showInfo = false;
int errorCount = 0;

std::string_view Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
    // Counted before routing, so an error that a listener takes still counts.
    if (level == LogLevel::Error) ++errorCount;

    if (listener) {
        listener(level, message);
    } else if (level != LogLevel::Info || showInfo) {
        std::fputs(fmt::format("{}{}\n", Prefix(level), message).c_str(), stderr);
    }
}

void SetLogVerbose(bool verbose) { showInfo = verbose; }

int LoggedErrorCount() { return errorCount; }

LogListener::LogListener(Handler handler) : previous(std::exchange(listener, std::move(handler))) {}

LogListener::~LogListener() { listener = std::move(previous); }

}  // namespace dustup
