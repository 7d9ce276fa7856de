#pragma once

#include "engine/assets/Assets.h"

#include <stdexcept>

namespace Ravelnor {

/// Keeps a later part of the running game's pack from being in, as a slow connection would, while it lives.
class HeldPart {
public:
    explicit HeldPart(const Engine::PackPart& held) {
        for (const auto& part : Engine::Assets::Current().Parts())
            if (part.get() == &held)
                this->part = part.get();
        if (!part)
            throw std::invalid_argument("the running game's pack has no part " + held.Name);
        part->In = false;
    }
    ~HeldPart() { part->In = true; }
    HeldPart(const HeldPart&) = delete;
    HeldPart& operator=(const HeldPart&) = delete;

private:
    Engine::PackPart* part = nullptr;
};

} // namespace Ravelnor
