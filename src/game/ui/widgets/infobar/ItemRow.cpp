// How a list row draws an item: its name and one line of its bonuses, the plain damage and HP ones first and, after
// "E: ", those it gives while equipped. It has no price; in a loadout its button chooses it.

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Strings.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/stats/StatType.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "framework/utilities/DoubleExtensions.h"
#include "game/ui/widgets/StringHelpers.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"
#include "game/ui/widgets/WidgetParts.h"

namespace Ravelnor::CurrentGame {

using namespace WidgetParts;

namespace {

constexpr std::string_view EquipBonusPrefix = "ueb";

double multipleOn(const Leveler& item, const Unlockable& bonus) {
    const StatModifier& modifier = bonus.StatModifier;
    return item.GetUnlockableMultiple(bonus, nullptr, modifier.StatType.Code(), modifier.ModifyCostsOnly);
}

std::string percentOf(double multiple) {
    return DoubleExtensions::ToStringPercent(multiple, PercentageShowType::Increase);
}

/// "+25% DMG. " for each bonus to damage or HP alone that the item has unlocked.
std::string plainBonuses(const Leveler& item) {
    std::string text;
    for (const Ref<Unlockable>& bonus : item.GetUnlockedUnlockables(true)) {
        const StatModifier& modifier = bonus->StatModifier;
        const StatCode code = modifier.StatType.Code();
        if (bonus->Id.starts_with(EquipBonusPrefix) || !modifier.StatType || !modifier.Attributes.empty() ||
            (code != StatCode::Damage && code != StatCode::HP))
            continue;
        text += "+" + percentOf(multipleOn(item, *bonus)) + " " + StringHelpers::StatWord(*modifier.StatType) + ". ";
    }
    return text;
}

/// The pieces of one bonus while equipped: its bonus lines, or the plain change of its stat.
std::vector<std::string> equipPieces(const Leveler& item, const Unlockable& bonus) {
    const StatModifier& modifier = bonus.StatModifier;
    const double multiple = multipleOn(item, bonus);
    if (modifier.Attributes.empty())
        return {"+" + percentOf(multiple) + " " +
                (modifier.StatType ? StringHelpers::StatWord(*modifier.StatType) : "")};
    AttributeList copy = modifier.Attributes;
    copy.front().StatType = modifier.StatType;
    copy.front().ValueNumber = multiple;
    std::vector<std::string> pieces;
    if (HasName(copy, AttributeName::BonusAgainst))
        pieces.push_back(StringHelpers::GetBonusesAgainst(copy, true, false, false));
    if (HasName(copy, AttributeName::BonusFor))
        pieces.push_back(StringHelpers::GetBonusesFor(copy, true, false, false));
    if (HasName(copy, AttributeName::BonusResistance))
        pieces.push_back(StringHelpers::GetBonusesResistance(copy, false, false));
    return pieces;
}

std::string equipBonuses(const Leveler& item) {
    const UnlockableList bonuses = GetItemEquipUnlockable(item);
    if (bonuses.empty())
        return "";
    std::string text = "E: ";
    for (std::size_t i = 0; i < bonuses.size(); ++i)
        for (const std::string& piece : equipPieces(item, *bonuses[i]))
            text += (i == 0 ? "" : ", ") + piece;
    return text + ".";
}

} // namespace

void UIGenericInfoBarPartial::refreshItem() {
    SetShown(TxtName, true);
    SetShown(TxtDescription, true);
    for (const Ref<Image>& part : {DpsContainer, IconGuardian, IconMisc, LockedOverlay, ExpiresContainer, IconCurrency})
        SetShown(part, false);
    for (const Ref<Label>& part : {TxtDamageType, TxtClass, TxtBuyCount, TxtPrice})
        SetShown(part, false);
    if (SelectModeType == SelectModeType::Items) {
        SetShown(TxtMisc, true);
        if (TxtMisc)
            TxtMisc->SetText(selectionWord());
    }

    const GameSystems::Leveler& item = *Leveler;
    if (TxtName)
        TxtName->SetText(item.ReferenceName);
    if (TxtDescription)
        TxtDescription->SetText(plainBonuses(item) + equipBonuses(item));
}

} // namespace Ravelnor::CurrentGame
