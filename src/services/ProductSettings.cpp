/*
 * Loads the product's ids, salt and links once, in the constructor, and from then on answers
 * lookups by name from memory. A key missing from the file, a value of the wrong type and a lookup
 * of an unknown name all end as a ContentError that names content/settings.yaml. Lookups return
 * references into this object, so they hold only while it lives and its containers are left alone.
 */
#include "services/ProductSettings.h"

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/scene/ContentCheck.h"

#include <nlohmann/json.hpp>

namespace Ravelnor::Services {
namespace {

// Being noreturn lets LeaderboardNamed end in this call without a return statement.
[[noreturn]] void throwMissing(std::string_view section, std::string_view name) {
    throw ContentError(Format("content/settings.yaml: {}: there is no \"{}\"", section, name));
}

const std::string& lookUp(const ProductSettings::Names& names, std::string_view section, std::string_view name) {
    const auto found = names.find(std::string(name));
    if (found == names.end())
        throwMissing(section, name);
    return found->second;
}

} // namespace

ProductSettings::ProductSettings() {
    const Json file = Assets::Current().ReadJson("data", "settings");
    // Since at() throws for an absent key, each key read here is required, even one whose value
    // may be empty.
    try {
        file.at("salt").get_to(Salt);
        file.at("titleId").get_to(TitleId);
        file.at("ads").at("gameIdAndroid").get_to(AdsGameIdAndroid);
        file.at("ads").at("gameIdIOS").get_to(AdsGameIdIOS);
        file.at("ads").at("testMode").get_to(AdsTestMode);
        file.at("products").get_to(Products);
        file.at("achievements").get_to(Achievements);
        file.at("links").get_to(Links);
        for (const Json& board : file.at("leaderboards"))
            Leaderboards.push_back({board.at("name"), board.at("title"), board.at("android"), board.at("ios")});
    } catch (const Json::exception& error) {
        throw ContentError(Format("content/settings.yaml: {}", error.what()));
    }
}

const ProductSettings& ProductSettings::Current() {
    return Runtime::Current().Use<ProductSettings>();
}

const std::string& ProductSettings::ProductId(std::string_view name) const {
    return lookUp(Products, "products", name);
}

const std::string& ProductSettings::AchievementId(std::string_view name) const {
    return lookUp(Achievements, "achievements", name);
}

const std::string& ProductSettings::Link(std::string_view name) const {
    return lookUp(Links, "links", name);
}

// Searches in file order, so of two boards with the same name the first one wins.
const ProductSettings::Leaderboard& ProductSettings::LeaderboardNamed(std::string_view name) const {
    for (const Leaderboard& board : Leaderboards)
        if (board.Name == name)
            return board;
    throwMissing("leaderboards", name);
}

} // namespace Ravelnor::Services
