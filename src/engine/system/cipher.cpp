#include "engine/system/cipher.h"

#define ZLIB_CONST
#include <openssl/evp.h>
#include <zlib.h>

#include <cctype>
#include <memory>
#include <stdexcept>

namespace korvanth::cipher {
namespace {

constexpr std::size_t keySize = 32;
constexpr std::size_t blockSize = 16;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* roomIn(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string runAes(std::string_view input, std::string_view key, std::string_view iv, bool encrypting) {
    if (key.size() != keySize || iv.size() != blockSize)
        throw std::runtime_error("AES-256 needs a key of 32 bytes and an initialisation vector of 16");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string output(input.size() + blockSize, '\0');
    int bodySize = 0;
    int tailSize = 0;
    if (!context || !EVP_CipherInit(context.get(), EVP_aes_256_cbc(), bytesOf(key), bytesOf(iv), encrypting) ||
        !EVP_CipherUpdate(context.get(), roomIn(output), &bodySize, bytesOf(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal(context.get(), roomIn(output) + bodySize, &tailSize))
        throw std::runtime_error(encrypting ? "cannot encipher the data"
                                            : "cannot decipher the data: it is damaged, or the key is another one");
    output.resize(bodySize + tailSize);
    return output;
}

} // namespace

std::string encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return runAes(plain, key, iv, true);
}

std::string decrypt(std::string_view enciphered, std::string_view key, std::string_view iv) {
    return runAes(enciphered, key, iv, false);
}

std::string toBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(roomIn(text), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string fromBase64(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](unsigned char c) { return std::isspace(c); });
    std::string bytes(compact.size(), '\0');
    const int size = EVP_DecodeBlock(roomIn(bytes), bytesOf(compact), static_cast<int>(compact.size()));
    // OpenSSL reads "=" as a zero wherever it stands, so the padding is checked and cut off here.
    const std::size_t padding = compact.ends_with("==") ? 2 : compact.ends_with('=') ? 1 : 0;
    if (size < 0 || compact.size() != size / 3 * 4u || compact.find('=') < compact.size() - padding)
        throw std::runtime_error("the text is not Base64");
    bytes.resize(size - padding);
    return bytes;
}

std::string gzip(std::string_view bytes) {
    constexpr int gzipWrapper = 16;
    constexpr int memoryLevel = 8;
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, MAX_WBITS + gzipWrapper, memoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("cannot compress the data");
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> closer(&stream, deflateEnd);
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = bytesOf(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = roomIn(packed);
    stream.avail_out = static_cast<uInt>(packed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw std::runtime_error("cannot compress the data");
    packed.resize(stream.total_out);
    return packed;
}

} // namespace korvanth::cipher
