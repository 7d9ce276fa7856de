#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>

namespace Ravelnor::Engine {

/// Opens the machine's or the browser's sound output through OpenAL. Null when there is none.
/// The clips that it plays must outlive it.
std::unique_ptr<AudioDevice> OpenAudioDevice();

} // namespace Ravelnor::Engine
