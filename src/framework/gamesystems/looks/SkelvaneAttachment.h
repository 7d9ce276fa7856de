#pragma once

#include <string>
#include <string_view>

namespace Ravelnor::Engine {
class ContentReader;
class Fields;
class Sprite;
} // namespace Ravelnor::Engine

namespace Ravelnor::GameSystems {

/// One piece of a unit's dressing: the picture to show in a slot of its skeleton, such as a face or a helmet.
struct SkelvaneAttachment {
    std::string Slot;
    std::string KeyName; ///< the attachment of the skin that it stands in for; in content, the slot's name if not given
    const Engine::Sprite* Sprite = nullptr;

    const std::string& Key() const { return KeyName.empty() ? Slot : KeyName; }

    void Describe(Engine::Fields& fields);

    /// "helmet=units/plate/helmet", or "weapon/bow=units/bows/yew" with a key.
    void ReadShorthand(std::string_view text, Engine::ContentReader& reader);
};

} // namespace Ravelnor::GameSystems
