/*
 * Computes a salted MD5 checksum as unpadded, URL-safe Base64 text, and checks data by computing
 * it again and comparing.
 */
#include "framework/utilities/MD5Hash.h"

#include "services/Md5.h"
#include "services/ProductSettings.h"

namespace Ravelnor::Utilities::MD5Hash {

std::string GetSaltedHash(std::string_view data) {
    return GetMD5HashedString(Services::ProductSettings::Current().Salt + std::string(data));
}

std::string GetMD5HashedString(std::string_view data) {
    const Services::Md5Digest digest = Services::Md5(data);
    return ToUrlBase64String(digest);
}

bool IsValidData(std::string_view data, std::string_view hash) {
    return hash == GetSaltedHash(data);
}

std::string ToUrlBase64String(std::span<const std::uint8_t> input) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string text;
    for (std::size_t bit = 0; bit < input.size() * 8; bit += 6) {
        const std::size_t byte = bit / 8;
        // Six bits can straddle two bytes, so both are joined, with zero after the last. At bit 6
        // the shift is 4, and the remainder by 64 drops the higher bits. A 16-byte digest gives 22
        // characters.
        const int twoBytes = input[byte] << 8 | (byte + 1 < input.size() ? input[byte + 1] : 0);
        text += alphabet[static_cast<std::size_t>(twoBytes >> (10 - bit % 8)) % alphabet.size()];
    }
    return text;
}

} // namespace Ravelnor::Utilities::MD5Hash
