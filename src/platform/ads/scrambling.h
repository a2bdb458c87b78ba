// App ids and keys are stored scrambled. That keeps them out of a plain search of the program; it is no cipher.
#pragma once

#include <string>
#include <string_view>

namespace korvanth::Util {

/// From Base64 to UTF-8 text, whose 16-bit characters are then combined with the build's scrambling constant.
/// Throws for a text that is not made so.
std::string decode(std::string_view cipherText);

} // namespace korvanth::Util
