/*
 * Describes the manager's settings and keeps the list of objects whose records make up the saved
 * document.
 */
#include "framework/utilities/PersistManager.h"

#include "engine/scene/Fields.h"

#include <algorithm>

namespace Ravelnor::Utilities {

void PersistManager::Describe(Fields& fields) {
    MonoSingleton::Describe(fields);
    fields("saveToCloud", SaveToCloud)("autoPersist", AutoPersist);
    fields("persistFrequencySeconds", PersistFrequencySeconds)("compatibilityVersion", CompatibilityVersion);
}

void PersistManager::AddObject(std::string key, PersistableObject& object) {
    object.PersistKey = std::move(key);
    // Adding an object again only changes its key. A second entry would write its record twice.
    if (std::find(objects.begin(), objects.end(), Ref(object)) == objects.end())
        objects.push_back(object);
}

} // namespace Ravelnor::Utilities
