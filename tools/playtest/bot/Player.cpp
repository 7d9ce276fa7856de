#include "playtest/bot/Player.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "playtest/Gestures.h"
#include "playtest/Playthrough.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <set>
#include <stdexcept>

namespace Ravelnor::Playtest {

namespace {

using Kind = ShownElement::Kind;

// A player looks in often at first, when every few seconds bring something to buy, and less once the game runs long.
constexpr double QuickestLook = 1;
constexpr double SlowestLook = 10;
constexpr double LooksSlowAfter = 2 * 3600;
constexpr double SettleSeconds = 0.25;
constexpr double EvolutionSeconds = 4;
constexpr double MostWaitForWindow = 10;

// How often the bot glances at the battle, and what a hit on a foe that is immune to it raises there.
constexpr double WatchEvery = 0.5;
constexpr std::string_view ImmuneWord = "\nimmune!";
constexpr double FairWorthShare = 0.5;
constexpr double FallenLookEvery = 3;
constexpr double MostWaitForFallen = 60;
constexpr double MostDamageLost = 0.5;
// A party held longer than this at a boss whose hits say "immune!" changes its heroes without waiting out a stall. The
// portals, where that is judged, are looked into only every PortalEvery seconds, so the change comes 60 to 90 seconds
// after the stages stood still.
constexpr double ImmuneHoldSeconds = 60;
constexpr double Unmeasured = std::numeric_limits<double>::infinity();

// How often the screens other than the heroes' are looked into, in seconds of play.
constexpr double UpgradesEvery = 5;

// For so long gold is saved for a hero or an upgrade that is seen and cannot yet be paid for, and then as long spent
// on levels before saving again.
constexpr double SaveSeconds = 120;
constexpr double QuestsEvery = 60;
constexpr double GearEvery = 90;
constexpr double ChestsEvery = 300;
constexpr double HeroDetailsEvery = 180;
constexpr double PortalEvery = 30;
constexpr double RetryEntryEvery = 600;

// With no new best for so long, the run is over and a portal is due.
constexpr double StallSeconds = 300;

// So long with nothing done and no stage won means the bot is stuck.
constexpr double StuckSeconds = 1800;

// Set, it has the bot tell each press on the error stream.
constexpr const char* TraceVariable = "RAVELNOR_BOT_TRACE";

constexpr int MostPressesAtOnce = 80;
constexpr int MostDialogPresses = 12;
constexpr int MostBuysAtOneCount = 20;
constexpr int MostLevelsAPress = 100;
constexpr std::ptrdiff_t LoadoutSize = 5;

// What a player presses in a window that lies over the game, best first; anything else, such as a rating or an
// offer, is closed or declined.
constexpr std::array<std::string_view, 9> TakeWords = {"Claim",      "Collect", "Rank Up", "Got It", "Continue",
                                                       "Use Portal", "Done",    "OK",      "Okay"};
constexpr std::array<std::string_view, 5> DeclineWords = {"No thanks", "No Thanks", "Later", "Close", "Not now"};

bool hasWord(std::string_view text, std::string_view word) {
    return Contains(ToLower(text), ToLower(word));
}

/// The price on a buy button: the last amount in its text, after a count such as "+1".
std::optional<double> priceOn(const ShownElement& control) {
    std::optional<double> price;
    const std::string text = ReplaceAll(control.Text, "\n", " ");
    for (std::string_view word : Split(text, ' '))
        if (!word.starts_with('+'))
            if (const std::optional<double> amount = ReadAmount(word))
                price = amount;
    return price;
}

bool isUnder(const ShownElement& element, std::string_view part) {
    return Contains(element.Object->Path(), part);
}

/// A close button is a cross without words at the corner of a window.
bool isCross(const ShownElement& control) {
    return control.Text.empty() && control.Object->Name == "Close";
}

} // namespace

Player::Player(Playthrough& playthrough, Diary& notes)
    : game(playthrough), diary(notes), isTracing(std::getenv(TraceVariable) != nullptr) {}

void Player::Play(double seconds, int day) {
    today = day;
    const double end = played + seconds;
    while (played < end) {
        turn();
        const double look = played < LooksSlowAfter ? QuickestLook : SlowestLook;
        rest(std::min(look, std::max(end - played, 0.0)));
        if (played - lastProgress > StuckSeconds)
            throw std::runtime_error(Format("the bot is stuck: nothing bought and no battle ended for {} seconds in {}",
                                            ToInt(played - lastProgress), Sight::Now().View()));
    }
}

void Player::turn() {
    sawPurchase = false;
    for (int i = 0; i < MostDialogPresses && leaveDialog(); ++i) {
    }
    const Sight sight = Sight::Now();
    const std::optional<int> stage = sight.StageShown();
    if (stage != stageShown)
        lastProgress = played; // a battle was won or lost
    stageShown = stage;
    Progress& here = isAway ? away : stages;
    if (stage && *stage > here.Best) {
        here.Best = *stage;
        here.At = played;
    }

    if (due("recruit", UpgradesEvery))
        recruit();
    if (due("upgrades", UpgradesEvery))
        buyUpgrades();
    levelHeroes();
    if (due("quests", QuestsEvery))
        claimQuests();
    if (due("gear", GearEvery))
        equipGear();
    if (due("chests", ChestsEvery))
        openChests();
    if (due("heroes", HeroDetailsEvery))
        tendHeroes();
    if (due("portal", PortalEvery))
        usePortals();
    goTo("Heroes");
    diary.Look(played, today, sawPurchase);
}

bool Player::due(const char* task, double every) {
    const auto last = lastDone.find(task);
    if (last != lastDone.end() && played - last->second < every)
        return false;
    lastDone[task] = played;
    return true;
}

bool Player::leaveDialog() {
    const Sight sight = Sight::Now();
    const std::optional<std::string> dialog = sight.Dialog();
    if (!dialog)
        return false;
    const std::string within = "Dialogs/" + *dialog;
    const Controls controls = sight.Pressable(within);
    for (std::string_view word : TakeWords)
        for (const ShownElement* control : controls)
            if (hasWord(control->Text, word) && !CostsMoney(*control) && !hasWord(control->Text, "Don't"))
                return press(*control);
    for (const ShownElement* control : controls)
        if (isCross(*control))
            return press(*control);
    for (std::string_view word : DeclineWords)
        for (const ShownElement* control : controls)
            if (hasWord(control->Text, word))
                return press(*control);
    throw std::runtime_error("the bot cannot leave the window " + *dialog);
}

bool Player::goTo(std::string_view view) {
    const Sight sight = Sight::Now();
    if (sight.View() == view)
        return true;
    // A full-screen view over the main ones is left by its cross first.
    for (const ShownElement* control : sight.Pressable())
        if (isCross(*control) && !isUnder(*control, "Dialogs/"))
            return press(*control), goTo(view);
    for (const ShownElement* control : sight.Pressable())
        if (control->Text == view && !isUnder(*control, "Main Container"))
            return press(*control) && Sight::Now().View() == view;
    return false;
}

bool Player::press(const ShownElement& control) {
    SceneObject& object = *control.Object;
    ScrollIntoView(object);
    const std::optional<Vec2> point = PointToPress(object);
    if (!point)
        return false;
    if (isTracing)
        std::cerr << Format("{:>8.1f} press \"{}\" {}\n", played, ReplaceAll(control.Text, "\n", " "), object.Path());
    Tap(game, *point);
    played += 2 * Playthrough::FrameSeconds;
    rest(SettleSeconds);
    return true;
}

bool Player::openIcon(SceneObject& icon) {
    ScrollIntoView(icon);
    const std::optional<Vec2> point = PointToPress(icon);
    if (!point)
        return false;
    Tap(game, *point);
    rest(SettleSeconds);
    return true;
}

void Player::rest(double seconds) {
    // Played in short steps, between which the bot watches the battle for the words that its hits raise.
    while (seconds > 0) {
        const double step = std::min(seconds, WatchEvery);
        game.Play(step);
        played += step;
        seconds -= step;
        for (const std::string& word : Sight::BattleWords())
            if (const std::size_t end = word.find(ImmuneWord); end != std::string::npos && end > 0)
                immunitiesSeen[ToLower(word.substr(0, end))] = played;
    }
}

int Player::buyCheapest(std::string_view within, bool keepsGoal) {
    int bought = 0;
    std::string lastChoice;
    int sameChoice = 0;
    for (int i = 0; i < MostPressesAtOnce; ++i) {
        const Sight sight = Sight::Now();
        std::optional<ShownElement> cheapest;
        double lowest = 0;
        for (const ShownElement* control : sight.Pressable(within)) {
            const std::optional<double> price = priceOn(*control);
            // A list's "Reset All" gives back what was bought, for gems: it is never a purchase.
            if (control->IsScrollable && price && !CostsMoney(*control) && !isUnder(*control, "Reset All") &&
                (!cheapest || *price < lowest)) {
                cheapest = *control;
                lowest = *price;
            }
        }
        if (keepsGoal && i == 0)
            noteGoal(sight, within);
        if (!cheapest)
            break;
        sawPurchase = true;
        const std::string choice = cheapest->Object->Path() + cheapest->Text;
        sameChoice = choice == lastChoice ? sameChoice + 1 : 0;
        if (sameChoice > 2)
            break; // the press changes nothing
        lastChoice = choice;
        if (!press(*cheapest))
            break;
        ++bought;
        lastProgress = played;
        diary.Bought(played);
    }
    return bought;
}

void Player::noteGoal(const Sight& sight, std::string_view within) {
    // Something that can be seen but not yet paid for.
    bool wants = false;
    for (const ShownElement& element : sight.Elements())
        if (element.What == Kind::Button && !element.IsInteractable && element.IsScrollable &&
            isUnder(element, within) && priceOn(element) && !CostsMoney(element))
            wants = true;
    if (wants && played >= savingUntil + SaveSeconds)
        savingUntil = played + SaveSeconds;
}

void Player::levelHeroes() {
    if (!goTo("Heroes"))
        return;
    if (const Sight sight = Sight::Now(); const std::optional<ShownElement> tab = sight.Showing("Active", "Tabs"))
        if (tab->IsInteractable)
            press(*tab);
    if (played < savingUntil) {
        // Gold is put by for a hero or an upgrade; levels can wait.
        for (const ShownElement* control : Sight::Now().Pressable("Heroes/Container/Scroll"))
            sawPurchase = sawPurchase || (priceOn(*control) && !CostsMoney(*control));
        return;
    }
    const int bought = buyCheapest("Heroes/Container/Scroll", false);

    // The count bought with each press follows the gold: up when presses come thick, back to one when none can be made.
    // The count goes round 1, 10, 25, 100 and "max", which would pour all the gold into one hero, so it rises no higher
    // than a hundred. It stays as it was through a renewal, when a hundred levels cost far more than a new run's gold.
    const auto countShown = []() -> std::optional<ShownElement> {
        for (const ShownElement* control : Sight::Now().Pressable("Heroes/Container/Buy Count"))
            return *control;
        return std::nullopt;
    };
    const auto countOf = [](const ShownElement& count) {
        return count.Text.starts_with("X ") ? ToInt(ReadAmount(count.Text.substr(2)).value_or(1))
                                            : std::numeric_limits<int>::max(); // "max"
    };
    const std::optional<ShownElement> count = countShown();
    if (!count)
        return;
    if (const int now = countOf(*count); bought >= MostBuysAtOneCount && now < MostLevelsAPress) {
        press(*count);
    } else if (bought == 0 && now > 1) {
        for (int i = 0; i < 4; ++i)
            if (const std::optional<ShownElement> next = countShown(); next && countOf(*next) > 1)
                press(*next);
    }
}

void Player::recruit() {
    if (!goTo("Heroes"))
        return;
    const Sight sight = Sight::Now();
    const std::optional<ShownElement> tab = sight.Showing("Recruit", "Tabs");
    if (!tab || !tab->IsInteractable)
        return;
    // A hero for hire shows what it deals at level 1 with no rank: what it is worth against the others.
    for (const HeroRow& hero : heroRows("Recruit"))
        noteWorth(hero);
    if (const std::optional<ShownElement> chosen = Sight::Now().Showing("Recruit", "Tabs");
        !chosen || chosen->IsInteractable)
        return; // the tab did not open
    buyCheapest("Heroes/Container/Scroll", true);
    if (const std::optional<ShownElement> active = Sight::Now().Showing("Active", "Tabs"))
        press(*active);
}

void Player::buyUpgrades() {
    if (!goTo("Upgrades"))
        return;
    if (const std::optional<ShownElement> all = Sight::Now().Showing("All", "Tabs"); all && all->IsInteractable)
        press(*all);
    buyCheapest("Upgrades/Container", true);
}

// Essence comes only from the portal of true death, and what it buys lasts through every run: it is all spent at once,
// cheapest first, as the upgrades are.
void Player::buyEssenceUpgrades() {
    if (!goTo("Portal"))
        return;
    std::optional<ShownElement> button;
    for (const ShownElement* control : Sight::Now().Pressable("Portal/Container/Scroll/Cards/Essence"))
        button = *control;
    if (!button || !press(*button))
        return;
    const int bought = buyCheapest("Essence Upgrades/Container/List", false);
    if (isTracing)
        std::cerr << Format("{:>8.1f} bought {} essence upgrades\n", played, bought);
    for (const ShownElement* control : Sight::Now().Pressable("Essence Upgrades/Container"))
        if (isCross(*control)) {
            press(*control);
            break;
        }
}

void Player::claimQuests() {
    if (!goTo("Quests"))
        return;
    if (const std::optional<ShownElement> all = Sight::Now().Showing("All", "Tabs"); all && all->IsInteractable)
        press(*all);
    for (int i = 0; i < MostPressesAtOnce; ++i) {
        std::vector<Sight::Icon> icons = Sight::Icons("Quests/Container");
        std::erase_if(icons, [](const Sight::Icon& icon) { return !icon.HasBadge; });
        if (icons.empty())
            return;
        if (!openIcon(*icons.front().Object))
            return;
        const Sight detail = Sight::Now();
        std::optional<ShownElement> claim;
        for (const ShownElement* control : detail.Pressable())
            if (hasWord(control->Text, "Claim"))
                claim = *control;
        if (claim)
            press(*claim);
        for (const ShownElement* control : Sight::Now().Pressable())
            if (isCross(*control) && !isUnder(*control, "Main Container/Quests/Container"))
                press(*control);
        if (!claim)
            return;
    }
}

void Player::equipGear() {
    if (!goTo("Gear"))
        return;
    const Sight sight = Sight::Now();
    for (const ShownElement* control : sight.Pressable("Gear/Container"))
        if (control->Text == "Equip" && press(*control))
            return chooseAll(true);
}

void Player::openChests() {
    goTo("Heroes");
    const Sight sight = Sight::Now();
    std::optional<ShownElement> chests;
    for (const ShownElement* control : sight.Pressable("Stage Bar"))
        if (control->Object->Name == "Chests")
            chests = *control;
    if (!chests || !press(*chests))
        return;
    for (int i = 0; i < MostDialogPresses; ++i) {
        const Sight open = Sight::Now();
        const std::optional<ShownElement> daily = open.Showing("Daily Chest");
        if (daily && daily->IsInteractable && daily->IsControl()) {
            press(*daily);
            continue;
        }
        const Controls controls = open.Pressable("Chests");
        const auto opener = std::find_if(controls.begin(), controls.end(), [](const ShownElement* control) {
            return (control->Text == "Open" || control->Text.starts_with("Open ")) && !CostsMoney(*control);
        });
        if (opener == controls.end())
            break;
        press(**opener);
    }
    for (int i = 0; i < 3 && Sight::Now().Dialog(); ++i)
        leaveDialog();
}

void Player::tendHeroes() {
    if (!goTo("Heroes"))
        return;
    const std::vector<Sight::Icon> faces = Sight::Icons("Heroes/Container/Scroll");
    for (const Sight::Icon& face : faces) {
        if (!openIcon(*face.Object))
            continue;
        for (int i = 0; i < MostPressesAtOnce; ++i) {
            const Sight detail = Sight::Now();
            const Controls controls = detail.Pressable("Hero Info");
            const auto rank = std::find_if(controls.begin(), controls.end(), [](const ShownElement* control) {
                return control->Text.starts_with("Rank") && !CostsMoney(*control);
            });
            if (rank == controls.end() || !press(**rank))
                break;
        }
        if (const std::optional<ShownElement> tab = Sight::Now().Showing("Evolve", "Tabs");
            tab && tab->IsInteractable) {
            press(*tab);
            // The button carries its price in dungeon coins; the evolution plays for a few seconds.
            for (const ShownElement* control : Sight::Now().Pressable("Hero Info/Container/Scroll"))
                if (control->Text.starts_with("Evolve") && !CostsMoney(*control) && press(*control)) {
                    rest(EvolutionSeconds);
                    break;
                }
        }
        for (int i = 0; i < 3 && Sight::Now().Dialog(); ++i)
            leaveDialog();
        goTo("Heroes");
    }
}

bool Player::Progress::IsStalled(double now) const {
    return now - At > StallSeconds;
}

void Player::usePortals() {
    if (!goTo("Portal"))
        return;
    // Away from the stages, the party comes back once it stops winning there.
    const Sight sight = Sight::Now();
    std::optional<ShownElement> exit;
    for (const ShownElement* card : sight.Pressable("Portal/Container/Scroll/Cards"))
        if (hasWord(card->Text, "Exit"))
            exit = *card;
    if (isAway && !exit)
        cameBack(); // the area was left without the bot, at its end or by the game
    isAway = exit.has_value();
    if (isAway) {
        if (away.IsStalled(played) && press(*exit)) {
            for (int i = 0; i < MostDialogPresses && leaveDialog(); ++i) {
            }
            cameBack();
        }
        return;
    }
    const bool isStalled = stages.IsStalled(played);
    // A boss that shrugs off the party's hits is answered soon, as a player who sees it would: the heroes it is immune
    // to make way within a minute and a half, rather than after a stall, and the new party has the two whiles of a
    // changed party to pass.
    if (!isStalled && played - stages.At > ImmuneHoldSeconds && swapTriedAt != stages.Best && isHeldByImmunity()) {
        swapTriedAt = stages.Best;
        if (reshuffle(heldSince())) {
            swappedAt = stages.Best;
            stages.At = played;
            return;
        }
    }
    // A run that stands still short of the best of the run before is given a second while, as one that changes its
    // party is: its gold still buys levels, and a renewal there would pay less than the last.
    if (isStalled && reshuffledAt != stages.Best) {
        reshuffledAt = stages.Best;
        if (reshuffle(played - StallSeconds) || swappedAt == stages.Best || stages.Best < lastRunBest) {
            stages.At = played; // the new party, or the same, has its own while to pass
            return;
        }
    }
    if (isStalled && renew())
        return;
    // A dungeon, raid or challenge is fought whenever the portal lets the party in.
    for (const ShownElement* card : sight.Pressable("Portal/Container/Scroll/Cards"))
        if (!hasWord(card->Text, "Renewal") && !isUnder(*card, "Coins") && !isUnder(*card, "True Death") &&
            !hasWord(card->Text, "Unlocks at") && enterBattle(card->Object->Path()))
            return;
}

std::vector<HeroRow> Player::heroRows(std::string_view tab) {
    if (!goTo("Heroes"))
        return {};
    if (const std::optional<ShownElement> button = Sight::Now().Showing(tab, "Heroes/Container/Tabs");
        button && button->IsInteractable)
        press(*button);
    return Sight::Now().HeroRows();
}

// Only what the stages raised counts: the words seen in a dungeon, raid or challenge stay there.
double Player::heldSince() const {
    return std::max(stages.At, backAt);
}

bool Player::isHeldByImmunity() const {
    return std::any_of(immunitiesSeen.begin(), immunitiesSeen.end(),
                       [this](const auto& seen) { return seen.second > heldSince(); });
}

// A party that stands still at a boss may be dealing what the boss is immune to, as the game's tip warns, and the hits
// say so over the boss ("fire immune!"). The heroes whose damage carries a word the bot saw there lately
// ("Physical / Melee / Fire") then give their places to heroes in reserve whose damage carries none, the worthiest
// first (a hero's worth is what it deals at level 1 with no rank, as the reserve and the recruits show it): each to
// one worth at least half as much, since the boss takes nothing from the hero who leaves and gold soon levels the
// newcomer, or to anyone when the immunity takes most of the party's damage. Returns whether the party changed.
bool Player::reshuffle(double since) {
    std::vector<std::string> immune;
    for (const auto& [word, seen] : immunitiesSeen)
        if (seen >= since)
            immune.push_back(word);
    if (immune.empty())
        return false;
    const auto carries = [&immune](const HeroRow& hero) {
        return std::any_of(hero.Words.begin(), hero.Words.end(), [&immune](const std::string& word) {
            const std::string lower = ToLower(word);
            return std::any_of(immune.begin(), immune.end(),
                               [&lower](const std::string& each) { return lower.starts_with(each); });
        });
    };
    std::vector<HeroRow> leaving = heroRows("Active");
    double total = 0, landing = 0;
    for (const HeroRow& hero : leaving) {
        total += hero.Damage;
        landing += carries(hero) ? 0 : hero.Damage;
    }
    std::erase_if(leaving, [&carries](const HeroRow& hero) { return !carries(hero); });
    std::vector<HeroRow> joining = heroRows("Reserve");
    std::erase_if(joining, carries);
    for (const HeroRow& hero : joining)
        noteWorth(hero);
    // A hero never seen at level 1 (such as the first, who is never for hire) is the last newcomer to be taken, and
    // is let go only when the immunity cripples the party.
    std::stable_sort(leaving.begin(), leaving.end(), [this](const HeroRow& a, const HeroRow& b) {
        return worthOf(a).value_or(Unmeasured) < worthOf(b).value_or(Unmeasured);
    });
    std::stable_sort(joining.begin(), joining.end(), [this](const HeroRow& a, const HeroRow& b) {
        return worthOf(a).value_or(0) > worthOf(b).value_or(0);
    });
    const bool isCrippled = landing < MostDamageLost * total;
    std::size_t swaps = 0;
    while (swaps < std::min(leaving.size(), joining.size()) &&
           (isCrippled ||
            worthOf(joining[swaps]).value_or(0) >= FairWorthShare * worthOf(leaving[swaps]).value_or(Unmeasured)))
        ++swaps;
    if (isTracing) {
        std::string words;
        for (const std::string& word : immune)
            words += (words.empty() ? "" : ", ") + word;
        std::cerr << Format("{:>8.1f} stalled at {}: immune to {}; {} of the party carry it and land {:.0f}% of the "
                            "damage; {} changes\n",
                            played, stages.Best, words, leaving.size(), total > 0 ? 100 * landing / total : 0, swaps);
    }
    if (swaps == 0)
        return false;
    leaving.resize(swaps);
    joining.resize(swaps);
    const std::vector<HeroRow>& reserve = joining;

    std::size_t swapped = 0;
    for (std::size_t i = 0; i < swaps; ++i)
        if (sendToReserve(leaving[i])) {
            heroRows("Reserve");
            if (makeActive(reserve[i]))
                ++swapped;
        }
    if (swapped > 0)
        rankEvenly(); // the shards given back raise the newcomers to the others' ranks first
    heroRows("Active");
    if (isTracing)
        std::cerr << Format("{:>8.1f} {} heroes from the reserve take the field\n", played, swapped);
    return swapped > 0;
}

// A hero who has fallen at the boss cannot leave the party ("Reclaim & Reserve" waits, pale) until the next battle
// stands it up again, so the bot looks again for a while, as a player would.
bool Player::sendToReserve(const HeroRow& hero) {
    for (double waited = 0;; waited += FallenLookEvery) {
        heroRows("Active");
        const std::vector<Sight::Icon> faces = Sight::Icons(hero.Path);
        if (faces.empty() || !openIcon(*faces.front().Object))
            return false;
        std::optional<ShownElement> button;
        const Sight detail = Sight::Now();
        for (const ShownElement& element : detail.Elements())
            if (element.What == Kind::Button && element.Text.starts_with("Reclaim & Reserve") &&
                isUnder(element, "Hero Info/"))
                button = element;
        const bool reserved = button && button->IsInteractable && !CostsMoney(*button) && press(*button);
        leaveDialogs();
        goTo("Heroes");
        if (reserved || !button || waited >= MostWaitForFallen)
            return reserved;
        rest(FallenLookEvery);
    }
}

// A new run starts every hero at level 1, which is when heroes are best compared: the whole party goes to the
// reserve, taking back the shards on its ranks (the game asks gems for that only of a hero who holds much of them),
// and there every hero shows what it deals with no rank. The worthiest take the field, and the shards rank them evenly.
void Player::chooseParty() {
    const std::size_t size = heroRows("Active").size();
    std::optional<ShownElement> reserveAll;
    for (const ShownElement* control : Sight::Now().Pressable("Heroes/Container"))
        if (control->Text.starts_with("Move All to Reserve") && !CostsMoney(*control))
            reserveAll = *control;
    if (size == 0 || !reserveAll || !press(*reserveAll)) {
        if (isTracing)
            std::cerr << Format("{:>8.1f} the party of {} stays: it cannot all go to the reserve\n", played, size);
        return;
    }
    leaveDialogs();
    std::vector<HeroRow> reserve = heroRows("Reserve");
    for (const HeroRow& hero : reserve)
        noteWorth(hero);
    std::stable_sort(reserve.begin(), reserve.end(),
                     [this](const HeroRow& a, const HeroRow& b) { return worthOf(a) > worthOf(b); });
    // Down the list until the party is whole again, past any hero that will not come.
    std::string names;
    std::size_t chosen = 0;
    for (const HeroRow& hero : reserve) {
        if (chosen == size)
            break;
        heroRows("Reserve");
        if (makeActive(hero)) {
            ++chosen;
            names += (names.empty() ? "" : ", ") + hero.Name;
        }
    }
    rankEvenly();
    if (isTracing)
        std::cerr << Format("{:>8.1f} the new run's party: {} of {} ({})\n", played, chosen, size, names);
}

bool Player::makeActive(const HeroRow& hero) {
    bool made = false;
    for (const ShownElement* control : Sight::Now().Pressable(hero.Path + "/"))
        if (hasWord(control->Text, "Active") && press(*control)) {
            made = true;
            break;
        }
    leaveDialogs();
    return made;
}

// Spread over the whole party, the shards buy the most, and no hero then holds so many that taking them back costs
// gems. The game ranks the party evenly only when it has four heroes or more; a smaller one is ranked hero by hero.
void Player::rankEvenly() {
    heroRows("Active");
    for (const ShownElement* control : Sight::Now().Pressable("Heroes/Container"))
        if (control->Text == "Auto Rank" && press(*control)) {
            leaveDialogs();
            return;
        }
    tendHeroes();
}

void Player::leaveDialogs() {
    for (int i = 0; i < MostDialogPresses && leaveDialog(); ++i) {
    }
}

void Player::noteWorth(const HeroRow& hero) {
    if (hero.Level <= 1)
        worth[hero.Name] = hero.Damage;
}

std::optional<double> Player::worthOf(const HeroRow& hero) const {
    const auto known = worth.find(hero.Name);
    return known != worth.end() ? std::optional(known->second) : std::nullopt;
}

// Time spent in a dungeon, raid or challenge is no time that the stages stood still.
void Player::cameBack() {
    isAway = false;
    stages.At += played - away.Since;
    backAt = played;
}

bool Player::renew() {
    for (const std::string_view card : {"True Death", "Renewal"}) {
        goTo("Portal");
        const Sight sight = Sight::Now();
        std::optional<ShownElement> chosen;
        for (const ShownElement* control : sight.Pressable("Portal/Container/Scroll/Cards"))
            if (isUnder(*control, card))
                chosen = *control;
        if (!chosen || !press(*chosen))
            continue;
        for (int i = 0; i < MostDialogPresses && leaveDialog(); ++i) {
        }
        for (const ShownElement* control : Sight::Now().Pressable())
            if (control->Text.starts_with("Use Portal") && !CostsMoney(*control)) {
                press(*control);
                // The new run opens with a window of what the portal gave, once the stages have come back.
                rest(3);
                for (double waited = 0; waited < MostWaitForWindow && !Sight::Now().Dialog(); waited += 0.5)
                    rest(0.5);
                diary.Renewed(played, card == "True Death", today);
                lastRunBest = card == "True Death" ? 0 : stages.Best;
                stages = {.Best = 0, .At = played};
                reshuffledAt = 0;
                swapTriedAt = 0;
                swappedAt = 0;
                for (int j = 0; j < MostDialogPresses && leaveDialog(); ++j) {
                }
                if (card == "True Death")
                    buyEssenceUpgrades();
                chooseParty();
                stages.At = played;
                return true;
            }
        goTo("Heroes");
    }
    return false;
}

void Player::chooseAll(bool isAfresh) {
    if (isAfresh)
        for (const ShownElement* control : Sight::Now().Pressable("Select Loadout"))
            if (control->Text == "Clear All") {
                press(*control);
                break;
            }
    // A row refuses a tap once five are chosen, and still reads "Select": each row is tried once.
    std::set<const SceneObject*> tried;
    for (int i = 0; i < MostPressesAtOnce; ++i) {
        const Controls controls = Sight::Now().Pressable("Select Loadout");
        if (std::count_if(controls.begin(), controls.end(),
                          [](const ShownElement* control) { return control->Text == "Remove"; }) >= LoadoutSize)
            break;
        const auto select = std::find_if(controls.begin(), controls.end(), [&tried](const ShownElement* control) {
            return control->Text == "Select" && !tried.contains(control->Object.Get());
        });
        if (select == controls.end())
            break;
        tried.insert((*select)->Object.Get());
        if (!press(**select))
            break;
    }
    for (const ShownElement* control : Sight::Now().Pressable("Select Loadout"))
        if (control->Text == "Done")
            return void(press(*control));
}

bool Player::enterBattle(const std::string& cardPath) {
    if (!due(cardPath.c_str(), RetryEntryEvery))
        return false;
    const Controls cards = Sight::Now().Pressable(cardPath);
    if (cards.empty() || !press(*cards.front()))
        return false;
    for (int i = 0; i < MostDialogPresses && leaveDialog(); ++i) {
    }
    const Sight screen = Sight::Now();
    if (!screen.Showing("Battle", "Buttons")) {
        goTo("Portal");
        return false;
    }
    // The heading names the kind of place: "Dungeon: The Drowned Stair".
    std::string kind = "dungeon";
    for (const ShownElement& element : screen.Elements())
        if (const std::size_t colon = element.Text.find(':');
            element.What == Kind::Label && colon != std::string::npos && colon < 12 && colon > 0)
            if (const std::string word = ToLower(element.Text.substr(0, colon));
                word == "dungeon" || word == "raid" || word == "challenge") {
                kind = word;
                break;
            }
    for (const std::string_view choice : {"Heroes", "Items"}) {
        for (const ShownElement* control : Sight::Now().Pressable("Buttons"))
            if (control->Text.starts_with(choice) && press(*control)) {
                chooseAll(choice == "Items");
                break;
            }
    }
    for (const ShownElement* control : Sight::Now().Pressable())
        if (control->Text.starts_with("Battle") && !CostsMoney(*control)) {
            press(*control);
            rest(3);
            diary.Entered(played, today, kind);
            isAway = true;
            away = {.Best = 0, .At = played, .Since = played};
            return true;
        }
    goTo("Portal");
    return false;
}

} // namespace Ravelnor::Playtest
