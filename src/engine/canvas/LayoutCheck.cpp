#include "engine/canvas/LayoutCheck.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/HitTest.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Inspection.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Toggle.h"
#include "engine/core/Format.h"
#include "engine/core/Host.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

#include <algorithm>
#include <limits>

namespace Ravelnor::Engine {

namespace {

constexpr float FaintestAlpha = 0.01f;

/// The smallest text, in canvas units, that can still be read on a narrow phone: a little under the size to which
/// labels shrink by default.
constexpr float LegibleSize = 7;

/// In canvas units: lines of text whose boxes merely touch are no fault.
constexpr float OverlapTolerance = 1;
constexpr float EdgePixels = 1; // in pixels: floating error at the edge of the screen

/// In canvas units: the least room between a text and a picture beside it, such as an amount and its currency's icon.
constexpr float PictureGap = 1;

/// Labels are named by their text, up to this many bytes of it.
constexpr std::size_t QuotedLength = 40;

constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr Rect Everywhere{{-Unlimited, -Unlimited}, {Unlimited, Unlimited}};

bool isWithin(const Rect& inner, const Rect& outer, float tolerance) {
    return inner.Min.X >= outer.Min.X - tolerance && inner.Min.Y >= outer.Min.Y - tolerance &&
           inner.Max.X <= outer.Max.X + tolerance && inner.Max.Y <= outer.Max.Y + tolerance;
}

} // namespace

std::string QuotedText(std::string_view text) {
    std::string plain = ReplaceAll(PlainText(text), "\n", " ");
    if (plain.size() > QuotedLength) {
        std::size_t end = QuotedLength;
        while (end > 0 && (static_cast<unsigned char>(plain[end]) & 0xC0) == 0x80) // not inside a character
            --end;
        plain = plain.substr(0, end) + "…";
    }
    return "\"" + plain + "\"";
}

namespace {

/// The first character of the text that its font draws as a question mark.
std::optional<RichCharacter> missingCharacter(const Label& label) {
    const Font& font = label.Style.Face ? *label.Style.Face : Assets::Current().Get<Font>("text");
    for (const RichCharacter& character : ReadRichText(label.Text())) {
        const Font& face = character.IsBold ? font.Bold() : font;
        if (character.Code > ' ' && face.GlyphFor(character.Code).Index == 0)
            return character;
    }
    return std::nullopt;
}

bool takesPresses(const SceneObject& object) {
    return object.Get<Control>() || object.Get<ScrollView>() || object.Get<PointerDownHandler>() ||
           object.Get<PointerClickHandler>() || object.Get<DragHandler>();
}

bool holdsElements(RectTransform& rect) {
    for (const RectTransform* child : rect.Children())
        if (child->Owner().IsActiveSelf())
            return true;
    return false;
}

bool isFaceOfControl(const Image& image) {
    for (const SceneObject* object = &image.Owner(); object; object = object->Parent())
        if (const Control* control = object->Get<Control>(); control && control->Face() == &image)
            return true;
    return false;
}

/// An image that shows nothing: no sprite now, and no colour of its own.
bool drawsNothing(const Image& image) {
    return !image.Picture && !image.Override && !image.IsSolid && image.FillAmount > 0;
}

/// Where an element is drawn, as the walk finds it.
struct Placing {
    float Alpha = 1;
    Rect Clip = Everywhere; ///< what the clipping rectangles around it leave
    bool IsClipped = false;
    float UnitsPerPixel = 1;
};

struct ShownLabel {
    Label* Text;
    Rect OnScreen;
    int Order = 0;           ///< in drawing order, among labels and pictures
    float UnitsPerPixel = 1; ///< of its own canvas

