/*
 * Converts between bytes and Base64 text. Both directions push bits into the low end of an integer
 * and take finished groups off above `bitCount`; older bits that overflow the top have already
 * been used.
 */
#include "engine/base/base64.h"

namespace dustup {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kDigitBits = 6;
constexpr uint32_t kDigitMask = (1 << kDigitBits) - 1;
constexpr size_t kGroupLength = 4;
constexpr int kMostPadding = 2;

}  // namespace

std::string EncodeBase64(std::span<const uint8_t> bytes) {
    std::string text;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        bitCount += 8;
        while (bitCount >= kDigitBits) {
            bitCount -= kDigitBits;
            text += kAlphabet[bits >> bitCount & kDigitMask];
        }
    }
    // Fills the last digit with zero bits. The single byte 0x4D gives "T", then its two spare bits
    // 01 become 010000, "Q", and padding makes "TQ==".
    if (bitCount > 0) text += kAlphabet[bits << (kDigitBits - bitCount) & kDigitMask];
    while (text.size() % kGroupLength != 0) text += '=';
    return text;
}

std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text) {
    if (text.size() % kGroupLength != 0) return std::nullopt;
    // Strips at most two signs; any other "=" is not in the alphabet and fails below.
    for (int i = 0; i < kMostPadding && text.ends_with('='); ++i) text.remove_suffix(1);

    std::vector<uint8_t> bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        const size_t digit = kAlphabet.find(character);
        if (digit == std::string_view::npos) return std::nullopt;
        bits = bits << kDigitBits | static_cast<uint32_t>(digit);
        bitCount += kDigitBits;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<uint8_t>(bits >> bitCount));
        }
    }
    // Leftover bits are dropped: "TQ==" carries 12, of which 8 make the byte.
    return bytes;
}

}  // namespace dustup
