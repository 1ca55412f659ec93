#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dustup {

/// Stands for bytes that are no valid UTF-8.
inline constexpr char32_t kInvalidCharacter = 0xFFFD;

/// Removes the first character from `text`, which must not be empty, and returns it.
char32_t TakeCharacter(std::string_view& text);

/// The first `maxCharacters` of `text` as one line of valid UTF-8: broken bytes and control codes are left
/// out.
std::string CleanLine(std::string_view text, std::size_t maxCharacters);

/// `text` must be valid UTF-8.
void RemoveLastCharacter(std::string& text);

}  // namespace dustup
