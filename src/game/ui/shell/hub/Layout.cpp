#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "framework/ui/UIView.h"
#include "framework/utilities/PlatformUtility.h"
#include "game/ui/heroes/UIHeroInfoView.h"
#include "game/ui/heroes/UIHeroView.h"
#include "game/ui/heroes/UIRageBarView.h"
#include "game/ui/heroes/UISelectLoadoutView.h"
#include "game/ui/heroes/UIStatsInfoView.h"
#include "game/ui/portals/UIEssenceUpgradesView.h"
#include "game/ui/portals/UIPortalInfoView.h"
#include "game/ui/portals/UIPortalView.h"
#include "game/ui/screens/UIGearInfoView.h"
#include "game/ui/screens/UIGearView.h"
#include "game/ui/screens/UIQuestInfoView.h"
#include "game/ui/screens/UIQuestView.h"
#include "game/ui/screens/UIUpgradesView.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/shell/bars/UICurrencyBarView.h"
#include "game/ui/shell/bars/UIMainOptionsView.h"
#include "game/ui/shell/bars/UIStageView.h"
#include "game/ui/widgets/store/UIStoreView.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

using Utilities::ScreenUtility::AspectRatio;

namespace {

// Lengths in canvas units, on a canvas 600 high.
constexpr Vec2 PortraitPosition = {0.45f, 280};
constexpr float PortraitHeight = 240;
constexpr float TallHeight = 280;
constexpr float Ratio919Height = 255;
constexpr float LandscapeScale = 0.93f;
// The left panel's frames reach from under the currencies down to just above the main options, so that no empty band
// lies between them: each list is that much longer than its first landscape size. The portals' pages, first made
// shorter than the others, now fill the panel too, their descriptions taking the room.
constexpr float LandscapeGrowth = 45;
constexpr float LandscapeHeight = 435 + LandscapeGrowth;
constexpr float LandscapeDialog = LandscapeHeight;
constexpr float LandscapeDescription = 284 + LandscapeHeight - 370;
// Clear of the left panel, which the stage bar now reaches into only by the width it is moved right.
constexpr float LandscapeSettingsShift = 130;
constexpr float AndroidSettingsSide = 22;
constexpr float NotchButtonHeight = 48;
constexpr float NotchLabelMargin = 10;
constexpr float TallListInset = 42; ///< the title above a list, and the frame's edge below it
// The six buttons of a 9:16 and of an 18:39 screen share its whole width, 337.5 and 276.9 units.
constexpr float NineSixteenButton = 56.2f;
constexpr float TallestButton = 46.1f;

/// Each screen's frame is its child "Container", and its scrolling list "Container/Scroll".
RectTransform* frameOf(const Ref<UI::UIView>& view) {
    SceneObject* frame = view ? view->Owner().Find("Container") : nullptr;
    return frame ? &RectTransform::Of(*frame) : nullptr;
}

RectTransform* scrollOf(const Ref<UI::UIView>& view) {
    SceneObject* scroll = view ? view->Owner().Find("Container/Scroll") : nullptr;
    return scroll ? &RectTransform::Of(*scroll) : nullptr;
}

RectTransform* partOf(const Ref<UI::UIView>& view, std::string_view path) {
    SceneObject* part = view ? view->Owner().Find(path) : nullptr;
    return part ? &RectTransform::Of(*part) : nullptr;
}

void setHeight(RectTransform* rect, float height) {
    if (rect)
        rect->SetHeight(height);
}

/// Moves up for a positive shift.
void moveUp(RectTransform* rect, float shift) {
    if (rect)
        rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2{0, shift});
}

void moveRight(SceneObject& object, float shift) {
    object.SetLocalPosition(object.LocalPosition() + Vec2{shift, 0});
}

/// The portrait numbers of a screen's shape.
struct PortraitRow {
    float ButtonWidth = 56.4f;
    float Scale = 0; ///< 0 keeps the authored scale
    bool AlsoCurrencyBar = false;
    float Height = PortraitHeight;
    int TallBlock = 0; ///< 1 for the tallest screens, 2 for the next
    bool Flourishes = false;
};

