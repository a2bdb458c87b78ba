// AES, Base64, HMAC and gzip. Bytes travel in strings; input that is not what it should be throws std::runtime_error.
#pragma once

#include <string>
#include <string_view>

namespace korvanth::cipher {

/// AES-256 in CBC mode with PKCS #7 padding. `key` has 32 bytes and `iv` 16.
std::string encrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string decrypt(std::string_view enciphered, std::string_view key, std::string_view iv);

/// The standard alphabet with "=" padding, on one line.
std::string toBase64(std::string_view bytes);
/// White space is skipped.
std::string fromBase64(std::string_view text);

/// HMAC with SHA-256: 32 bytes.
std::string hmacSha256(std::string_view key, std::string_view message);

/// One gzip member.
std::string gzip(std::string_view bytes);

} // namespace korvanth::cipher
