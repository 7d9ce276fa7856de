/*
 * Binds the members of an area to the keys that name them in its data.
 */
#include "game/world/Area.h"

#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/battle/visuals/Background.h"

namespace Ravelnor::CurrentGame {

// The keys are plain text apart from the member names, so renaming a member leaves its key as it
// was. Of all the fields, only the background is marked as required.
void Area::Describe(Fields& fields) {
    fields("areaName", AreaName).Required("background", Background)("sortRank", SortRank);
    fields("levelRangeMin", LevelRangeMin)("levelRangeMax", LevelRangeMax);
    fields("mobCountMin", MobCountMin)("mobCountMax", MobCountMax);
    fields("damageTypeTheme", DamageTypeTheme)("themeDamageMultiple", ThemeDamageMultiple);
    fields("themeMultipleMinRank", ThemeMultipleMinRank)("themeFaction", ThemeFaction);
    fields("themeExtraAbilities", ThemeExtraAbilities)("equippedItems", EquippedItems);
    fields("areaLevelBosses", AreaLevelBosses)("enemyRaces", EnemyRaces)("enemyClasses", EnemyClasses);
    fields("requiredImmunities", RequiredImmunities);
}

} // namespace Ravelnor::CurrentGame
