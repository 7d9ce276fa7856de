#pragma once

#include "engine/Engine.h"
#include "engine/core/Host.h"

#include <cstdint>
#include <string>

namespace Ravelnor::Hosts {

/// The kind of device that the game believes it runs on.
enum class Edition { Android, Ios, Browser };

/// What is decided before the game starts, on the command line or by the host.
struct LaunchOptions {
    Edition RunsAs = Edition::Android;
    Screen Display;
    std::uint64_t Seed = 1;
    std::string DataFolder;  ///< where the stored settings are kept; empty in a browser
    std::string CloudFolder; ///< what stands in for the cloud; empty for "cloud" in the data folder
};

} // namespace Ravelnor::Hosts