PortraitRow portraitRow(AspectRatio ratio) {
    switch (ratio) {
    case AspectRatio::Ratio_9_16: return {.ButtonWidth = NineSixteenButton};
    case AspectRatio::Ratio_10_16: return {.ButtonWidth = 62.5f};
    case AspectRatio::Ratio_3_4: return {.ButtonWidth = 75, .Flourishes = true};
    case AspectRatio::Ratio_18_39:
        return {.ButtonWidth = TallestButton,
                .Scale = 0.82f,
                .AlsoCurrencyBar = true,
                .Height = TallHeight,
                .TallBlock = 1};
    case AspectRatio::Ratio_18_37:
        return {.ButtonWidth = 48.6f, .Scale = 0.86f, .AlsoCurrencyBar = true, .Height = TallHeight, .TallBlock = 2};
    case AspectRatio::Ratio_9_18:
        return {.ButtonWidth = 50, .Scale = 0.86f, .AlsoCurrencyBar = true, .Height = TallHeight, .TallBlock = 2};
    case AspectRatio::Ratio_75_128: return {.ButtonWidth = 58.5f};
    case AspectRatio::Ratio_9_19:
        return {.ButtonWidth = 52.8f, .Scale = 0.94f, .AlsoCurrencyBar = true, .Height = Ratio919Height};
    case AspectRatio::Ratio_9_17:
    case AspectRatio::Narrow: return {.ButtonWidth = 54, .Scale = 0.96f, .AlsoCurrencyBar = true};
    default: return {.ButtonWidth = 56.4f, .Scale = 1};
    }
}

} // namespace

void UIManager::checkIsLandscapeForSetVars() {
    isLandscape = ScreenUtility::IsLandscape();
    if (panelBottom)
        panelBottom->Owner().SetActive(!isLandscape);
    if (panelLeft)
        panelLeft->Owner().SetActive(isLandscape);
    rageBarView = isLandscape ? rageBarViewDesktop : rageBarViewMobile;
    mainOptionsView = isLandscape ? mainOptionsDesktop : mainOptionsMobile;
    currencyBarView = isLandscape ? currencyBarViewDesktop : currencyBarViewMobile;
    badgeHeroes = isLandscape ? badgeHeroesDesktop : badgeHeroesMobile;
    badgeUpgrades = isLandscape ? badgeUpgradesDesktop : badgeUpgradesMobile;
    badgeGear = isLandscape ? badgeGearDesktop : badgeGearMobile;
    badgePortals = isLandscape ? badgePortalsDesktop : badgePortalsMobile;
    badgeQuests = isLandscape ? badgeQuestsDesktop : badgeQuestsMobile;
    badgeShop = isLandscape ? badgeShopDesktop : badgeShopMobile;
}

void UIManager::checkIsLandscape() {
    // The authored placement is settled first, so that what follows changes it rather than being replaced by it.
    Canvas::UpdateLayouts();
    isLandscape = ScreenUtility::IsLandscape();
    if (isLandscape) {
        applyLandscape();
    } else {
        mainContainerPosition = PortraitPosition;
        mainContainerHeight = PortraitHeight;
        applyPortraitAspectRatio();
    }
    if (!mainContainer)
        return;
    // In landscape the position is the placeholder's in the panel that both now share; in portrait it is measured from
    // the container's anchor at the foot of the screen.
    if (isLandscape && mainContainerPlaceholder) {
        const Rect box = mainContainerPlaceholder->Box();
        mainContainer->SetBox(box.Min, box.Size());
    } else
        mainContainer->SetAnchoredPosition(mainContainerPosition);
    if (mainContainerScale != Vec2{})
        mainContainer->Owner().SetLocalScale(mainContainerScale);
    mainContainer->SetHeight(mainContainerHeight);
    // Scaled down on a tall phone, the container still spans the screen: its lists keep the width of a 9:16 one. So
    // does the currency bar scaled with it, whose amounts would otherwise be squeezed below a readable size.
    if (!isLandscape && mainContainerScale.X > 0 && mainContainerScale.X != 1) {
        mainContainer->SetWidth(mainContainer->Width() / mainContainerScale.X);
        RectTransform& currencies = RectTransform::Of(currencyBarView->Owner());
        if (currencyBarView->Owner().LocalScale().X == mainContainerScale.X)
            currencies.SetWidth(currencies.Width() / mainContainerScale.X);
    }
}