    /// How far, in pixels, two boxes may run into each other by rounding alone.
    float OverlapTolerance() const { return ::Ravelnor::Engine::OverlapTolerance / UnitsPerPixel; }
    float PictureGap() const { return ::Ravelnor::Engine::PictureGap / UnitsPerPixel; }
};

/// A picture that is drawn, with what of it can be seen.
struct ShownPicture {
    Image* Picture;
    Rect OnScreen;
    int Order = 0;
};

/// What a label is drawn on: the nearest element around it that draws a picture, such as its row, its button or its
/// panel; or, where nothing is drawn around it, the nearest one that holds something beside it, as a bar holds its
/// title and its buttons. Null for none.
const SceneObject* backingOf(const Label& label) {
    for (const SceneObject* object = label.Owner().Parent(); object; object = object->Parent())
        if (const Image* image = object->Get<Image>(); image && image->Enabled && !drawsNothing(*image))
            return object;
    const SceneObject* branch = &label.Owner();
    for (const SceneObject* object = branch->Parent(); object; branch = object, object = object->Parent())
        if (std::any_of(object->Children().begin(), object->Children().end(),
                        [&](const auto& child) { return child.get() != branch && child->IsActiveSelf(); }))
            return object;
    return nullptr;
}

/// How far apart two ranges are; below zero where they overlap.
float separation(float minA, float maxA, float minB, float maxB) {
    return std::max(minB - maxA, minA - maxB);
}

/// Walks the canvases in drawing order, and checks the elements within the one that it was asked about.
class LayoutWalk {
public:
    explicit LayoutWalk(const SceneObject* within) : within(within), screen{{}, Screen::Current().Size()} {}

    std::vector<LayoutFault> Run() {
        Canvas::UpdateLayouts();
        for (Canvas* canvas : CanvasSystem::Current().ActiveCanvases())
            visit(canvas->Transform(), {.UnitsPerPixel = 1 / canvas->ScaleFactor()}, within == nullptr);
        checkOverlaps();
        checkTextsOverPictures();
        return std::move(faults);
    }

private:
    void visit(RectTransform& rect, Placing placing, bool isInside) {
        SceneObject& object = rect.Owner();
        placing.Alpha *= rect.Shade.A * (rect.Group() ? rect.Group()->Alpha : 1);
        if (!object.IsActiveSelf() || placing.Alpha < FaintestAlpha || !object.World().Inverse())
            return;
        isInside = isInside || &object == within;

        if (isInside) {
            for (Graphic* graphic : rect.Graphics())
                if (graphic->Enabled && placing.Alpha * graphic->Tint.A >= FaintestAlpha)
                    checkGraphic(*graphic, placing);
            if (const Control* control = object.Get<Control>(); control && control->Interactable())
                checkControl(rect, placing);
        }

        if (rect.ClipsChildren) {
            placing.Clip = placing.Clip.Intersection(rect.ScreenRect());
            placing.IsClipped = true;
        }
        for (RectTransform* child : rect.Children())
            if (!rect.HasLayout() || !Layout::ReachOf(*child).Intersection(placing.Clip).IsEmpty())
                visit(*child, placing, isInside);
    }

    void checkGraphic(Graphic& graphic, const Placing& placing) {
        if (auto* label = dynamic_cast<Label*>(&graphic))
            checkLabel(*label, placing);
        else if (auto* image = dynamic_cast<Image*>(&graphic)) {
            checkImage(*image, placing);
            notePicture(*image, placing);
        }
    }

    void checkLabel(Label& label, const Placing& placing) {
        if (PlainText(label.Text()).empty())
            return;
        SceneObject& object = label.Owner();
        const TextLayout& layout = label.LaidOut();
        const Rect drawn = object.World().Bounds(layout.Bounds).Intersection(placing.Clip);
        const Rect onScreen = drawn.Intersection(screen);
        const std::string name = "label " + QuotedText(label.Text());
        if (drawn.IsEmpty())
            return; // clipped away, or scrolled out of its view
        if (onScreen.IsEmpty())
            return fail(object, name + " is off the screen");
        if (!UncoveredPoint(object, onScreen))
            return; // behind something in front, such as a dialog

        const float size = layout.Size * object.World().Direction({0, 1}).Length() * placing.UnitsPerPixel;
        if (layout.IsCutOff)
            fail(object, Format("{} is cut off: it does not fit its rectangle even at size {:.3g}", name, layout.Size));
        if (size < LegibleSize)
            fail(object,
                 Format("{} is drawn at {:.3g} units, smaller than the legible {:.3g}", name, size, LegibleSize));
        if (!isWithin(drawn, screen, EdgePixels))
            fail(object, name + " runs off the screen");
        if (const std::optional<RichCharacter> missing = missingCharacter(label))
            fail(object, Format("{} has \"{}\" (U+{:04X}), which its font lacks", name, missing->Bytes,
                                static_cast<std::uint32_t>(missing->Code)));
        labels.push_back({&label, onScreen, ++drawingOrder, placing.UnitsPerPixel});
    }

