#include "game/world/ConstantsManager.h"

#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include <algorithm>

namespace Ravelnor::CurrentGame {

void ConstantsManager::EquipItem(Leveler& leveler, bool raiseEvents) {
    const UnlockableList bonuses = GetItemEquipUnlockable(leveler);
    if (bonuses.empty())
        return;

    bool isEquipped = false;
    for (const Ref<Unlockable>& bonus : bonuses) {
        isEquipped = !bonus->Unlocked;
        if (isEquipped)
            bonus->Unlock(raiseEvents);
        else
            bonus->Lock(raiseEvents);
    }

    const Attribute tag(AttributeName::ObjectType, AttributeValue::ObjectType_Equipped);
    AttributeList& tags = leveler.Attributes;
    if (isEquipped)
        tags.push_back(tag);
    else if (HasAttribute(tags, tag.Name, tag.Value))
        tags.erase(
            std::find_if(tags.begin(), tags.end(), [&](const Attribute& each) { return each.Value == tag.Value; }));
}

bool ConstantsManager::IsItemEquipped(Leveler& leveler) {
    const UnlockableList bonuses = GetItemEquipUnlockable(leveler);
    return !bonuses.empty() && bonuses.front()->Unlocked;
}

} // namespace Ravelnor::CurrentGame
