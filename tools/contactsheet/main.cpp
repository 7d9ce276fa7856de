// Draws a dressed skeleton with the game's own renderer: a row for each animation, from its first moment to its last.

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/core/StoredSettings.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/text/WorldLabel.h"
#include "playtest/Photographer.h"

#include <cstdio>
#include <span>

using namespace Ravelnor;

namespace {

constexpr const char* Usage = R"(usage: contactsheet PACK OUT.png SKELETON [SHEET | SLOT=SPRITE...]
Each SHEET, such as units/heroes/tamric, dresses the slots that its sprites are named after: "arm" goes on armFar and
armNear, "face" takes "face-1" if there is no "face", and "pull-drawn" is what the slot pull shows as drawn.
SLOT=SPRITE, such as weapon=units/weapons/sword-3, dresses every slot whose name begins with SLOT, and
SLOT/KEY=SPRITE one of its other attachments. Later ones lie over earlier ones.
)";

// Nine moments cut an animation into eight equal steps. A column for the caption comes before
// them, so a row is ten cells wide.
constexpr int Moments = 9;
constexpr int CellPixels = 160;
// A cell is square: 160 pixels show 1.8 units of the world.
constexpr float CellUnits = 1.8f;
constexpr float FeetBelowMiddle = 0.65f;
constexpr float CaptionUnits = 0.2f;
constexpr Color Background{0.36f, 0.45f, 0.42f};
// As the battlefield lays it under every unit, so that feet can be seen to stay on it.
constexpr const char* ShadowSprite = "effects/world/shadow";
constexpr Color ShadowTint{1, 1, 1, 0.6f};

// An enemy's sheet has numbered faces, of which the game picks one.
constexpr const char* FirstVariant = "-1";

// Tries the word against every slot of the skeleton and throws if it dressed none, so a mistyped
// name does not pass unnoticed.
void dress(SkeletonAnimation& figure, const std::string& sheet) {
    Assets& pack = Assets::Current();
    bool isUsed = false;
    const std::size_t equals = sheet.find('=');
    const std::size_t slash = sheet.find('/');
    // A slash counts as the start of a key only before the equals sign. In "pull/drawn=a/b" the
    // slash is at 4 and the equals sign at 10, so there is a key; in "weapon=units/x" the first
    // slash comes after it, so there is none. A plain sheet has no equals sign at all.
    const bool hasKey = equals != std::string::npos && slash < equals;
    for (const SkeletonData::Slot& slot : figure.Data()->Slots) {
        if (hasKey) {
            // With a key the slot's name must match in full, unlike the prefix match below.
            if (slot.Name == sheet.substr(0, slash))
                isUsed |= figure.Dress(slot.Name, sheet.substr(slash + 1, equals - slash - 1),
                                       pack.Get<Sprite>(sheet.substr(equals + 1)));
            continue;
        }
        if (equals != std::string::npos) {
            if (slot.Name.starts_with(sheet.substr(0, equals)))
                isUsed |= figure.Dress(slot.Name, slot.Name, pack.Get<Sprite>(sheet.substr(equals + 1)));
            continue;
        }
        // The attachment named like the slot itself is left out here, since the shortened names
        // below look after it.
        for (const std::string& key : slot.Keys)
            if (const Sprite* other = pack.Find<Sprite>(sheet + "/" + slot.Name + "-" + key); other && key != slot.Name)
                isUsed |= figure.Dress(slot.Name, key, *other);
        const Sprite* sprite = nullptr;
        // Drops a letter at a time until a sprite fits: armFar tries "armFar", "armFar-1", "armFa"
        // and so on down to "arm". The longest match wins, and the numbered variant is tried for
        // the full name only.
        for (std::size_t length = slot.Name.size(); length > 0 && !sprite; --length) {
            const std::string name = sheet + "/" + slot.Name.substr(0, length);
            sprite = pack.Find<Sprite>(name);
            if (!sprite && length == slot.Name.size())
                sprite = pack.Find<Sprite>(name + FirstVariant);
        }
        isUsed |= sprite && figure.Dress(slot.Name, slot.Name, *sprite);
    }
    if (!isUsed)
        throw std::runtime_error("nothing in " + sheet + " fits this skeleton");
}