void UIManager::applyLandscape() {
    if (mainContainerPlaceholder)
        mainContainerPosition = mainContainerPlaceholder->Owner().LocalPosition();
    mainOptionsMobile->Owner().SetActive(false);
    if (mainContainer && panelLeft) {
        mainContainer->Owner().SetParent(&panelLeft->Owner(), Keep::LocalPlacement);
        Canvas::UpdateLayouts();
    }
    mainContainerHeight = LandscapeHeight;
    mainContainerScale = {LandscapeScale, LandscapeScale};

    for (const Ref<UI::UIView>& view : std::initializer_list<Ref<UI::UIView>>{
             heroView, heroInfoView, upgradesView, gearView, portalView, selectLoadoutView, statsInfoView})
        setHeight(frameOf(view), LandscapeHeight);
    moveUp(heroInfoView->RageContainer.Get(), -10);
    setHeight(frameOf(portalInfoView), LandscapeDialog);
    setHeight(partOf(portalInfoView, "Container/Description"), LandscapeDescription);
    setHeight(frameOf(portalInfoBattleView), LandscapeDialog);
    setHeight(partOf(portalInfoBattleView, "Container/Description"), LandscapeDescription);
    setHeight(frameOf(essenceUpgradesView), LandscapeDialog);
    setHeight(frameOf(gearInfoView), LandscapeHeight);
    // The quest grid's frame takes the panel's height, as its list does below.
    setHeight(frameOf(questView), LandscapeHeight);
    setHeight(frameOf(storeView), LandscapeHeight);

    const std::pair<Ref<UI::UIView>, float> scrolls[] = {
        {heroView, 400},     {heroInfoView, 310},      {upgradesView, 400},  {gearView, 400},
        {gearInfoView, 372}, {questView, 400},         {questInfoView, 372}, {storeView, 400},
        {portalView, 360},   {selectLoadoutView, 340}, {statsInfoView, 400}, {essenceUpgradesView, 400}};
    for (const auto& [view, height] : scrolls)
        setHeight(scrollOf(view), height + LandscapeGrowth);

    if (stageView->BtnSettings)
        moveRight(stageView->BtnSettings->Owner(), LandscapeSettingsShift);
}

void UIManager::applyPortraitAspectRatio() {
    const PortraitRow row = portraitRow(aspectRatio);
    if (row.Scale > 0) {
        mainContainerScale = {row.Scale, row.Scale};
        if (row.AlsoCurrencyBar)
            currencyBarView->Owner().SetLocalScale(mainContainerScale);
    }
    mainContainerHeight = row.Height;
    if (row.Flourishes)
        for (const Ref<Image>& flourish : {panelFlourishTop, panelFlourishLeft, panelFlourishRight})
            if (flourish)
                flourish->Owner().SetActive(true);
    if (row.TallBlock > 0)
        tallScreenBlock(row.TallBlock == 1);
    placeMainOptionsButtons(row.ButtonWidth);
}

