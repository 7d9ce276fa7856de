#pragma once

#include "framework/gamesystems/stats/AttributeValue.h"
#include "framework/utilities/RandomNumberManager.h"
#include "game/Rules.h"

#include <optional>

namespace Ravelnor::CurrentGame {

class TemplateClass;
class TemplateGear;
class TemplateRace;
class TemplateRaceClass;

/// Looks into one of the constants manager's lists of templates, by name and variant, in the list's order.
template <class Template>
struct TemplateRegistry {
    const std::vector<Ref<Template>>& Templates;
    AttributeValue Template::*Name;
    AttributeValue Template::*Variant;

    /// Without a variant, any will do. Null for none.
    Template* Find(AttributeValue name, std::optional<AttributeValue> variant = {}) const {
        for (const Ref<Template>& each : Templates)
            if (fits(*each, name, variant))
                return each.Get();
        return nullptr;
    }

    std::vector<Template*> FindAll(AttributeValue name, AttributeValue variant) const {
        std::vector<Template*> found;
        for (const Ref<Template>& each : Templates)
            if (fits(*each, name, variant))
                found.push_back(each.Get());
        return found;
    }

private:
    bool fits(const Template& each, AttributeValue name, std::optional<AttributeValue> variant) const {
        return each.*Name == name && (!variant || each.*Variant == *variant);
    }
};

TemplateRegistry<TemplateRace> RaceRegistry();
TemplateRegistry<TemplateClass> ClassRegistry();
TemplateRegistry<TemplateGear> GearRegistry();

/// Null for none.
TemplateRaceClass* FindRaceClass(AttributeValue race, AttributeValue raceSubType, AttributeValue className);

/// One entry of a list that is not empty. It makes a draw even when there is only one.
template <class T>
const T& DrawFrom(const std::vector<T>& list) {
    return At(list, RandomNumberManager::Range(0, Count(list)));
}

} // namespace Ravelnor::CurrentGame
