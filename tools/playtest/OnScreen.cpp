/*
 * Narrows the engine's list of shown elements to what a player could see or scroll to, and turns a
 * word of a script into an object and a point to press. The listing and the search for labels both
 * start from Visible, while an unquoted word is looked up by walking the active objects of the
 * scene. Either way Reach gets a list of candidates in order and takes the first that a press can
 * land on. Nothing is kept between calls, so a result describes the screen at that moment.
 */
#include "playtest/OnScreen.h"

#include "engine/canvas/Control.h"
#include "engine/core/Format.h"
#include "engine/core/Host.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"

namespace Ravelnor::Playtest::OnScreen {

namespace {

using Kind = ShownElement::Kind;

std::string_view nameOf(Kind kind) {
    switch (kind) {
    case Kind::Label: return "label";
    case Kind::Button: return "button";
    case Kind::Toggle: return "toggle";
    case Kind::Picture: return "picture";
    }
    return "";
}

// Remarks add up, and each brings its own leading space so that it can follow the closing bracket
// of a listing line directly: a disabled button that is cut off gives " disabled cut-off". A label
// is never called disabled.
std::string remarksOn(const ShownElement& element) {
    const std::pair<bool, std::string_view> remarks[] = {
        {element.What != Kind::Label && !element.IsInteractable, " disabled"},
        {element.InView.IsEmpty(), " scrolled-away"},
        {element.IsCutOff, " cut-off"},
        {element.LacksGlyph, " lacks-glyph"},
    };
    std::string text;
    for (const auto& [holds, remark] : remarks)
        text += holds ? remark : "";
    return text;
}

/// The likeliest first: the whole text before a part of one, and the caption of a control before other labels.
std::vector<Ref<SceneObject>> labelsMeantBy(std::string_view text) {
    std::vector<ShownElement> labels = LabelsWith(text);
    // False sorts before true, so the order is: whole text in a control, whole text elsewhere,
    // part in a control, part elsewhere. The comparison uses the raw text, so a label with a line
    // break, which LabelsWith matches through a space, ranks as a partial match.
    const auto rank = [&](const ShownElement& label) {
        return std::pair(label.Text != text, !label.Object->GetInParents<Control>());
    };
    // Stable, so that labels of equal rank keep the order in which Visible gave them.
    std::stable_sort(labels.begin(), labels.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    std::vector<Ref<SceneObject>> objects;
    for (const ShownElement& label : labels)
        objects.push_back(label.Object);
    return objects;
}

std::vector<Ref<SceneObject>> objectsCalled(const std::string& name) {
    const bool isFromTop = name.starts_with('/');
    std::vector<Ref<SceneObject>> objects;
    for (const auto& top : Scene::Current().TopObjects()) {
        top->Walk(Search::ActiveOnly, [&](SceneObject& object) {
            // The test of the name alone spares building a path for objects that cannot match.
            if (object.IsActive() && name.ends_with(object.Name)) {
                const std::string path = "/" + object.Path();
                // A leading slash asks for the whole path. Otherwise the added slash makes the
                // match begin at a full name: "Bar/Play" finds "/Hub/Bar/Play" but not
                // "/Hub/SideBar/Play".
                if (isFromTop ? path == name : path.ends_with("/" + name))
                    objects.push_back(object);
            }
            return false;
        });
    }
    return objects;
}

} // namespace

std::vector<ShownElement> Visible() {
    std::vector<ShownElement> elements = ShownElements();
    std::erase_if(elements, [](const ShownElement& element) {
        return element.IsCovered || (element.InView.IsEmpty() && !element.IsScrollable);
    });
    return elements;
}

std::string Listing() {
    std::string text;
    for (const ShownElement& element : Visible()) {
        const Rect& box = element.Bounds;
        const auto whole = [](float pixels) { return ToInt(std::round(pixels)); };
        // Bounds count upwards from the bottom, and the listing downwards from the top: on a
        // screen 1000 high, a box whose Max.Y is 900 is listed with a top of 100.
        text += Format("{:<6} \"{}\" {} [{} {} {} {}]{}\n", nameOf(element.What), ReplaceAll(element.Text, "\n", "\\n"),
                       element.Object->Path(), whole(box.Min.X), whole(Screen::Current().Size().Y - box.Max.Y),
                       whole(box.Width()), whole(box.Height()), remarksOn(element));
    }
    return text;
}

std::vector<ShownElement> LabelsWith(std::string_view text) {
    std::vector<ShownElement> labels = Visible();
    std::erase_if(labels, [&](const ShownElement& element) {
        return element.What != Kind::Label || !Contains(ReplaceAll(element.Text, "\n", " "), text);
    });
    return labels;
}

Target Reach(const Word& target) {
    const std::vector<Ref<SceneObject>> meant =
        target.IsQuoted ? labelsMeantBy(target.Text) : objectsCalled(target.Text);
    if (meant.empty())
        throw std::runtime_error(target.IsQuoted ? "no visible label has that text"
                                                 : "no active object is called " + target.Text);
    // Scrolling comes first because it moves the object, and the point must be where it lies
    // afterwards. A candidate that turns out to be unreachable has still been scrolled to.
    for (const Ref<SceneObject>& object : meant) {
        ScrollIntoView(*object);
        if (const std::optional<Vec2> point = PointToPress(*object))
            return {object, *point};
    }
    throw std::runtime_error(Format("{} is covered or off the screen", meant.front()->Path()));
}

} // namespace Ravelnor::Playtest::OnScreen
