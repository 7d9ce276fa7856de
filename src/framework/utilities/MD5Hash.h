#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// The checksum of the save document: an MD5 digest as 22 characters of base64url. The salt is a product setting.
namespace Ravelnor::Utilities::MD5Hash {

std::string GetSaltedHash(std::string_view data);
std::string GetMD5HashedString(std::string_view data);
bool IsValidData(std::string_view data, std::string_view hash);

/// RFC 4648, section 5, without padding.
std::string ToUrlBase64String(std::span<const std::uint8_t> input);

} // namespace Ravelnor::Utilities::MD5Hash
