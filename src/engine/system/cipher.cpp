/*
 * Enciphers, encodes, signs and compresses through OpenSSL and zlib, which are opened at run time:
 * their headers supply types and constants, and the calls go through function pointers kept in two
 * tables. Each function makes its output string as large as the result can become, lets the
 * library write into it and then cuts it to the size reported. Both directions of AES share one
 * routine. A library call that reports failure where it is checked ends in std::runtime_error, and
 * the contexts are freed on that way out too.
 */
#include "engine/system/cipher.h"

#include "engine/system/shared_library.h"

#define ZLIB_CONST
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <zlib.h>

#include <cctype>
#include <memory>
#include <stdexcept>

namespace korvanth::cipher {
namespace {

// `library` stays the first member: members are initialised in the order they are declared, and
// each pointer is looked up through it. `decltype` takes the signature from the header without
// calling the function, so a pointer cannot drift from its declaration.
struct Crypto {
    SharedLibrary library{"libcrypto.so.3"};
    decltype(&EVP_CIPHER_CTX_new) newContext = library.function<decltype(::EVP_CIPHER_CTX_new)>("EVP_CIPHER_CTX_new");
    decltype(&EVP_CIPHER_CTX_free) freeContext =
        library.function<decltype(::EVP_CIPHER_CTX_free)>("EVP_CIPHER_CTX_free");
    decltype(&EVP_aes_256_cbc) aes = library.function<decltype(::EVP_aes_256_cbc)>("EVP_aes_256_cbc");
    decltype(&EVP_CipherInit) begin = library.function<decltype(::EVP_CipherInit)>("EVP_CipherInit");
    decltype(&EVP_CipherUpdate) update = library.function<decltype(::EVP_CipherUpdate)>("EVP_CipherUpdate");
    decltype(&EVP_CipherFinal) end = library.function<decltype(::EVP_CipherFinal)>("EVP_CipherFinal");
    decltype(&EVP_EncodeBlock) encode = library.function<decltype(::EVP_EncodeBlock)>("EVP_EncodeBlock");
    decltype(&EVP_DecodeBlock) decode = library.function<decltype(::EVP_DecodeBlock)>("EVP_DecodeBlock");
    decltype(&EVP_sha256) sha256 = library.function<decltype(::EVP_sha256)>("EVP_sha256");
    decltype(&HMAC) hmac = library.function<decltype(::HMAC)>("HMAC");
};

// `deflateInit2` is a macro and has no symbol to look up; `deflateInit2_` is the function behind
// it.
struct Zlib {
    SharedLibrary library{"libz.so.1"};
    decltype(&deflateInit2_) begin = library.function<decltype(::deflateInit2_)>("deflateInit2_");
    decltype(&deflateBound) bound = library.function<decltype(::deflateBound)>("deflateBound");
    decltype(&deflate) run = library.function<decltype(::deflate)>("deflate");
    decltype(&deflateEnd) end = library.function<decltype(::deflateEnd)>("deflateEnd");
};

/// Each is loaded when it is first wanted, from any thread.
const Crypto& crypto() {
    static const Crypto loaded;
    return loaded;
}
const Zlib& zlib() {
    static const Zlib loaded;
    return loaded;
}

constexpr std::size_t keySize = 32;
// In CBC mode the initialisation vector is as long as one block.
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
    const Crypto& library = crypto();
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(library.newContext(),
                                                                                  library.freeContext);
    // Padding adds 1 to 16 bytes, so one more block is room enough. 20 bytes encipher to 32: 16
    // from the update and 16 from the end. Deciphering those gives 16 and then 4, since the last
    // block is held back until its padding can be checked.
    std::string output(input.size() + blockSize, '\0');
    int bodySize = 0;
    int tailSize = 0;
    // The order matters: a null context must not reach the library, and the end writes its bytes
    // right behind those of the update.
    if (!context || !library.begin(context.get(), library.aes(), bytesOf(key), bytesOf(iv), encrypting) ||
        !library.update(context.get(), roomIn(output), &bodySize, bytesOf(input), static_cast<int>(input.size())) ||
        !library.end(context.get(), roomIn(output) + bodySize, &tailSize))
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
    // Every 3 bytes begun take 4 characters, and OpenSSL writes a closing zero after them: 5 bytes
    // need 8 + 1. The returned size, 8, leaves the zero out.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(crypto().encode(roomIn(text), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string fromBase64(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](unsigned char c) { return std::isspace(c); });
    std::string bytes(compact.size(), '\0');
    // Counts 3 bytes for every 4 characters, padding included: "aGk=" gives 3, and cutting off 1
    // leaves "hi". The size check below refuses text of which OpenSSL has skipped a part at either
    // end, and the search for "=" refuses one that stands before the padding.
    const int size = crypto().decode(roomIn(bytes), bytesOf(compact), static_cast<int>(compact.size()));
    // OpenSSL reads "=" as a zero wherever it stands, so the padding is checked and cut off here.
    const std::size_t padding = compact.ends_with("==") ? 2 : compact.ends_with('=') ? 1 : 0;
    if (size < 0 || compact.size() != size / 3 * 4u || compact.find('=') < compact.size() - padding)
        throw std::runtime_error("the text is not Base64");
    bytes.resize(size - padding);
    return bytes;
}

std::string hmacSha256(std::string_view key, std::string_view message) {
    // Room for the longest digest OpenSSL has; SHA-256 fills 32 bytes of it.
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int size = 0;
    crypto().hmac(crypto().sha256(), key.data(), static_cast<int>(key.size()), bytesOf(message), message.size(),
                  roomIn(digest), &size);
    digest.resize(size);
    return digest;
}

std::string gzip(std::string_view bytes) {
    constexpr int gzipWrapper = 16;
    constexpr int memoryLevel = 8;
    const Zlib& library = zlib();
    // The zeroed fields make zlib use its own allocator. The version and structure size passed
    // below let the loaded library refuse a program built against an incompatible header.
    z_stream stream{};
    // By hand what the header's macro of the same name does: it would call the linked library.
    if (library.begin(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, MAX_WBITS + gzipWrapper, memoryLevel,
                      Z_DEFAULT_STRATEGY, ZLIB_VERSION, static_cast<int>(sizeof(z_stream))) != Z_OK)
        throw std::runtime_error("cannot compress the data");
    // Made only after the start has succeeded, so that `deflateEnd` meets an initialised stream.
    // It ends the stream but does not free it, as that is a local variable.
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> closer(&stream, library.end);
    // The bound depends on the settings and the wrapper, so it is asked for after the start. With
    // that much room a single call with Z_FINISH can complete the member; any result but
    // Z_STREAM_END means that it is not whole.
    std::string packed(library.bound(&stream, bytes.size()), '\0');
    stream.next_in = bytesOf(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = roomIn(packed);
    stream.avail_out = static_cast<uInt>(packed.size());
    if (library.run(&stream, Z_FINISH) != Z_STREAM_END)
        throw std::runtime_error("cannot compress the data");
    packed.resize(stream.total_out);
    return packed;
}

} // namespace korvanth::cipher