    void checkControl(RectTransform& rect, const Placing& placing) {
        SceneObject& object = rect.Owner();
        const Rect area = rect.ScreenRect().Intersection(placing.Clip);
        const Rect onScreen = area.Intersection(screen);
        const std::string_view name = object.Get<Toggle>() ? "toggle" : "button";
        if (area.IsEmpty())
            return;
        if (onScreen.IsEmpty())
            return fail(object, Format("{} is off the screen", name));
        if (!UncoveredPoint(object, onScreen))
            return;
        if (!isWithin(area, screen, EdgePixels))
            fail(object, Format("{} is partly off the screen", name));
        if (const Vec2 middle = onScreen.Center(); IsCoveredAt(object, middle))
            fail(object, Format("{} is covered by {}, which takes a press on its middle", name,
                                Require(HitTest(middle)).Path()));
    }

    void checkImage(Image& image, const Placing& placing) {
        SceneObject& object = image.Owner();
        if (!drawsNothing(image) || holdsElements(image.Transform()) || takesPresses(object) || isFaceOfControl(image))
            return;
        const Rect onScreen = image.Transform().ScreenRect().Intersection(placing.Clip).Intersection(screen);
        if (!onScreen.IsEmpty() && UncoveredPoint(object, onScreen))
            fail(object, "image has no sprite, and draws nothing");
    }

    void checkOverlaps() {
        for (std::size_t i = 0; i < labels.size(); ++i)
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                if (const Rect common = labels[i].OnScreen.Intersection(labels[j].OnScreen);
                    common.Width() > tolerance(labels[i], labels[j]) &&
                    common.Height() > tolerance(labels[i], labels[j]))
                    fail(labels[j].Text->Owner(),
                         Format("label {} overlaps label {} of {}", QuotedText(labels[j].Text->Text()),
                                QuotedText(labels[i].Text->Text()), labels[i].Text->Owner().Path()));
    }

    /// Two labels on canvases of different scales may run into each other by the rounding of either.
    static float tolerance(const ShownLabel& one, const ShownLabel& other) {
        return std::max(one.OverlapTolerance(), other.OverlapTolerance());
    }

    void notePicture(Image& image, const Placing& placing) {
        if (drawsNothing(image) || image.FillAmount <= 0)
            return;
        const Rect onScreen = image.Transform().ScreenRect().Intersection(placing.Clip).Intersection(screen);
        if (!onScreen.IsEmpty())
            pictures.push_back({&image, onScreen, ++drawingOrder});
    }

    /// A text must not run under a picture or a button that is drawn in front of it, nor run over or into one that it
    /// is laid out beside, within what it is drawn on (its row or its panel). A text laid out over a picture on
    /// purpose, as the level in a corner of an icon, one on a plate of its own over the picture, or one drawn on a
    /// button or a frame, is no fault; nor is a picture that veils all of it.
    void checkTextsOverPictures() {
        for (const ShownLabel& shown : labels) {
            const SceneObject& owner = shown.Text->Owner();
            const SceneObject* backing = backingOf(*shown.Text);
            if (!backing)
                continue;
            const Rect box = shown.Text->Transform().ScreenRect();
            for (const ShownPicture& picture : pictures) {
                const SceneObject& other = picture.Picture->Owner();
                if (!other.IsWithin(*backing) || owner.IsWithin(other) || other.IsWithin(owner))
                    continue;
                if (const std::string problem = pictureFault(shown, box, picture); !problem.empty())
                    fail(shown.Text->Owner(), Format("label {} {} {} {}", QuotedText(shown.Text->Text()), problem,
                                                     pictureKind(other), other.Path()));
            }
        }
    }

