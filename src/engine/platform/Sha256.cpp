/*
 * Computes SHA-256 through OpenSSL's EVP interface. A Digest is started by its constructor, fed by
 * Add in pieces of any size, and closed by a single Finish. A failing OpenSSL call throws, whereas
 * an unreadable file gives nothing.
 */
#include "engine/platform/Sha256.h"

#include <array>
#include <fstream>
#include <memory>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

namespace {

class Digest {
public:
    Digest() { Check(context && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr)); }

    void Add(std::string_view bytes) { Check(EVP_DigestUpdate(context.get(), bytes.data(), bytes.size())); }

    std::string Finish() {
        std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
        Check(EVP_DigestFinal_ex(context.get(), digest.data(), nullptr));
        // Two digits for each byte, zeros included: 10 becomes "0a", and 32 bytes make 64 digits.
        return fmt::format("{:02x}", fmt::join(digest, ""));
    }

private:
    static void Check(bool succeeded) {
        if (!succeeded) throw std::runtime_error("SHA-256 is not available");
    }

    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

std::string Sha256::Hex(std::string_view bytes) {
    Digest digest;
    digest.Add(bytes);
    return digest.Finish();
}

std::optional<std::string> Sha256::HexOfFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    Digest digest;
    std::array<char, 65536> block{};
    while (file) {
        file.read(block.data(), block.size());
        digest.Add({block.data(), std::size_t(file.gcount())});
    }
    // Without eofbit the file did not open or broke off, and a digest of part of it would mislead.
    return file.eof() ? std::optional(digest.Finish()) : std::nullopt;
}
