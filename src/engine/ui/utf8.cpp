/*
 * Decodes UTF-8 one character at a time and builds text cleaning on that. TakeCharacter consumes
 * at least one byte even when it fails, which is what lets the loop in CleanLine end. CleanLine
 * then copies the original bytes of what it accepts, and RemoveLastCharacter steps back over
 * continuation bytes without decoding.
 */
#include "engine/ui/utf8.h"

#include <bit>

namespace dustup {
namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

bool IsControl(char32_t character) { return character < 0x20 || (character >= 0x7F && character < 0xA0); }

/// False for an overlong form, half a surrogate pair, or a value beyond Unicode.
bool IsWellFormed(char32_t character, int byteCount) {
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return character >= kSmallest[byteCount] && character <= 0x10FFFF &&
           (character < 0xD800 || character > 0xDFFF);
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);

    const int byteCount = std::countl_one(lead);
    if (byteCount == 0) return lead;
    if (byteCount == 1 || byteCount > 4) return kInvalidCharacter;

    // The leading one bits give the length: 0xE2 is 11100010, so three bytes, and the mask 0x7F >>
    // 3 = 0x0F leaves the payload 2.
    char32_t character = lead & (0x7Fu >> byteCount);
    for (int i = 1; i < byteCount; ++i) {
        // The unexpected byte stays in `text`, so a good character after a cut-off sequence is
        // still read by the next call.
        if (text.empty() || !IsContinuation(text.front())) return kInvalidCharacter;
        character = character << 6 | (static_cast<unsigned char>(text.front()) & 0x3Fu);
        text.remove_prefix(1);
    }
    return IsWellFormed(character, byteCount) ? character : kInvalidCharacter;
}

std::string CleanLine(std::string_view text, std::size_t maxCharacters) {
    std::string line;
    for (std::size_t count = 0; count < maxCharacters && !text.empty();) {
        const std::string_view before = text;
        const char32_t character = TakeCharacter(text);
        // Skipped characters do not count towards the limit. A real U+FFFD in the input equals the
        // marker and is dropped as well.
        if (character == kInvalidCharacter || IsControl(character)) continue;
        line += before.substr(0, before.size() - text.size());
        ++count;
    }
    return line;
}

void RemoveLastCharacter(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace dustup
