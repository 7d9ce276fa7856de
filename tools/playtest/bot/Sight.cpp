#include "playtest/bot/Sight.h"

#include "engine/canvas/Image.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/WorldLabel.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "playtest/OnScreen.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace Ravelnor::Playtest {

namespace {

using Kind = ShownElement::Kind;

constexpr std::string_view DialogsPath = "Interface/Dialogs/";
constexpr std::string_view StageWord = "STAGE ";

constexpr std::string_view MainViews = "Main Container";
constexpr std::string_view HeroListPath = "Heroes/Container/Scroll/Content/";

// Marks that a press spends money or plays a video: prices in money, and the picture of a video on a button.
constexpr std::array<std::string_view, 4> MoneySigns = {"$", "€", "£", "¥"};
constexpr std::string_view VideoPicture = "video";

constexpr std::string_view FirstSuffixes[] = {"K", "M", "B", "T"};
constexpr int Letters = 26;

std::vector<std::string_view> segments(const ShownElement& element, std::string& path) {
    path = element.Object->Path();
    return Split(path, '/');
}

/// The power of a thousand that a suffix stands for, or -1.
int tierOf(std::string_view suffix) {
    for (std::size_t i = 0; i < std::size(FirstSuffixes); ++i)
        if (suffix == FirstSuffixes[i])
            return static_cast<int>(i) + 1;
    if (suffix.size() != 2 || !std::islower(static_cast<unsigned char>(suffix[0])))
        return -1;
    const int letter = suffix[0] - 'a';
    if (suffix[1] == suffix[0])
        return static_cast<int>(std::size(FirstSuffixes)) + 1 + letter;
    if (std::isdigit(static_cast<unsigned char>(suffix[1])))
        return static_cast<int>(std::size(FirstSuffixes)) + 1 + letter + Letters * (suffix[1] - '0');
    return -1;
}

} // namespace

Sight Sight::Now() {
    Sight sight;
    sight.elements = OnScreen::Visible();
    return sight;
}

std::vector<std::string> Sight::BattleWords() {
    std::vector<std::string> words;
    for (const Ref<Renderer>& renderer : Drawing::Current().Renderers.All())
        if (const auto* label = dynamic_cast<const WorldLabel*>(renderer.Get());
            label && label->IsActive() && label->Tint.A > 0 && !label->Text().empty())
            words.push_back(label->Text());
    return words;
}

Controls::Controls(std::vector<ShownElement> seen) : owned(std::move(seen)) {
    for (const ShownElement& element : owned)
        pointers.push_back(&element);
}

Controls Sight::Pressable(std::string_view within) const {
    std::vector<ShownElement> controls;
    for (const ShownElement& element : elements)
        if (element.IsControl() && element.IsInteractable && element.Object->IsActive() &&
            Contains(element.Object->Path(), within))
            controls.push_back(element);
    return Controls(std::move(controls));
}

std::optional<ShownElement> Sight::Showing(std::string_view words, std::string_view within) const {
    for (const ShownElement& element : elements)
        if (Contains(ReplaceAll(element.Text, "\n", " "), words) && Contains(element.Object->Path(), within))
            return element;
    return std::nullopt;
}

std::optional<std::string> Sight::Dialog() const {
    std::string path;
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        const std::vector<std::string_view> parts = segments(*element, path);
        if (path.starts_with(DialogsPath) && parts.size() > 2)
            return std::string(parts[2]);
    }
    return std::nullopt;
}

std::string Sight::View() const {
    std::string path;
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        const std::vector<std::string_view> parts = segments(*element, path);
        if (path.starts_with(DialogsPath))
            continue;
        // In a wide window the views stand in the left panel; on a phone, under the battle.
        const auto container = std::find(parts.begin(), parts.end(), MainViews);
        if (container != parts.end() && container + 1 != parts.end())
            return std::string(*(container + 1));
    }
    return {};
}

