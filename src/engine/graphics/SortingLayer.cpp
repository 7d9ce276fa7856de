/*
 * Turns the names of sorting layers into ranks and back. The content's two lists are joined into
 * one, back to front, and a layer keeps only its distance from "Default" and whether it lies over
 * the interface.
 */
#include "engine/graphics/SortingLayer.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"

#include <nlohmann/json.hpp>

namespace Ravelnor::Engine {

namespace {

struct LayerList : Asset {
    static constexpr std::string_view Kind = "data";

    LayerList(const Json& entry, Assets& assets) {
        const Json lists = Json::parse(assets.Data(entry));
        lists.at("underInterface").get_to(Names);
        // Must be taken between the two lists: the count so far is the index of the first name in
        // the second.
        FirstOverInterface = Count(Names);
        for (const Json& name : lists.at("overInterface"))
            Names.push_back(name.get<std::string>());
        // Has to wait until both lists are in Names, which IndexOf searches. Content without a
        // "Default" fails here.
        Default = IndexOf("Default");
    }

    static const LayerList& Of(Assets& assets) { return assets.Get<LayerList>("sorting-layers"); }

    int IndexOf(std::string_view name) const {
        const auto found = std::find(Names.begin(), Names.end(), name);
        if (found == Names.end())
            ContentReader::Fail(Format("there is no sorting layer \"{}\"", name));
        return static_cast<int>(found - Names.begin());
    }

    std::vector<std::string> Names;
    int Default = 0;
    int FirstOverInterface = 0;
};

} // namespace

SortingLayer SortingLayer::Named(std::string_view name) {
    ContentReader reader(Assets::Current());
    SortingLayer layer;
    layer.ReadShorthand(name, reader);
    return layer;
}

const std::string& SortingLayer::Name() const {
    const LayerList& list = LayerList::Of(Assets::Current());
    // Undoes the subtraction in ReadShorthand, so rank and list must come from the same content.
    return At(list.Names, list.Default + rank);
}

void SortingLayer::Describe(Fields& fields) {
    fields.Copied(rank).Copied(isOverInterface);
}

void SortingLayer::ReadShorthand(std::string_view name, ContentReader& reader) {
    const LayerList& list = LayerList::Of(reader.Content);
    const int index = list.IndexOf(name);
    // In a list of Ground, Default and Units, Ground gets rank -1 and Units 1. A layer that was
    // never read has rank 0, which is "Default", without any lookup.
    rank = index - list.Default;
    isOverInterface = index >= list.FirstOverInterface;
}

} // namespace Ravelnor::Engine
