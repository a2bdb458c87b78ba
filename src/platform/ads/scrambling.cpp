#include "platform/ads/scrambling.h"

#include "engine/system/cipher.h"
#include "platform/sdk_settings.h"

#include <filesystem>

namespace korvanth::Util {

// A path is the standard library's one converter between UTF-8 and UTF-16 that is not deprecated.
std::string decode(std::string_view cipherText) {
    const std::string bytes = cipher::fromBase64(cipherText);
    std::u16string characters = std::filesystem::path(std::u8string(bytes.begin(), bytes.end())).u16string();
    for (char16_t& character : characters)
        character ^= build::adScramble;
    const std::u8string plain = std::filesystem::path(characters).u8string();
    return {plain.begin(), plain.end()};
}

} // namespace korvanth::Util
