/*
 * Ties a stat type's names, pictures and sounds to content fields, and warns when one is created
 * without a code.
 */
#include "framework/gamesystems/stats/StatType.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Fields.h"

namespace Ravelnor::GameSystems {

void StatType::Describe(Fields& fields) {
    fields("statName", StatName)("acronym", Acronym)("statCode", StatCode)("symbol", Symbol);
    fields("icon", Icon)("iconBig", IconBig)("sprite", Sprite);
    fields("soundUsed", SoundUsed)("soundIncreased", SoundIncreased)("soundDecreased", SoundDecreased);
}

void StatType::OnCreated() {
    // Equality goes by code, so all types left at Null would count as the same quantity.
    if (StatCode == StatCode::Null)
        Log::LogWarning("StatType(" + StatName + ") Warning: StatCode is null");
}

} // namespace Ravelnor::GameSystems