    std::string pictureFault(const ShownLabel& shown, const Rect& box, const ShownPicture& picture) const {
        const Rect& text = shown.OnScreen;
        const float tolerance = shown.OverlapTolerance();
        const Rect common = text.Intersection(picture.OnScreen);
        const bool crosses = common.Width() > tolerance && common.Height() > tolerance;
        if (picture.Order > shown.Order)
            return crosses && !isWithin(box, picture.OnScreen, tolerance) ? "runs under" : "";
        const Rect whole = picture.Picture->Transform().ScreenRect(); // it may be partly scrolled away
        if (isWithin(box, whole, tolerance))
            return ""; // drawn on the picture, as on a panel behind it
        if (isLaidOverBy(*shown.Text, *picture.Picture) && whole.Contains(box.Center()))
            return ""; // laid over its own element's picture, as the level in the corner of an icon
        if (isOnPlate(shown, picture))
            return ""; // it reads on a plate of its own, drawn over the picture
        const float beside = separation(text.Min.Y, text.Max.Y, picture.OnScreen.Min.Y, picture.OnScreen.Max.Y);
        const float apart = separation(text.Min.X, text.Max.X, picture.OnScreen.Min.X, picture.OnScreen.Max.X);
        if (crosses)
            return "runs over";
        return beside < -tolerance && apart < shown.PictureGap() ? "runs into" : "";
    }

    /// Whether the label and the picture are parts of one element side by side, so that the element lays the one
    /// over the other.
    static bool isLaidOverBy(const Label& label, const Image& picture) {
        return label.Owner().Parent() && label.Owner().Parent() == picture.Owner().Parent();
    }

    /// Whether a picture drawn between the given one and the text lies under all of the text, as the band under an
    /// icon's level and rank does.
    bool isOnPlate(const ShownLabel& shown, const ShownPicture& below) const {
        return std::any_of(pictures.begin(), pictures.end(), [&](const ShownPicture& plate) {
            return plate.Order > below.Order && plate.Order < shown.Order &&
                   isWithin(shown.OnScreen, plate.OnScreen, shown.OverlapTolerance());
        });
    }

    static std::string_view pictureKind(const SceneObject& object) {
        return object.Get<Toggle>() ? "toggle" : object.Get<Control>() ? "button" : "image";
    }

    void fail(SceneObject& object, std::string problem) { faults.push_back({object, std::move(problem)}); }

    const SceneObject* within;
    Rect screen;
    std::vector<ShownLabel> labels;
    std::vector<ShownPicture> pictures;
    int drawingOrder = 0;
    std::vector<LayoutFault> faults;
};

bool stopsPointer(const RectTransform& rect) {
    for (const Graphic* graphic : rect.Graphics())
        if (graphic->Enabled && graphic->RaycastTarget)
            return true;
    return rect.Owner().Get<Control>() != nullptr;
}

/// Walks the canvases in drawing order, counting what is drawn, and keeps the last backdrop that has something behind.
class BackdropSearch {
public:
    SceneObject* Run() {
        Canvas::UpdateLayouts();
        for (Canvas* canvas : CanvasSystem::Current().ActiveCanvases())
            visit(canvas->Transform(), 1, 0);
        return frontmost;
    }

private:
    void visit(RectTransform& rect, float alpha, int drawnByAncestors) {
        SceneObject& object = rect.Owner();
        alpha *= rect.Shade.A * (rect.Group() ? rect.Group()->Alpha : 1);
        if (!object.IsActiveSelf() || alpha < FaintestAlpha || !object.World().Inverse() ||
            (rect.Group() && !rect.Group()->RaycastTarget))
            return;
        if (drawn > drawnByAncestors && stopsPointer(rect) && isWithin(screen, rect.ScreenRect(), EdgePixels))
            frontmost = &object;
        int ownDrawn = 0;
        for (const Graphic* graphic : rect.Graphics())
            ownDrawn += graphic->Enabled && alpha * graphic->Tint.A >= FaintestAlpha;
        drawn += ownDrawn;
        for (RectTransform* child : rect.Children())
            visit(*child, alpha, drawnByAncestors + ownDrawn);
    }

    Rect screen{{}, Screen::Current().Size()};
    int drawn = 0;
    SceneObject* frontmost = nullptr;
};

} // namespace

std::string LayoutFault::Line() const {
    return (Object ? Object->Path() : "(gone)") + ": " + Problem;
}

std::vector<LayoutFault> CheckLayout(const SceneObject* within) {
    return LayoutWalk(within).Run();
}

SceneObject* FrontmostBackdrop() {
    return BackdropSearch().Run();
}

} // namespace Ravelnor::Engine
