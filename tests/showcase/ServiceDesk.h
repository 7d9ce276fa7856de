#pragma once

#include "engine/canvas/Actions.h"
#include "framework/utilities/PersistableObject.h"

namespace Ravelnor {

/// Uses every outside service as the game does, from a row of buttons. It earns a point for a video and ten for a
/// purchase, saves them, and shows them with the latest outcome on its label and as a statistic of the portal's.
class ServiceDesk : public Utilities::PersistableObject, public ActionProvider {
public:
    void OfferActions(Actions& actions) override;

    std::unique_ptr<Utilities::PersistableData> GetPersistableData() override;
    void LoadFromPersistedData(const Utilities::PersistableData* data, std::string_view json) override;

protected:
    void OnStart() override;

private:
    void watch();
    void buy();
    void signIn();
    void showLeaderboard();
    void saveToCloud();
    void loadFromCloud();

    void onSignedIn();
    void onPortalLogin(const std::string& credentials);
    void earn(int amount, std::string_view outcome);
    void show(std::string_view outcome);

    int points = 0;
};

} // namespace Ravelnor