// Rows count downward while Y grows upward, so row 1 lies at -1.8.
Vec2 middleOfCell(float column, float row) {
    return Vec2{column, -row} * CellUnits;
}

/// All the figures share one clock, so those that are to be furthest along start first.
void addRow(Runtime& game, const SkeletonAnimation& model, const Animation& animation, float row) {
    auto& caption = game.GetScene().Create("Caption").Add<WorldLabel>();
    caption.SetText(animation.Name);
    caption.Style.Size = CaptionUnits;
    caption.Owner().SetPosition(middleOfCell(0, row));

    // Each frame moves on every figure made so far in the row. The one for moment 8 is made first
    // and gets eight steps, while the one for moment 0 comes last and gets none.
    for (int moment = Moments - 1; moment >= 0; --moment) {
        const Vec2 feet = middleOfCell(static_cast<float>(moment + 1), row) - Vec2{0, FeetBelowMiddle};
        auto& shadow = game.GetScene().Create("Shadow").Add<SpriteRenderer>();
        shadow.Picture = &Assets::Current().Get<Sprite>(ShadowSprite);
        shadow.Tint = ShadowTint;
        shadow.Owner().SetPosition(feet);
        SkeletonAnimation& figure = Clone(model, nullptr);
        // The model is inactive, so its clone has to be switched on.
        figure.Owner().SetActive(true);
        figure.Owner().SetPosition(feet);
        figure.SetAnimation(animation.Name, false);
        // Makes one frame of LongestStep last an eighth of the animation in game time: for 2 s
        // that is 0.25 s, and the eight steps add up to the whole 2 s.
        game.TimeScale = animation.Duration / (Moments - 1) / static_cast<float>(FrameTiming::LongestStep);
        if (moment > 0)
            game.Frame(FrameTiming::LongestStep);
    }
}

void drawSheet(Assets& pack, const std::string& file, const SkeletonData& skeleton, std::span<char*> sheets) {
    const int rows = Count(skeleton.Animations);
    SimulatedClock calendar;
    StoredSettings settings;
    Runtime game({calendar, settings, pack, {(Moments + 1) * CellPixels, rows * CellPixels}});

    auto& camera = game.GetScene().Create("Camera").Add<Camera>();
    camera.Height = static_cast<float>(rows) * CellUnits;
    camera.Background = Background;
    // The middle of ten columns is 4.5, and that of the rows is half the last row's index, so the
    // view covers all cells exactly.
    camera.Owner().SetPosition(middleOfCell(Moments / 2.0f, static_cast<float>(rows - 1) / 2));

    // Created inactive: it is only there to be dressed once and cloned for each cell.
    auto& model = game.GetScene().Create("Model", false).Add<SkeletonAnimation>();
    model.SetData(&skeleton);
    for (const char* sheet : sheets)
        dress(model, sheet);

    // A finished row is switched off, which stops its clock, until all are made.
    Scene& scene = game.GetScene();
    // Taken after the camera and the model are made, so that neither is switched with the cells.
    const std::size_t firstCell = scene.TopObjects().size();
    const auto showCells = [&](bool show) {
        for (std::size_t i = firstCell; i < scene.TopObjects().size(); ++i)
            scene.TopObjects()[i]->SetActive(show);
    };
    for (int row = 0; row < rows; ++row) {
        addRow(game, model, At(skeleton.Animations, row), static_cast<float>(row));
        showCells(false);
    }
    // No frame is run between this and the picture, so each figure keeps the moment it was brought
    // to.
    showCells(true);
    Playtest::Photographer().Save(file);
}

} // namespace

int main(int argumentCount, char** arguments) try {
    const std::span<char*> words(arguments, static_cast<std::size_t>(argumentCount));
    // The program's name, the pack, the picture and the skeleton; sheets may be left out, which
    // leaves the span of them empty.
    if (words.size() < 4) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const std::unique_ptr<Assets> pack = Assets::FromFile(words[1]);
    drawSheet(*pack, words[2], pack->Get<SkeletonData>(words[3]), words.subspan(4));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "contactsheet: %s\n", error.what());
    return EXIT_FAILURE;
}
