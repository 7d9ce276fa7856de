#pragma once

#include "framework/utilities/AudioPlayback.h"
#include "framework/utilities/MonoSingleton.h"

namespace Ravelnor::Utilities {

/// The plain form of an audio manager: both volumes start at 1, an effect plays at the volume it asks for, and music
/// does not fade. T is the manager itself.
template <class T>
class AudioManagerBase : public MonoSingleton<T>, public AudioPlayback {
public:
    AudioManagerBase() : AudioPlayback(static_cast<RoutineOwner&>(*this)) {}

    void Describe(Fields& fields) override {
        MonoSingleton<T>::Describe(fields);
        describeSources(fields);
    }
    void Init() override { readVolumes(1, 1); }
};

} // namespace Ravelnor::Utilities
