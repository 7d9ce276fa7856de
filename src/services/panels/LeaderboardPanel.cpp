/*
 * Lists a row for each configured leaderboard, with the best score that LocalGamesService has
 * recorded, and a summary of achievements. The texts are worked out again on each refresh; only
 * the row objects are kept. Closing clears IsShowingLeaderboard in the service, which isWanted
 * reads at the next update.
 */
#include "services/panels/LeaderboardPanel.h"

#include "engine/canvas/Label.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Fields.h"
#include "services/ProductSettings.h"
#include "services/local/LocalGamesService.h"

namespace Ravelnor::Services {
namespace {

constexpr double Unlocked = 100;

LocalGamesService& games() {
    return Runtime::Current().Use<LocalGamesService>();
}

void setText(SceneObject& row, std::string_view child, std::string text) {
    // Both the child and its Label have to be there, so a change to the row's layout must keep the
    // names that refresh uses.
    Require(Require(row.Find(child)).Get<Label>()).SetText(std::move(text));
}

/// The player is the same on both kinds of phone.
std::string bestScoreText(const ProductSettings::Leaderboard& board) {
    // Empty until a score matches, so that a board without scores differs from one whose best is
    // 0, and a negative score can be the best. With 1200 under one id and 1500 under the other,
    // the result is 1500.
    std::optional<double> best;
    for (const auto& [id, score] : games().Scores())
        if (id == board.AndroidId || id == board.IosId)
            best = std::max(score, best.value_or(score));
    return best ? Format("{}", SaturatingCast<std::int64_t>(*best)) : "–"; // never 1e+05
}

std::string summaryText() {
    if (!games().IsAuthenticated())
        return "Sign in to record your scores.";
    const auto& reported = games().Achievements();
    // An achievement counts once its reported value reaches 100; one at 99.5 does not.
    const auto unlocked =
        std::count_if(reported.begin(), reported.end(), [](const auto& each) { return each.second >= Unlocked; });
    return unlocked == 0 ? "Your best scores"
                         : Format("Achievements: {} of {}", unlocked, ProductSettings::Current().Achievements.size());
}

} // namespace

void LeaderboardPanel::Describe(Fields& fields) {
    ServicePanel::Describe(fields);
    fields.Required("row", rowTemplate).Required("summary", summary);
}

void LeaderboardPanel::OfferActions(Actions& actions) {
    actions("Close", *this, &LeaderboardPanel::close);
}

bool LeaderboardPanel::isWanted() const {
    return games().IsShowingLeaderboard;
}

void LeaderboardPanel::refresh() {
    const auto& boards = ProductSettings::Current().Leaderboards;
    for (std::size_t i = 0; i < boards.size(); ++i) {
        // A row is made when its board is first met and reused in later frames, so the scene does
        // not gain copies with each refresh.
        if (i == rows.size())
            rows.emplace_back(rowTemplate->Clone(rowTemplate->Parent()))->SetActive(true);
        setText(*rows[i], "Title", boards[i].Title);
        setText(*rows[i], "Score", bestScoreText(boards[i]));
    }
    summary->SetText(summaryText());
}

void LeaderboardPanel::close() {
    games().IsShowingLeaderboard = false;
}

} // namespace Ravelnor::Services