void UIManager::tallScreenBlock(bool blockA) {
    // Under its scale the frame ends just above the row of main options: the container's top stands 280 above the
    // foot of the screen, and the row, notched or not, is 48 or 44 high. The lists fill the frame below its title.
    const float Frame = blockA ? 282 : 272;
    const float scroll = Frame - TallListInset;
    const auto frameAndScroll = [](const Ref<UI::UIView>& view, float frame, float height, float down) {
        setHeight(frameOf(view), frame);
        if (RectTransform* area = scrollOf(view)) {
            area->SetHeight(height);
            moveUp(area, -down);
        }
    };
    frameAndScroll(heroView, Frame, scroll, 5);
    // The detail's list ends above its options row, which rises by 11 or 10.
    frameAndScroll(heroInfoView, Frame, blockA ? 152 : 146, blockA ? 5 : 2);
    moveUp(heroInfoView->OptionsContainer.Get(), blockA ? 11 : 10);
    moveUp(heroInfoView->RageContainer.Get(), blockA ? -20 : -15);
    frameAndScroll(storeView, Frame, scroll, 5);
    frameAndScroll(upgradesView, Frame, scroll, 5);
    frameAndScroll(gearView, Frame, scroll, 5);
    frameAndScroll(gearInfoView, Frame, blockA ? scroll : 204, 5);
    frameAndScroll(questView, Frame, scroll, 5);
    frameAndScroll(questInfoView, Frame, scroll, 5);
    frameAndScroll(portalView, Frame, scroll, 5);
    frameAndScroll(selectLoadoutView, Frame, 190, 5);
    setHeight(frameOf(portalInfoView), blockA ? 220 : 208.4f);
    // The screen before a battle shows its loadouts over the whole frame, its title and buttons at the ends.
    setHeight(frameOf(portalInfoBattleView), Frame);
    setHeight(partOf(portalInfoBattleView, "Container/Description"), Frame - 76);
    frameAndScroll(essenceUpgradesView, blockA ? 220 : 225, blockA ? 175 : 200, 5);
    frameAndScroll(statsInfoView, Frame, scroll, 5);

    if (!blockA)
        return;
    if (stageView->BtnSettings) {
        moveRight(stageView->BtnSettings->Owner(), 25);
        moveUp(&RectTransform::Of(stageView->BtnSettings->Owner()), -12);
    }
    if (stageView->BtnChests) {
        moveRight(stageView->BtnChests->Owner(), -25);
        moveUp(&RectTransform::Of(stageView->BtnChests->Owner()), -12);
    }
    changeMainOptionsViewButtonForIPhoneX();
}

void UIManager::placeMainOptionsButtons(float tableWidth) {
    const std::vector<Ref<Button>> buttons = mainOptionsMobile->ButtonsOnScreen();
    // A shape's width suits its widest screens. A narrower screen of the same class, or one of no class, shares what
    // room there is, so that the last button stays on it.
    const RectTransform& heroes = RectTransform::Of(buttons.front()->Owner());
    const float left = heroes.Owner().LocalPosition().X + heroes.LocalRect().Min.X;
    const float room = RectTransform::Of(mainOptionsMobile->Owner()).LocalRect().Max.X - left;
    const float buttonWidth = std::min(tableWidth, room / static_cast<float>(buttons.size()));
    for (const Ref<Button>& button : buttons)
        RectTransform::Of(button->Owner()).SetWidth(buttonWidth);
    const float firstX = buttons.front()->Owner().LocalPosition().X;
    for (std::size_t i = 1; i < buttons.size(); ++i) {
        SceneObject& button = buttons[i]->Owner();
        button.SetLocalPosition({firstX + static_cast<float>(i) * buttonWidth, button.LocalPosition().Y});
    }
    if (PlatformUtility::GetPlatform() == Utilities::GamePlatform::Android && stageView->BtnSettings)
        RectTransform::Of(stageView->BtnSettings->Owner()).SetSize({AndroidSettingsSide, AndroidSettingsSide});
}

void UIManager::changeMainOptionsViewButtonForIPhoneX() {
    const UIMainOptionsView& bar = *mainOptionsMobile;
    for (const Ref<Button>& button :
         {bar.BtnGear, bar.BtnHeroes, bar.BtnPortal, bar.BtnQuests, bar.BtnStore, bar.BtnUpgrades}) {
        RectTransform& rect = RectTransform::Of(button->Owner());
        rect.SetHeight(NotchButtonHeight);
        const std::vector<Ref<Label>> labels = button->Owner().GetAllInChildren<Label>();
        if (labels.empty())
            continue;
        // The caption keeps its own height and rises to stand that far above the button's foot, clear of the
        // rounded corner of the screen, rather than stretching over the picture.
        RectTransform& caption = RectTransform::Of(labels.front()->Owner());
        const Rect box = caption.Box();
        caption.SetBox({box.Min.X, rect.LocalRect().Min.Y + NotchLabelMargin}, box.Size());
    }
}

Routine UIManager::checkIsLandscapeDelay() {
    co_await Wait(0.5);
    checkIsLandscape();
}

} // namespace Ravelnor::CurrentGame
