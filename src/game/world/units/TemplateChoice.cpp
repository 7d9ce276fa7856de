#include "game/world/units/TemplateChoice.h"
#include "engine/core/Format.h"
#include "framework/gamesystems/stats/Attribute.h"
#include "framework/utilities/RandomNumberManager.h"
#include "game/world/templates/TemplateClass.h"
#include "game/world/templates/TemplateGear.h"
#include "game/world/templates/TemplateRace.h"

#include <algorithm>

// A seed gives the same units only as long as every choice here makes the same draws, in the same order.

namespace Ravelnor::CurrentGame {

namespace {

using Values = std::vector<AttributeValue>;
constexpr AttributeValue Plain = AttributeValue::Null;

/// Draws until a value names a template, dropping those that do not. Null when none does.
template <class Template>
AttributeValue drawName(const TemplateRegistry<Template>& registry, Values values) {
    while (!values.empty()) {
        const auto drawn = values.begin() + RandomNumberManager::Range(0, Count(values));
        if (registry.Find(*drawn))
            return *drawn;
        values.erase(drawn);
    }
    return AttributeValue::Null;
}

/// Among the values that are variants of the name. It draws only when there is a choice.
template <class Template>
AttributeValue drawVariant(const TemplateRegistry<Template>& registry, AttributeValue name, Values values) {
    std::erase_if(values, [&](AttributeValue value) { return registry.Find(value) || !registry.Find(name, value); });
    if (values.size() < 2)
        return values.empty() ? Plain : values.front();
    return DrawFrom(values);
}

void logMissing(const std::string& message) {
    Log::LogException(message, std::runtime_error("NULL"));
}

/// Leaves the looks with the most stars within the limit or, when all have more, those with the fewest.
void keepBestWithin(std::vector<TemplateGear*>& looks, int stars) {
    std::optional<int> best;
    int fewest = looks.front()->Stars;
    for (const TemplateGear* look : looks) {
        fewest = std::min(fewest, look->Stars);
        if (look->Stars <= stars)
            best = std::max(best.value_or(look->Stars), look->Stars);
    }
    std::erase_if(looks, [&](const TemplateGear* look) { return look->Stars != best.value_or(fewest); });
}

} // namespace

TemplateRace* ChooseRace(const TemplateRegistry<TemplateRace>& races, Values raceAttributes) {
    const AttributeValue name = drawName(races, raceAttributes);
    if (name == AttributeValue::Null) {
        logMissing("templateRace is null. No value of the list names a race.");
        return nullptr;
    }
    TemplateRace* variant = races.Find(name, drawVariant(races, name, std::move(raceAttributes)));
    return variant ? variant : races.Find(name);
}

TemplateClass* ChooseClass(const TemplateRegistry<TemplateClass>& classes, Values classAttributes) {
    const AttributeValue name = drawName(classes, classAttributes);
    const AttributeValue element = drawVariant(classes, name, std::move(classAttributes));
    TemplateClass* chosen = classes.Find(name, element);
    if (!chosen)
        chosen = classes.Find(name);
    if (!chosen)
        logMissing(
            Format("templateClass is null. className = {}, damageSubType = {}", EnumName(name), EnumName(element)));
    return chosen;
}

TemplateClass* ChooseClassForRace(const TemplateRegistry<TemplateClass>& classes, const TemplateRace& race,
                                  Values offered) {
    // Values that name no class are only variants: once they alone are left, there is nothing to draw
    const auto namesClass = [&](AttributeValue value) { return classes.Find(value) != nullptr; };
    while (std::any_of(offered.begin(), offered.end(), namesClass)) {
        TemplateClass& drawn = Require(ChooseClass(classes, offered));
        if (Attribute::ValueExists(race.AllowedClasses, drawn.ClassName))
            return &drawn;
        offered.erase(std::find(offered.begin(), offered.end(), drawn.ClassName));
    }
    Values allowed = race.AllowedClasses;
    std::erase(allowed, AttributeValue::Empty);
    return ChooseClass(classes, std::move(allowed));
}

TemplateGear* ChooseGear(const TemplateRegistry<TemplateGear>& gear, Values gearAttributes,
                         const Values& allowedGearSubTypes, int stars) {
    const AttributeValue variant = allowedGearSubTypes.empty() ? Plain : DrawFrom(allowedGearSubTypes);
    const AttributeValue name = drawName(gear, std::move(gearAttributes));
    if (name == AttributeValue::Null) {
        logMissing("templateGear is null. No value of the list names any gear.");
        return nullptr;
    }

    std::vector<TemplateGear*> looks = gear.FindAll(name, variant);
    if (looks.empty())
        looks = gear.FindAll(name, Plain);
    else if (stars != AnyGearStars)
        keepBestWithin(looks, stars);
    return looks.empty() ? nullptr : DrawFrom(looks);
}

} // namespace Ravelnor::CurrentGame
