#pragma once

#include "game/director/records/TipsShown.h"
#include "game/director/screens/BadgeType.h"
#include "game/director/screens/HandSpot.h"
#include "game/director/screens/PortalInfoBattleViewType.h"

namespace Ravelnor::Utilities {
class PersistableObject;
}

namespace Ravelnor::CurrentGame {

struct OfflineGains;

/// What the director asks of the screens. As it stands it is a game without any, in which nothing is shown.
///
/// The screens derive from it. The director uses the one provided to the Runtime, or else the first component of the
/// scene that is one, so it does not matter which of the two starts first.
class DirectorScreens {
public:
    virtual ~DirectorScreens() = default;
    static DirectorScreens& Current();

    /// The director's first call, made once its lists are complete and before the save is loaded: the screens set
    /// themselves up if they have not begun to. The result is what holds their saved record.
    virtual PersistableObject* Connect() { return nullptr; }

    // Bars and settings
    virtual void RefreshCurrencyBar() {}
    virtual void ShowStageBar() {}
    virtual void RefreshStageBar() {}
    virtual void ShowRetreat(bool /*show*/) {}
    virtual void ShowVersion(std::string_view /*version*/) {}
    virtual void ShowOfflineStagingAllowed(bool /*allowed*/) {}
    /// The player's id in the cloud backend, in place of the settings' "not logged in".
    virtual void ShowPlayerId(const std::string& /*playerId*/) {}
    /// The sign-in or the login could not reach the cloud, for instance because another program holds it; the settings
    /// say so in place of "not logged in", until a login succeeds. An id already shown stays.
    virtual void ShowLoginFailed() {}

    // Badges and the tutorial hand
    virtual void AddBadge(BadgeType, const std::string& /*id*/) {}
    virtual void ClearBadges(BadgeType) {}
    /// In the canvas's world units.
    virtual Vec2 PositionOf(HandSpot) { return {}; }

    // Views
    /// Switches to the heroes view, and refreshes it.
    virtual void ShowHeroesView() {}
    /// Whether the portal view or the screen before a battle is visible.
    virtual bool IsShowingPortals() { return false; }
    /// Switches to the portal view and opens the screen before a battle, with no hero selected.
    virtual void ShowPortalInfoBattleView(const std::string& /*worldId*/, PortalInfoBattleViewType,
                                          bool /*scaleLevelText*/) {}

    // Dialogs
    /// The dialog credits the gold before it returns. The director then saves.
    virtual void ShowOfflineGains(const OfflineGains&) {}
    /// The guardian is null while the player has not got far enough to have one.
    virtual void ShowRenewal(double /*shardsGained*/, Leveler* /*nextActiveGuardian*/) {}
    /// The hand goes to the spot when the player leaves the dialog.
    virtual void ShowNewGuardian(Leveler& /*guardian*/, HandSpot) {}
    virtual void ShowTip(ShowTipType) {}

    // The store
    virtual void RefreshStore() {}
    virtual void RefreshStoreIfVisible() {}
    virtual void HideStarterOffer() {}
};

} // namespace Ravelnor::CurrentGame
