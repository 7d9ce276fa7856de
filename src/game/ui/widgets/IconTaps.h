#pragma once

#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

class TemplateBoss;
class UIGenericIconPartial;

/// What a tapped icon opens: the detail views and dialogs of the hub. The hub derives from it; without one a tap only
/// clicks. The icons use the one provided to the Runtime, or else the first component of the scene that is one.
class IconTaps {
public:
    virtual ~IconTaps() = default;

    /// Null while there is none.
    static IconTaps* Current();

    /// The hero detail, on its Info tab, with that hero in place of the one it showed.
    virtual void OpenHeroDetail(Leveler& hero) = 0;

    /// The tips dialog, about that enemy.
    virtual void OpenEnemyTip(TemplateBoss& templateBoss) = 0;

    /// The quest detail, which borrows the icon.
    virtual void OpenQuestDetail(UIGenericIconPartial& questIcon) = 0;

    /// The icons cloned at start-up for the player's gear and for the enemies' gear, in which a tapped item that lies
    /// outside the gear screen is looked up.
    virtual std::vector<Ref<UIGenericIconPartial>> GearIcons() = 0;
    virtual std::vector<Ref<UIGenericIconPartial>> GearIconsEnemies() = 0;

    /// The gear detail, which borrows the icon: one of the gear screen's own, or one of the hub's gear icons.
    virtual void OpenGearDetail(UIGenericIconPartial& gearIcon, bool isIconSelected, bool isFromGearScreen) = 0;

    /// The chest overlay, which is open already, switches to opening a chest of that kind.
    virtual void OpenChest(Leveler& chest) = 0;
};

} // namespace Ravelnor::CurrentGame
