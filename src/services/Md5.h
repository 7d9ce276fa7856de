#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Ravelnor::Services {

using Md5Digest = std::array<std::uint8_t, 16>;

/// The digest of RFC 1321. It tells damage and makes short names; it does not keep secrets.
Md5Digest Md5(std::string_view bytes);

} // namespace Ravelnor::Services