std::vector<HeroRow> Sight::HeroRows() const {
    // Rows come in the order that the list shows them, never in that of where they lie in memory: where the bot weighs
    // heroes alike it takes the one higher up, and a replay of the same game makes the same choices.
    std::vector<std::pair<const SceneObject*, HeroRow>> rows;
    const auto rowOf = [&rows](const SceneObject& label, int up) -> HeroRow& {
        const SceneObject* row = &label;
        for (int i = 0; i < up && row; ++i)
            row = row->Parent();
        const auto seen = std::find_if(rows.begin(), rows.end(), [row](const auto& each) { return each.first == row; });
        return seen != rows.end() ? seen->second : rows.emplace_back(row, HeroRow{}).second;
    };
    for (const ShownElement& element : elements) {
        if (!Contains(element.Object->Path(), HeroListPath))
            continue;
        const std::string& name = element.Object->Name;
        if (name == "DamageType") {
            const std::string words = ReplaceAll(element.Text, " ", "");
            for (const std::string_view word : Split(words, '/'))
                rowOf(*element.Object, 1).Words.emplace_back(word);
        } else if (name == "Dps") {
            rowOf(*element.Object, 2).Damage = ReadAmount(element.Text).value_or(0);
        } else if (name == "Level") {
            rowOf(*element.Object, 3).Level = static_cast<int>(ReadAmount(element.Text).value_or(0));
        } else if (name == "Name") {
            rowOf(*element.Object, 1).Name = element.Text;
        }
    }
    std::vector<HeroRow> found;
    for (auto& [row, hero] : rows)
        if (row && !hero.Words.empty() && !hero.Name.empty()) {
            hero.Path = row->Path();
            found.push_back(std::move(hero));
        }
    return found;
}

std::optional<int> Sight::StageShown() const {
    for (const ShownElement& element : elements)
        if (element.What == Kind::Label && element.Text.starts_with(StageWord))
            if (const std::optional<double> stage = ReadAmount(element.Text.substr(StageWord.size())))
                return static_cast<int>(*stage);
    return std::nullopt;
}

bool Sight::HasBadge(const ShownElement& control) {
    const SceneObject* badge = control.Object->Find("Badge");
    return badge && badge->IsActive();
}

std::vector<Sight::Icon> Sight::Icons(std::string_view within) {
    std::vector<Icon> icons;
    for (const auto& top : Scene::Current().TopObjects())
        top->Walk(Search::ActiveOnly, [&](SceneObject& object) {
            const auto* icon = object.Get<CurrentGame::UIGenericIconPartial>();
            if (icon && icon->Clickable && object.IsActive() && Contains(object.Path(), within))
                icons.push_back({object, icon->Badge && icon->Badge->Owner().IsActive()});
            return false;
        });
    return icons;
}

std::optional<double> ReadAmount(std::string_view text) {
    text = Trim(text);
    std::string digits;
    std::size_t i = 0;
    for (; i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.' || text[i] == ',');
         ++i)
        if (text[i] != ',')
            digits += text[i];
    const std::optional<double> number = ParseNumber(digits);
    if (digits.empty() || !number)
        return std::nullopt;
    const std::string_view rest = Trim(text.substr(i));
    if (rest.empty())
        return *number;
    const std::size_t suffixLength = std::min<std::size_t>(rest.find(' '), rest.size());
    const int tier = tierOf(rest.substr(0, suffixLength));
    if (tier < 0)
        return suffixLength == 0 ? std::optional<double>(*number) : std::nullopt;
    return *number * std::pow(1000.0, tier);
}

bool CostsMoney(const ShownElement& control) {
    for (std::string_view sign : MoneySigns)
        if (Contains(control.Text, sign))
            return true;
    bool showsVideo = false;
    control.Object->Walk(Search::ActiveOnly, [&](SceneObject& part) {
        const auto* image = part.Get<Image>();
        const Sprite* picture = image ? (image->Override ? image->Override : image->Picture) : nullptr;
        showsVideo = image && image->Enabled && picture && Contains(picture->Name, VideoPicture);
        return showsVideo;
    });
    return showsVideo;
}

} // namespace Ravelnor::Playtest
