#pragma once

#include "engine/core/Json.h"
#include "engine/core/Object.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ravelnor::Engine {

/// Something read from the pack that never changes: a sprite, a skeleton, a clip, a font. It is held as a `const T*`.
///
/// A kind of asset derives from this, names its section of the pack's index in `static constexpr std::string_view
/// Kind`, and has a constructor `T(const Json& entry, Assets& assets)`.
class Asset : public Object {
public:
    std::string Name;
};

/// The pack that the asset packer wrote, and the assets made from it so far. It outlives a run of the game.
class Assets {
public:
    /// Throws when the bytes are not a pack.
    explicit Assets(std::string packBytes);
    ~Assets();

    static std::unique_ptr<Assets> FromFile(const std::string& path);

    /// The running game's assets.
    static Assets& Current();

    /// The asset of that name, made on first use; null when the pack has none.
    template <class T>
    const T* Find(std::string_view name) {
        const Maker make = [](const Json& entry, Assets& assets) -> std::unique_ptr<Asset> {
            return std::make_unique<T>(entry, assets);
        };
        return static_cast<const T*>(find(T::Kind, name, make));
    }

    /// The same, where a missing one is an error.
    template <class T>
    const T& Get(std::string_view name) {
        if (const T* asset = Find<T>(name))
            return *asset;
        throwMissing(T::Kind, name);
    }

    std::vector<std::string> Names(std::string_view kind) const;

    /// The bytes that an entry's "data" member stands for. They live as long as the pack.
    std::string_view Data(const Json& entry) const;

    /// The data of an entry that is JSON, such as a scene.
    Json ReadJson(std::string_view kind, std::string_view name) const;

private:
    using Maker = std::unique_ptr<Asset> (*)(const Json&, Assets&);

    const Asset* find(std::string_view kind, std::string_view name, Maker make);
    const Json* entry(std::string_view kind, std::string_view name) const;
    [[noreturn]] static void throwMissing(std::string_view kind, std::string_view name);

    std::string bytes;
    std::string_view blobs;
    std::unique_ptr<Json> index;
    std::map<const Json*, std::unique_ptr<Asset>> made; // by entry
};

} // namespace Ravelnor::Engine
