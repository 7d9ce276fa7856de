#pragma once

#include "playtest/bot/Diary.h"
#include "playtest/bot/Sight.h"

#include <functional>
#include <map>

namespace Ravelnor::Playtest {

class Playthrough;

/// A free player: it looks at the screen, presses what a sensible player would, and lets the heroes fight between
/// looks. It never pays money or watches a video, and touches the game only through presses.
class Player {
public:
    Player(Playthrough& game, Diary& diary);

    /// Plays on for so many seconds of play, on the given day of the calendar. Throws when it is stuck: a window that
    /// it cannot leave, or long play with nothing bought and no battle won or lost.
    void Play(double seconds, int day = 1);

    /// The seconds it has played, over every call.
    double Played() const { return played; }

private:
    void turn();
    bool leaveDialog();
    bool goTo(std::string_view view);
    bool press(const ShownElement& control);
    /// Taps a picture that opens what it shows (a hero's face, a quest), scrolled into view first, and lets the
    /// screen settle. Returns whether a press could reach it.
    bool openIcon(SceneObject& icon);
    void rest(double seconds);

    /// Presses the cheapest purchase on the screen again and again while one can be made. Returns how many it made.
    /// With keepsGoal, something on that screen that cannot be paid for yet has gold saved for it a while.
    int buyCheapest(std::string_view within, bool keepsGoal);
    void noteGoal(const Sight& sight, std::string_view within);

    void levelHeroes();
    void recruit();
    void buyUpgrades();
    void buyEssenceUpgrades();
    void claimQuests();
    void equipGear();
    void openChests();
    void tendHeroes();
    void usePortals();
    bool enterBattle(const std::string& cardPath);

    /// In a list that picks heroes or items for the party, picks from the top while it may, and is done. The list puts
    /// the items of most stars first, so items are picked afresh; the heroes chosen before are kept.
    void chooseAll(bool isAfresh);

    /// The heroes that a tab of the heroes screen lists, top first.
    std::vector<HeroRow> heroRows(std::string_view tab);
    /// Changes the party for what the foes were immune to from the given time on; returns whether it changed.
    bool reshuffle(double since);
    /// Since when the stages have stood still, on the stages.
    double heldSince() const;
    /// Whether a foe on the stages has been immune to the party's hits since the last new best.
    bool isHeldByImmunity() const;
    /// Sends an active hero to the reserve, its shards given back; returns whether it went.
    bool sendToReserve(const HeroRow& hero);
    /// At the start of a run: the heroes worth most take the field, ranked evenly.
    void chooseParty();
    /// Presses a reserve row's "Make Active"; returns whether it could.
    bool makeActive(const HeroRow& hero);
    /// Spends the shards in hand on the party's ranks.
    void rankEvenly();
    void leaveDialogs();
    /// A hero's worth is what it deals at level 1 with no rank: what the Recruit tab and the reserve show at level 1.
    void noteWorth(const HeroRow& hero);
    std::optional<double> worthOf(const HeroRow& hero) const;

    void cameBack();
    /// Through the portal of true death when it is open, else that of renewal. Returns whether the party went.
    bool renew();
    bool due(const char* task, double every);

    Playthrough& game;
    Diary& diary;
    bool isTracing = false;
    double played = 0;
    int today = 1;
    bool sawPurchase = false;
    std::optional<int> stageShown;
    // The best stage or level seen, and when: on the stages, and in the dungeon, raid or challenge the party is in.
    struct Progress {
        int Best = 0;
        double At = 0;
        double Since = 0; ///< when the party went in
        bool IsStalled(double now) const;
    };
    Progress stages;
    Progress away;
    bool isAway = false;
    double backAt = 0;                                         ///< when the party last came back to the stages
    std::map<std::string, double, std::less<>> immunitiesSeen; ///< each word that a foe was immune to, and when last
    int reshuffledAt = 0; ///< the best of the run when its party last changed for a stall
    int swapTriedAt = 0;  ///< the best of the run when a boss's immunity last had the party looked over
    int swappedAt = 0;    ///< the best of the run when the party last changed at once for a boss's immunity
    int lastRunBest = 0;  ///< the best of the run before, since the last true death
    std::map<std::string, double, std::less<>> worth; ///< what each hero deals at level 1 with no rank, last seen
    double savingUntil = -1e9;
    double lastProgress = 0;
    int buyCountPresses = 0;
    std::map<std::string, double, std::less<>> lastDone;
};

} // namespace Ravelnor::Playtest
