#pragma once

#include "services/panels/ServicePanel.h"

namespace Ravelnor::Services {

/// The screen of LocalGamesService: the player's best score on each leaderboard of the product settings.
class LeaderboardPanel : public ServicePanel {
public:
    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

private:
    bool isWanted() const override;
    void refresh() override;
    void close();

    Ref<SceneObject> rowTemplate; // with the labels "Title" and "Score"
    Ref<Label> summary;
    std::vector<Ref<SceneObject>> rows;
};

} // namespace Ravelnor::Services
