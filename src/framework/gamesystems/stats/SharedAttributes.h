#pragma once

#include "framework/gamesystems/stats/Attribute.h"

#include <memory>

namespace Ravelnor::GameSystems {

/// A list of attributes that copies of its holder share, as a stat's working copies and a modifier's copies do.
/// It reads like an AttributeList and passes for one. A clone of a scene object gets a list of its own.
class SharedAttributes {
public:
    SharedAttributes() = default;
    SharedAttributes(AttributeList attributes) : list(std::make_shared<AttributeList>(std::move(attributes))) {}

    const AttributeList& List() const { return list ? *list : none; }
    operator const AttributeList&() const { return List(); }

    auto begin() const { return List().begin(); }
    auto end() const { return List().end(); }
    std::size_t size() const { return List().size(); }
    bool empty() const { return List().empty(); }
    const Attribute& operator[](std::size_t index) const { return List().at(index); }

    /// The list itself, made now if there was none. Every sharer sees the changes.
    AttributeList& Edit() {
        if (!list)
            list = std::make_shared<AttributeList>();
        return *list;
    }
    void push_back(const Attribute& attribute) { Edit().push_back(attribute); }

    /// What the holder lists in its Describe.
    std::shared_ptr<AttributeList>& Field() { return list; }

private:
    static inline const AttributeList none;

    std::shared_ptr<AttributeList> list;
};

} // namespace Ravelnor::GameSystems
