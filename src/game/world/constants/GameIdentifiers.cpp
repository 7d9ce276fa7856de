/*
 * Answers the id lookups of GameIdentifiers from ProductSettings::Current(), asked anew on each
 * call. The two leaderboard functions read one entry, found by name, and differ in the field they
 * return, so a single settings name serves both phones.
 */
#include "game/world/constants/GameIdentifiers.h"

#include "services/ProductSettings.h"

namespace Ravelnor::CurrentGame {

using Services::ProductSettings;

const std::string& GameIdentifiers::NimbrelTitleId() {
    return ProductSettings::Current().TitleId;
}

const std::string& GameIdentifiers::androidLeaderboard(std::string_view name) {
    return ProductSettings::Current().LeaderboardNamed(name).AndroidId;
}

const std::string& GameIdentifiers::iosLeaderboard(std::string_view name) {
    return ProductSettings::Current().LeaderboardNamed(name).IosId;
}

const std::string& GameIdentifiers::achievement(std::string_view name) {
    return ProductSettings::Current().AchievementId(name);
}

const std::string& GameIdentifiers::product(std::string_view name) {
    return ProductSettings::Current().ProductId(name);
}

} // namespace Ravelnor::CurrentGame
