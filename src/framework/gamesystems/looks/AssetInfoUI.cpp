/*
 * Keeps the icon that is set at the first Initialize, so that Reset can bring it back after
 * another has taken its place.
 */
#include "framework/gamesystems/looks/AssetInfoUI.h"

#include "engine/audio/AudioClip.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Fields.h"

namespace Ravelnor::GameSystems {

void AssetInfoUI::Describe(Fields& fields) {
    fields("icon", Icon)("icon2", Icon2)("audioUse", AudioUse);
    fields("audioDurationTimerEnded", AudioDurationTimerEnded)("audioCooldownTimerEnded", AudioCooldownTimerEnded);
}

void AssetInfoUI::ReadShorthand(std::string_view icon, ContentReader& reader) {
    Icon = &reader.Content.Get<Sprite>(icon);
}

void AssetInfoUI::Initialize() {
    if (!std::exchange(initialized, true))
        defaultIcon = Icon;
}

void AssetInfoUI::Reset() {
    // An icon that is null by now stays null, and before Initialize there is no stored icon to
    // return to.
    if (initialized && Icon)
        Icon = defaultIcon;
}

} // namespace Ravelnor::GameSystems
