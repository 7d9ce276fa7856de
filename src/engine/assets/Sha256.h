#pragma once

#include <string>
#include <string_view>

namespace Ravelnor::Engine {

/// The SHA-256 digest of some bytes, as 64 lower-case hex digits. The pack names each later part by it, so that a part
/// that is damaged, cut short or of another pack is never taken.
std::string Sha256Hex(std::string_view bytes);

} // namespace Ravelnor::Engine
