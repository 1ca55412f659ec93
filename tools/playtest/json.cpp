/*
 * Encodes text and numbers as JSON for the object builder.
 */
#include "playtest/json.h"

#include <stdexcept>

#include <fmt/core.h>

namespace dustup {

std::string JsonObject::Encode(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += {'\\', c};
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (static_cast<unsigned char>(c) < ' ') {
            quoted += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string JsonObject::Encode(double number) {
    constexpr double kThousandths = 1000;
    if (!std::isfinite(number)) throw std::runtime_error("A value is not finite");
    // Keeps three decimals, so 1.23456 is written as 1.235.
    return fmt::format("{}",
                       std::round(number * kThousandths) / kThousandths + 0.0);  // Adding 0 turns -0 to 0.
}

}  // namespace dustup
