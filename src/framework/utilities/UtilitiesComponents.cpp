/*
 * Ties the names that content uses for the components of this folder to their classes, so that a
 * component can be found by its text name.
 */
#include "framework/utilities/UtilitiesComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "framework/utilities/AdManager.h"
#include "framework/utilities/AudioManager.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "framework/utilities/NotificationsManager.h"
#include "framework/utilities/PersistManager.h"
#include "framework/utilities/RandomNumberManager.h"
#include "framework/utilities/RatingManager.h"
#include "framework/utilities/Timer.h"

namespace Ravelnor::Utilities {

void RegisterUtilitiesComponents() {
    // Content is matched by the string, not by the class. Renaming a class is harmless as long as
    // its string stays, while changing a string cuts off the content that uses it.
    ComponentTypes::Add<AdManager>("AdManager");
    ComponentTypes::Add<AudioManager>("AudioManager");
    ComponentTypes::Add<MonoFactoryManager>("MonoFactoryManager");
    ComponentTypes::Add<NotificationsManager>("NotificationsManager");
    ComponentTypes::Add<PersistManager>("PersistManager");
    ComponentTypes::Add<RandomNumberManager>("RandomNumberManager");
    ComponentTypes::Add<RatingManager>("RatingManager");
    ComponentTypes::Add<Timer>("Timer");
}

} // namespace Ravelnor::Utilities
