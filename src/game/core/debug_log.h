#pragma once

#include <string_view>

namespace dustup::QuarnUtility {

/// Traces that are switched off in every build. What should be seen goes to `LogInfo`.
struct DebugLog {
    static void ShowLog(const auto& /*identifier*/, const auto& /*obj*/) {}
    static void ShowColorLog(const auto& /*identifier*/, const auto& /*obj*/, std::string_view /*color*/) {}
};

}  // namespace dustup::QuarnUtility
