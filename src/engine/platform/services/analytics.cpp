/*
 * Makes one line of text from each event, which `Write` sends to the log and then to the listeners
 * of `Logged`.
 */
#include "engine/platform/services/analytics.h"

#include <fmt/format.h>

#include "engine/base/log.h"

namespace dustup {
namespace {

std::string_view NameOf(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "start";
        case ProgressionStatus::Complete: return "complete";
        case ProgressionStatus::Fail: return "fail";
    }
    // Reached only by a value outside the enum. With no default case above, a compiler can warn of
    // a new status that has no name.
    return {};
}

}  // namespace

void LocalAnalytics::Initialize() { LogInfo("Analytics: events go to this log"); }

void LocalAnalytics::SendProgression(ProgressionStatus status, std::string_view first,
                                     std::string_view second, int score) {
    Write(fmt::format("{} {} / {}: {}", NameOf(status), first, second, score));
}

void LocalAnalytics::SendDesign(std::string_view eventName) { Write(fmt::format("design {}", eventName)); }

void LocalAnalytics::Write(std::string_view line) {
    LogInfo("Analytics: {}", line);
    // The line views a temporary string of the caller, so a listener that keeps it must copy it.
    Logged.Raise(line);
}

}  // namespace dustup
