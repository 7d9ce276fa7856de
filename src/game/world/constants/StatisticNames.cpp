/*
 * Translates a stat into its analytics event name and its backend name through one table. Both
 * public methods use the same search, so a stat matches the same row for either.
 */
#include "game/world/ConstantsManager.h"

#include "framework/gamesystems/stats/Stat.h"

namespace Ravelnor::CurrentGame {

namespace {

constexpr AttributeValue Untagged = AttributeValue::Empty;
constexpr AttributeValue AnyTag = AttributeValue::Null;

struct ReportedStatistic {
    StatCode Code;
    AttributeValue Tag;
    const char* AnalyticsEvent = "";
    const char* BackendName = "";

    // The tag tells apart stats that share a code: Total has three rows. An Untagged row demands a
    // stat with no attributes at all, while an AnyTag row ignores them.
    bool Describes(const Stat& stat) const {
        return stat.Code() == Code &&
               (Tag == AnyTag || (Tag == Untagged ? stat.Attributes.empty() : HasValue(stat.Attributes, Tag)));
    }
};

constexpr ReportedStatistic ReportedStatistics[] = {
    {StatCode::HighestLevelReached, Untagged, "highest_stage", "Highest Stage Reached"},
    {StatCode::Total, AttributeValue::ObjectType_Special, "resets", "Total Resets"},
    {StatCode::Total, AttributeValue::ObjectType_Misc, "true_deaths", "True Deaths"},
    {StatCode::Total, AttributeValue::ObjectType_Stage, "total_stages", "Total Stages"},
    {StatCode::Highest, AttributeValue::ObjectType_Hero, "highest_hero_level", "Highest Hero Level"},
    {StatCode::Gems, AnyTag, "current_gems", "Current Gems"},
};

ReportedStatistic namesOf(const Stat& stat) {
    for (const ReportedStatistic& names : ReportedStatistics)
        if (names.Describes(stat))
            return names;
    // The default row has non-null names, which matters because the callers turn them into
    // std::string, and that must not be given a null pointer.
    return {};
}

} // namespace

std::string ConstantsManager::GetQuorelAnalyticsEventNameForStat(const Stat& stat) {
    return namesOf(stat).AnalyticsEvent;
}

std::string ConstantsManager::GetNimbrelStatNameForStat(const Stat& stat) {
    return namesOf(stat).BackendName;
}

} // namespace Ravelnor::CurrentGame
