#pragma once

#include <string>
#include <string_view>

namespace Ravelnor::Engine {

class ContentReader;
class Fields;

/// One of the planes in which the world is drawn. content/sorting-layers.yaml names them and gives their order.
/// Unless another is chosen it is the one called "Default".
class SortingLayer {
public:
    /// Throws for a name that the content does not list.
    static SortingLayer Named(std::string_view name);

    const std::string& Name() const;

    /// Higher is further in front.
    int Rank() const { return rank; }

    /// Whether it is drawn after the overlays, and so over the interface.
    bool IsOverInterface() const { return isOverInterface; }

    bool operator==(const SortingLayer&) const = default;

    void Describe(Fields& fields);
    void ReadShorthand(std::string_view name, ContentReader& reader);

private:
    int rank = 0;
    bool isOverInterface = false;
};

} // namespace Ravelnor::Engine
