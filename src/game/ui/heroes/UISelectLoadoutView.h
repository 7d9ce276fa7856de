#pragma once

#include "framework/ui/UIView.h"
#include "game/Rules.h"
#include "game/ui/widgets/SelectModeType.h"

namespace Ravelnor::Engine {
class Button;
class Layout;
class Image;
class Label;
class RectTransform;
class ScrollView;
} // namespace Ravelnor::Engine

namespace Ravelnor::CurrentGame {

class Party;
class UIGenericIconPartial;
class UIGenericInfoBarPartial;

/// The overlay in which the player picks up to five heroes or items: for a dungeon, a raid or the challenge dungeon,
/// from the screen before the battle, or to equip from the gear screen. The candidates are rows in a list; the choice
/// shows as icons on five slots, in the order chosen. Done hands the choice back to the screen before the battle, or
/// equips it; Close hands it back too, but equips nothing.
///
/// Rows and slot icons are made once for each leveler, found again by its id, and kept. Which rows are listed, and in
/// what order, is decided by Refresh, in loadout/Candidates.cpp.
class UISelectLoadoutView : public UI::UIView {
public:
    static constexpr int MaxSelected = 5;
    static constexpr float DimmedAlpha = 0.5f;

    // The scene's parts
    Ref<RectTransform> Container;
    Ref<RectTransform> SlotsContainer;
    Ref<ScrollView> ScrollContainer;
    Ref<Layout> ScrollContent; ///< a grid or a list of one column
    Ref<Label> TxtHeader;
    Ref<Label> TxtNoRecords;
    Ref<Button> BtnDone;
    Ref<Label> TxtBtnDoneText;
    Ref<Button> BtnClose;
    Ref<Button> BtnClearAll;
    std::vector<Ref<Image>> Slots;
    Ref<UIGenericIconPartial> GenericIcon; ///< the template of the slot icons

    // Set by the screen that opens it
    std::vector<Ref<Leveler>> Levelers;
    CurrentGame::SelectModeType SelectModeType = SelectModeType::Null;
    bool SortByGuardian = false;

    // Set once by the hub
    Ref<Party> GuardiansActive;
    const std::vector<Ref<Leveler>>* Guardians = nullptr;

    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

    const std::vector<Ref<Leveler>>& LevelersSelected() const { return levelersSelected; }
    const std::vector<Ref<Leveler>>& LevelersRestricted() const { return levelersRestricted; }
    const std::vector<Ref<UIGenericInfoBarPartial>>& InfoBars() const { return infoBars; }
    const std::vector<Ref<UIGenericInfoBarPartial>>& InfoBarsRestricted() const { return infoBarsRestricted; }
    const std::vector<Ref<UIGenericIconPartial>>& ClonedSlotIcons() const { return clonedSlotIcons; }

    void Initialize() override;
    /// At the top of the list.
    void Show() override;
    void Refresh() override;

    /// A copy of the list, at most five of it; shown at the next Show.
    void SetLevelersSelected(const std::vector<Ref<Leveler>>& selected);
    /// Hides the icons of the selection, or every icon when nothing is selected.
    void ClearSlots();
    /// The slot icons of these levelers, made where missing, for the screen before the battle to show.
    std::vector<Ref<UIGenericIconPartial>> GetPlainClonedIcons(const std::vector<Ref<Leveler>>& levelers);
    /// As a tap on the leveler's row would.
    void RemoveItem(Leveler& leveler);

    void btnClickClearAll();
    void btnClickButtonDone();
    void ClickBtnClose();

    /// A row was toggled.
    void onSelected(UIGenericInfoBarPartial& row, bool selected);

private:
    bool choosesForBattle() const;
    UIGenericIconPartial* iconOf(const std::string& id) const;
    UIGenericInfoBarPartial* rowOf(const std::string& id) const;
    bool isSelected(const std::string& id) const;
    UIGenericIconPartial& cloneSlotIcon(Leveler& leveler);
    void handBack();
    void showGearAgain();
    void refreshSlots();
    void refreshButtonDone();
    void equipSelectedItems();

    // Refresh, in loadout/Candidates.cpp
    void refreshHeroes(int startingCount);
    void refreshItems(int startingCount);
    void hideListedRows();
    void buildRows(CurrentGame::SelectModeType rowMode);
    void markRows(int startingCount);
    void placeRow(UIGenericInfoBarPartial& row, int& index);
    void setSiblingIndex(const std::vector<Ref<UIGenericInfoBarPartial>>& rows, int classValue, int& index);

    std::vector<Ref<Leveler>> levelersRestricted;
    std::vector<Ref<Leveler>> levelersSelected;
    std::vector<Ref<UIGenericInfoBarPartial>> infoBars;
    std::vector<Ref<UIGenericInfoBarPartial>> infoBarsRestricted;
    std::vector<Ref<UIGenericIconPartial>> clonedSlotIcons;
};

} // namespace Ravelnor::CurrentGame
