#pragma once

#include "engine/Engine.h"
#include "engine/core/System.h"

#include <map>

namespace Ravelnor::Services {

/// What identifies the product to the outside world, from content/settings.yaml: the save's salt, the ids that the
/// services know it by, and its web links. Asking for a name that the file does not have throws.
class ProductSettings : public System {
public:
    using Names = std::map<std::string, std::string>;

    struct Leaderboard {
        std::string Name;
        std::string Title;
        std::string AndroidId;
        std::string IosId;
    };

    ProductSettings();

    static const ProductSettings& Current();

    std::string Salt;
    std::string TitleId;
    std::string AdsGameIdAndroid;
    std::string AdsGameIdIOS;
    bool AdsTestMode = false;
    Names Products;
    Names Achievements;
    Names Links;
    std::vector<Leaderboard> Leaderboards;

    const std::string& ProductId(std::string_view name) const;
    const std::string& AchievementId(std::string_view name) const;
    const Leaderboard& LeaderboardNamed(std::string_view name) const;

    /// Empty for a link that is not set.
    const std::string& Link(std::string_view name) const;
};

} // namespace Ravelnor::Services
