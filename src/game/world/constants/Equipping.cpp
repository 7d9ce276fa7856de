#include "game/world/ConstantsManager.h"

#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include <algorithm>

namespace Ravelnor::CurrentGame {

void ConstantsManager::EquipItem(Leveler& leveler, bool raiseEvents) {
    const UnlockableList bonuses = GetItemEquipUnlockable(leveler);
    if (bonuses.empty())
        return;

    // Whether it is worn is read from the first bonus; the others and the tag are brought in step with it, so that the
    // screens, which count the tag, and the bonuses never disagree.
    const bool isEquipped = !bonuses.front()->Unlocked;
    for (const Ref<Unlockable>& bonus : bonuses) {
        if (bonus->Unlocked == isEquipped)
            continue;
        if (isEquipped)
            bonus->Unlock(raiseEvents);
        else
            bonus->Lock(raiseEvents);
    }

    const Attribute tag(AttributeName::ObjectType, AttributeValue::ObjectType_Equipped);
    AttributeList& tags = leveler.Attributes;
    std::erase_if(tags, [&](const Attribute& each) { return each.Value == tag.Value; });
    if (isEquipped)
        tags.push_back(tag);
}

bool ConstantsManager::IsItemEquipped(Leveler& leveler) {
    const UnlockableList bonuses = GetItemEquipUnlockable(leveler);
    return !bonuses.empty() && bonuses.front()->Unlocked;
}

} // namespace Ravelnor::CurrentGame
