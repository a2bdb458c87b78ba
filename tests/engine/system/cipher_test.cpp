/*
 * Checks encryption, Base64, gzip and HMAC against what the openssl and gzip programs make of the
 * same bytes, and that damaged input throws. filtered() hands the bytes over in files, so zero
 * bytes survive the trip through the shell.
 */
#include "engine/system/cipher.h"
#include "engine/system/files.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace korvanth {
namespace {

// AES-256 takes a key of 32 bytes, and CBC an initial block of 16.
const std::string key(32, 'D');
const std::string iv(16, 'f');

/// What another program makes of `input`.
std::string filtered(const std::string& command, const std::string& input) {
    const files::TemporaryFolder folder;
    files::write(folder.path() + "/in", input);
    EXPECT_EQ(std::system(fmt::format("{0} <'{1}/in' >'{1}/out'", command, folder.path()).c_str()), 0) << command;
    return files::read(folder.path() + "/out");
}

TEST(Cipher, AgreesWithTheCommandLineTools) {
    // "D" is 0x44 and "f" 0x66.
    const auto openssl =
        fmt::format("openssl enc -aes-256-cbc -a -K {} -iv {}", std::string(64, '4'), std::string(32, '6'));
    // The empty text, one exact block, which padding lengthens to two, and a text with zero bytes
    // and UTF-8.
    for (const std::string& plain : {std::string(), std::string(16, 'x'), std::string(40, '\0') + R"({"名": "值"})"}) {
        EXPECT_EQ(filtered(openssl + " -d -A", cipher::toBase64(cipher::encrypt(plain, key, iv))), plain);
        // Without -A openssl breaks its Base64 into lines, so fromBase64() has to accept line
        // breaks.
        EXPECT_EQ(cipher::decrypt(cipher::fromBase64(filtered(openssl, plain)), key, iv), plain);
        EXPECT_EQ(filtered("gzip -d", cipher::gzip(plain)), plain);
        const std::string digest = filtered("openssl dgst -sha256 -binary -hmac " + key, plain);
        EXPECT_EQ(cipher::hmacSha256(key, plain), digest);
    }
}

TEST(Cipher, RefusesDamagedInput) {
    for (const char* text : {"QQ", "QUJD!A==", "Q===", "====", "QQ==QUJD", "QUJD----"})
        EXPECT_THROW(cipher::fromBase64(text), std::runtime_error) << text;

    // 17 characters make 32 enciphered bytes; without the first, 31 are left, which is no multiple
    // of the block of 16.
    const std::string enciphered = cipher::encrypt("seventeen letters", key, iv);
    EXPECT_THROW(cipher::decrypt(enciphered.substr(1), key, iv), std::runtime_error);
    EXPECT_THROW(cipher::decrypt("", key, iv), std::runtime_error);
    EXPECT_THROW(cipher::decrypt(enciphered, std::string(32, 'E'), iv), std::runtime_error);
    EXPECT_THROW(cipher::encrypt("text", "short key", iv), std::runtime_error);
}

} // namespace
} // namespace korvanth
