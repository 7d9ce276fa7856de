#pragma once

#include "engine/Engine.h"
#include "engine/canvas/Inspection.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ravelnor::Playtest {

/// What a player sees at one moment: the labels and controls in front, read as words and amounts. The bot decides
/// from this alone.
/// Controls seen at one moment, which stay readable after the screen has changed.
class Controls {
public:
    explicit Controls(std::vector<ShownElement> seen);
    Controls(Controls&&) = default;

    auto begin() const { return pointers.begin(); }
    auto end() const { return pointers.end(); }
    bool empty() const { return pointers.empty(); }
    const ShownElement* front() const { return pointers.front(); }

private:
    std::vector<ShownElement> owned;
    std::vector<const ShownElement*> pointers;
};

/// A hero in a list of the heroes screen: where its row is, the words of its damage and the damage it deals.
struct HeroRow {
    std::string Path;
    std::string Name;
    std::vector<std::string> Words;
    double Damage = 0;
    int Level = 0;
};

class Sight {
public:
    /// Looks at the screen as it is now.
    static Sight Now();

    /// The visible elements, those under a dialog left out.
    const std::vector<ShownElement>& Elements() const { return elements; }

    /// The controls that a press would work, whose path contains the part (all of them for an empty one).
    Controls Pressable(std::string_view within = {}) const;

    /// The first visible label or control whose text contains the words, within a part of the screen.
    std::optional<ShownElement> Showing(std::string_view words, std::string_view within = {}) const;

    /// The window that lies over the screens, if any: its name as the game calls it, such as "Offline".
    std::optional<std::string> Dialog() const;

    /// The main view in front ("Heroes", "Portal", ...), or the full-screen view over it.
    std::string View() const;

    /// The words that stand in the battle itself rather than on the interface: names over foes, and what rises from
    /// their hits, such as "fire\nimmune!".
    static std::vector<std::string> BattleWords();

    /// The heroes that the heroes screen lists, in its order from the top.
    std::vector<HeroRow> HeroRows() const;

    /// The number in the stage bar.
    std::optional<int> StageShown() const;

    /// Whether the control shows the little mark that says something new waits behind it.
    static bool HasBadge(const ShownElement& control);

    /// A picture that opens what it shows when tapped: a hero's face, a quest, an item.
    struct Icon {
        Ref<SceneObject> Object;
        bool HasBadge = false;
    };

    /// The icons on the screen that a press can reach, scrolled-away rows of lists included, within a part of it.
    static std::vector<Icon> Icons(std::string_view within);

private:
    std::vector<ShownElement> elements;
};

/// An amount as the game writes it: "7", "1,500", "1.79K", "3.2aa". None when the text holds no amount.
std::optional<double> ReadAmount(std::string_view text);

/// Whether a press on the control would spend real money or play an advertisement.
bool CostsMoney(const ShownElement& control);

} // namespace Ravelnor::Playtest
