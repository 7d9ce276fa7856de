/*
 * Works out, from content alone, which sprites an area's enemies could be drawn with, before any
 * enemy exists. Race names and boss pictures are gathered first, from the area, its boss entries
 * and the special bosses. The race registry is then walked once to turn the names into sprites.
 * The overload for a world joins the results of its areas.
 */
#include "game/world/encounters/EnemyLooks.h"

#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/Attribute.h"
#include "game/world/Area.h"
#include "game/world/World.h"
#include "game/world/templates/TemplateBoss.h"
#include "game/world/templates/TemplateRace.h"
#include "game/world/units/TemplateRegistry.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

namespace {

using PictureList = std::vector<const Engine::Sprite*>;

struct Gathered {
    std::vector<AttributeValue> Races; ///< strains too; those that name no race are passed over
    PictureList Pictures;

    void add(const std::vector<AttributeValue>& values) { Races.insert(Races.end(), values.begin(), values.end()); }

    void add(const FaceOptions& face) { Pictures.insert(Pictures.end(), {face.Face.Sprite, face.Beard.Sprite}); }

    void add(const TemplateBoss* boss) {
        if (!boss)
            return;
        if (boss->TemplateRace)
            Races.push_back(boss->TemplateRace->RaceName);
        Pictures.push_back(boss->Icon);
        add(boss->FaceOverride);
    }

    void add(const AreaLevelBosses& entry) {
        add(entry.AllowedRaces);
        add(entry.TemplateBoss.Get());
        for (const Ref<TemplateBoss>& miniBoss : entry.MiniBosses)
            add(miniBoss.Get());
        // An authored boss states its race as one of its attributes, so the whole list goes in
        // unsorted.
        if (entry.Boss)
            add(Attribute::GetListOfAttributeValues(entry.Boss->Attributes));
    }

    void addLooks(const TemplateRace& race) {
        for (const SkelvaneAttachment& attachment : race.DefaultSkinAttachments)
            Pictures.push_back(attachment.Sprite);
        for (const SkelvaneAttachment& face : race.Faces)
            Pictures.push_back(face.Sprite);
        for (const FaceOptions& face : race.FaceOptions)
            add(face);
    }
};

} // namespace

// `area` must be the world's own object and not a copy, because special bosses are matched by its
// address. The result holds no null, but may hold a sprite more than once.
PictureList EnemyPicturesOf(const Area& area, const World& world, int levelsPerArea,
                            const std::vector<SpecialBosses>& specialBosses) {
    Gathered gathered;
    gathered.add(area.EnemyRaces);
    for (const AreaLevelBosses& entry : area.AreaLevelBosses)
        gathered.add(entry);
    // One of these stands in for the boss of its level, which this area holds or not, however the world repeats.
    for (const SpecialBosses& special : specialBosses)
        if (special.WorldId == world.Id && &world.AreaAt(special.Level, levelsPerArea) == &area)
            gathered.add(special.TemplateBoss.Get());

    // Does not stop at the first match: several templates can carry the same race name, and each
    // adds its looks.
    for (const Ref<TemplateRace>& race : RaceRegistry().Templates)
        if (std::find(gathered.Races.begin(), gathered.Races.end(), race->RaceName) != gathered.Races.end())
            gathered.addLooks(*race);
    // A face without a beard or a boss without an icon may have left a null behind.
    std::erase(gathered.Pictures, nullptr);
    return std::move(gathered.Pictures);
}

// Empty area entries are skipped, and sprites that areas share are repeated.
PictureList EnemyPicturesOf(const World& world, int levelsPerArea, const std::vector<SpecialBosses>& specialBosses) {
    PictureList pictures;
    for (const Ref<Area>& area : world.Areas)
        if (area)
            for (const Engine::Sprite* picture : EnemyPicturesOf(*area, world, levelsPerArea, specialBosses))
                pictures.push_back(picture);
    return pictures;
}

} // namespace Ravelnor::CurrentGame
