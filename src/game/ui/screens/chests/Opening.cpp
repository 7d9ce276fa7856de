/*
 * Runs one draw from the open chest as a coroutine and plays the animation around it. spawnItem
 * drives the rest: it clears the previous reward, draws a new one, shows it as a currency or an
 * item, waits, and then applies it to the player's stats. The waits and the animation delays are
 * separate constants that have to agree, because no step here waits for an animation to report its
 * end. ClickBtnOpen sets isSpawningItem before starting the routine, and the routine clears it as
 * its last step.
 */
#include "game/ui/screens/UIModalChestView.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/tween/Tweens.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/StatType.h"
#include "framework/utilities/AudioManager.h"
#include "framework/utilities/DoubleExtensions.h"
#include "game/battle/visuals/RenderManager.h"
#include "game/director/GameManager.h"
#include "game/ui/widgets/WidgetParts.h"
#include "game/world/ConstantsManager.h"

// One press of the open button: the reward comes out of the chest, waits to be seen, and is granted.

namespace Ravelnor::CurrentGame {

using WidgetParts::SetShown;

namespace {

constexpr float ChestMoveSpeed = 300;
constexpr float ChestShrink = 0.65f;
constexpr float ChestBump = 1.3f;
constexpr float ChestBumpSeconds = 0.15f;
constexpr float RewardFlySeconds = 0.5f;
constexpr float CurrencyScale = 1.05f;
constexpr float CurrencySettle = 0.9f;
constexpr float ItemScale = 1.15f;
constexpr float SettleSeconds = 0.1f;
constexpr float TextGrowSeconds = 0.3f;
constexpr float StarPop = 1.5f;
constexpr float StarPopSeconds = 0.2f;
// Equals RewardFlySeconds plus StarPopSeconds, 0.5 + 0.2: a star pops once the picture has landed
// and settles once the pop is over. Change the three together.
constexpr float StarSettleDelay = 0.7f;
constexpr float DescGrowSeconds = 0.2f;
// These three are the waits before the grant. A currency gets its flight and settling, 0.5 + 0.1.
// An item gets 0.5, or 0.7 with stars, which is the moment its description starts to grow, so
// grant shows the description container just then.
constexpr float CurrencyShownSeconds = 0.6f;
constexpr float ItemShownSeconds = 0.5f;
constexpr float ItemWithStarsShownSeconds = 0.7f;
constexpr float ClipDelay = 0.5f;
constexpr float ClipVolume = 0.5f;
constexpr float AfterGrantSeconds = 0.2f;
constexpr float ItemsLeftPulseAfterDraw = 1.1f;
constexpr float ItemsLeftPulseAfterDrawSeconds = 0.25f;
constexpr Color UniqueStarColor = {1, 186 / 255.0f, 0, 1};

constexpr std::string_view NextCaption = "Get Next Item";
constexpr std::string_view EmptyCaption = "Close";

void scale(SceneObject& object, float multiple, float seconds, float delay, Ease ease = Ease::Linear) {
    RenderManager::ScaleTransform(object, multiple, seconds, delay, false, ease, false, true);
}

} // namespace

// The chest is taken by value, so the coroutine keeps its own reference across the waits while
// currentChest may move on to another chest.
Routine UIModalChestView::spawnItem(Ref<Leveler> chest) {
    // Everything below belongs to the chest the press began with, whatever the screen shows meanwhile.
    const Ref<Stat> itemsLeft = Require(ChestDraws::ItemsLeft(*chest));
    // Has to be read before grant lowers the items left, since it numbers the item being taken
    // now.
    const int itemNumber = ChestDraws::ItemNumber(*chest);

    // SwitchToOpenMode resets the flag, so the move and its wait happen on the first press for a
    // chest and later presses go straight to the draw.
    if (!chestMovedDown) {
        chestMovedDown = true;
        co_await WaitRealTime(moveChestDown());
    }
    hideReward();
    RenderManager::ScaleTransform(iconBigChest->Owner(), ChestBump, ChestBumpSeconds, 0, false, Ease::Linear, true,
                                  true);

    // Nothing is given yet: the draw only decides the reward and may rebuild itemPools. The
    // player's stats change in grant, after the wait.
    const ChestReward reward = ChestDraws::Draw(*chest, itemNumber, *Currencies, *Gear, itemPools);
    float shownSeconds = CurrencyShownSeconds;
    const AudioClips& clips = ConstantsManager::Instance()->Audio;
    if (reward.IsCurrency())
        showCurrency(reward);
    else
        shownSeconds = showItem(reward);
    AudioManager::Instance()->PlayClip(reward.IsCurrency() ? clips.Purchase : clips.ItemClaim, ClipDelay, 0,
                                       ClipVolume);
    co_await WaitRealTime(shownSeconds);

    // Works on the chest and stat held since the start, so the reward arrives even if the player
    // has gone back to the list meanwhile.
    grant(*chest, *itemsLeft, reward);
    co_await WaitRealTime(AfterGrantSeconds);

    // The player can leave the page during the waits. Writing the captions then would put this
    // chest's text over the list's or another chest's.
    if (currentChest == chest && ChestViewType == ChestViewType::Open)
        writeCaptions(*itemsLeft);
    // Until this point ClickBtnOpen ignores presses, which keeps two draws from overlapping.
    isSpawningItem = false;
}

// The duration follows from the move at a fixed speed. The shrink uses the same time so both end
// together, and the caller waits for it.
float UIModalChestView::moveChestDown() {
    SceneObject& bigChest = iconBigChest->Owner();
    const float seconds = RenderManager::MoveTowardsLocalPosition(bigChest, defaultPositionIconBigChest, ChestMoveSpeed,
                                                                  Ease::Linear, 0, true);
    scale(bigChest, ChestShrink, seconds, 0);
    return seconds;
}

// Scales go to zero as well as the widgets being hidden, because the next reward's text,
// description and stars grow from nothing.
void UIModalChestView::hideReward() {
    SetShown(txtDesc, false);
    txtDesc->Owner().SetLocalScale({});
    descContainer->Owner().SetLocalScale({});
    SetShown(iconItem, false);
    SetShown(starsContainer, false);
    SetShown(descContainer, false);
    for (const Ref<Image>& star : stars) {
        // Stopped first, or a pop still running could write its own scale over the zero.
        Tweens::Kill(star->Owner());
        star->Owner().SetLocalScale({});
        SetShown(star, false);
    }
}

// The flight starts at the chest's current position and ends at the place Initialize recorded for
// the picture. Callers set the sprite and its scale beforehand, and delay their own settling by
// RewardFlySeconds so that it follows the flight.
void UIModalChestView::flyOutOfChest(Image& picture) {
    Tweens::Kill(picture.Owner());
    // It grows evenly from nothing as it flies from the chest to where rewards land.
    RenderInfo info;
    info.Scale = true;
    info.Move = true;
    info.MoveLocalPosition = true;
    info.ScaleDuration = RewardFlySeconds;
    info.TransformPosition = iconBigChest->Owner().Position();
    info.MoveTo = positionItemLand;
    info.MoveDuration = RewardFlySeconds;
    RenderManager::TransformImage(picture, true, info, std::nullopt, true);
}

void UIModalChestView::showCurrency(const ChestReward& reward) {
    const StatType& type = *reward.Currency->StatType;
    // Types without a sprite of their own fall back to their icon.
    iconItem->Picture = type.Sprite ? type.Sprite : type.Icon;
    iconItem->Owner().SetLocalScale({CurrencyScale, CurrencyScale});
    flyOutOfChest(*iconItem);
    scale(iconItem->Owner(), CurrencySettle, SettleSeconds, RewardFlySeconds);

    txtDesc->SetText(Utilities::DoubleExtensions::ToStringShort(reward.Amount, false) + " " + type.StatName);
    SetShown(txtDesc, true);
    scale(txtDesc->Owner(), 1, TextGrowSeconds, RewardFlySeconds, Ease::OutBack);
}

// Returns how long the caller should wait before the grant, which is longer when there are stars
// to play.
float UIModalChestView::showItem(const ChestReward& reward) {
    Leveler& item = *reward.Item;
    // Read before the grant, so that it says whether the item is new.
    txtContainerDesc->SetText(ChestDraws::ItemDescription(item));

    iconItem->Picture = item.AssetsUI().Icon;
    iconItem->Owner().SetLocalScale({ItemScale, ItemScale});
    flyOutOfChest(*iconItem);
    scale(iconItem->Owner(), 1, SettleSeconds, RewardFlySeconds);

    // The item's own stars, which the waterfall may have brought below those drawn.
    const int shownStars = ChestDraws::Tier(item);
    if (shownStars < 1) {
        scale(descContainer->Owner(), 1, DescGrowSeconds, RewardFlySeconds);
        return ItemShownSeconds;
    }
    showStars(shownStars, reward.IsUnique);
    scale(descContainer->Owner(), 1, DescGrowSeconds, StarSettleDelay);
    return ItemWithStarsShownSeconds;
}

// Stars beyond the widgets available are left out: a count of 6 with 5 widgets lights 5.
void UIModalChestView::showStars(int count, bool unique) {
    for (int index = 0; index < count && index < static_cast<int>(stars.size()); ++index) {
        Image& star = *stars[index];
        star.Tint = unique ? UniqueStarColor : defaultStarColor;
        SetShown(stars[index], true);
        // From nothing, a scale's target is the multiple itself: out to one and a half times the star, then back.
        scale(star.Owner(), defaultStarsScale.X * StarPop, StarPopSeconds, RewardFlySeconds);
        scale(star.Owner(), defaultStarsScale.X, SettleSeconds, StarSettleDelay);
    }
    SetShown(starsContainer, true);
}

// Gives the reward and uses up one item of the chest. One currency goes through the game manager
// instead of being added to its stat directly.
void UIModalChestView::grant(Leveler& chest, Stat& itemsLeft, const ChestReward& reward) {
    if (!reward.IsCurrency())
        SetShown(descContainer, true);
    // Lowered before the emptiness test at the end: going from 1 to 0 makes the chest empty, and a
    // count of 2 chests then drops to 1.
    itemsLeft.Subtract(1, false, true);
    if (!reward.IsCurrency())
        reward.Item->LevelUp(true);
    else if (reward.Currency->Code() == StatCode::ExtraCurrency4)
        GameManager::Instance()->AddPortalCoins(reward.Amount);
    else
        reward.Currency->Add(reward.Amount, true);
    // The chest goes with its last item, so that no save or reopening in between finds it full again.
    if (ChestDraws::IsEmpty(itemsLeft))
        chest.SetLevel(chest.CurrentLevel - 1, true, true);
}

// Uses the same emptiness test as ClickBtnOpen, so the caption matches what the next press will
// do.
void UIModalChestView::writeCaptions(const Stat& itemsLeft) {
    txtBtnOpenText->SetText(ChestDraws::IsEmpty(itemsLeft) ? EmptyCaption : NextCaption);
    writeItemsLeft(itemsLeft, ItemsLeftPulseAfterDraw, ItemsLeftPulseAfterDrawSeconds);
}

} // namespace Ravelnor::CurrentGame
