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

/// A later part of a pack: the bytes of some pictures and clips, which may come while the game runs. Assets made from
/// it exist from the start, and ask `In` before they are drawn or heard.
struct PackPart {
    std::string Name;
    std::string File;   ///< beside the first part, or at the same address in a browser
    std::string Digest; ///< the SHA-256 of its file, in hex
    std::string Bytes;  ///< its data, zeros until it has come
    bool In = false;
};

/// The pack that the asset packer wrote, and the assets made from it so far. It outlives a run of the game.
///
/// A pack may come in parts. The first indexes every asset and holds what the game needs to begin; each later part
/// holds the bytes of some pages and clips, and may be taken at any time, in any order.
class Assets {
public:
    /// Throws when the bytes are not a first part.
    explicit Assets(std::string packBytes);
    ~Assets();

    /// The first part from that file, and every later part from the files beside it.
    static std::unique_ptr<Assets> FromFile(const std::string& path);

    /// Takes a later part of this pack, known by its digest; one that is in already is left as it is. False when the
    /// bytes are not one of its parts (damaged, cut short, or of another pack), which leaves everything as it was.
    [[nodiscard]] bool TakePart(std::string_view partBytes);

    /// The later parts in the order of their names, which are in or not.
    const std::vector<std::unique_ptr<PackPart>>& Parts() const { return parts; }

    /// Asks for a part that is not in to come before the others, for the game waits for it. The host takes the asks.
    void Hurry(const PackPart& part);
    std::vector<const PackPart*> TakeHurried();

    /// The parts that nobody waits for come once the game says that its first battle is set, so that they do not slow
    /// down what it needs first.
    void LetTheRestCome() { restMayCome = true; }
    bool RestMayCome() const { return restMayCome; }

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

    /// The bytes that an entry's "data" member stands for. They live as long as the pack; in a later part, they are
    /// zeros until that is in.
    std::string_view Data(const Json& entry) const;

    /// The later part that holds an entry's bytes; null for the first part.
    const PackPart* PartOf(const Json& entry) const;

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
    std::vector<std::unique_ptr<PackPart>> parts;
    std::vector<const PackPart*> hurried;
    bool restMayCome = false;
    std::map<const Json*, std::unique_ptr<Asset>> made; // by entry
};

} // namespace Ravelnor::Engine
