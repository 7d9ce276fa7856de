/*
 * Checks a pack's header, parses its index, and hands out views into its data and assets built on
 * first request. The constructor takes the first part and makes room for each later one, which
 * TakePart then fills in place. Index entries, parts and their bytes are pointed at by assets and
 * by the maps here, so their addresses must not change while the pack lives. A lookup goes from
 * kind and name to an index entry, whose address is the key of the finished asset.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Sha256.h"

#include "engine/core/Format.h"
#include "engine/core/Runtime.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Ravelnor::Engine {

namespace {

constexpr std::string_view Magic = "RVPK";
constexpr std::size_t HeaderSize = 8; // the magic, then the length of the index

/// A pack's file holds the magic, the length of its index, the index as JSON, and then the data.
struct Container {
    Json Index;
    std::string_view Blobs;
};

// The result's Blobs points into the given bytes, so it must not outlive them.
Container open(std::string_view bytes) {
    std::uint32_t indexSize = 0;
    if (bytes.size() >= HeaderSize)
        std::memcpy(&indexSize, bytes.data() + Magic.size(), sizeof indexSize);
    // With fewer than 8 bytes indexSize stays 0, which ends the test before the subtraction could
    // wrap. In a file of 108 bytes an index of 100 passes and leaves no data, while 101 is
    // refused.
    if (!bytes.starts_with(Magic) || indexSize == 0 || indexSize > bytes.size() - HeaderSize)
        throw std::runtime_error("the asset pack is damaged");
    const std::string_view body = bytes.substr(HeaderSize);
    // Parsing without exceptions gives a discarded value for bad JSON. That is no object either,
    // so one test covers both.
    Json index = Json::parse(body.substr(0, indexSize), nullptr, false);
    if (!index.is_object())
        throw std::runtime_error("the asset pack is damaged");
    return {std::move(index), body.substr(indexSize)};
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    // Streaming an empty file inserts nothing and sets the fail bit, so an empty file is reported
    // like one that cannot be opened.
    if (!file || !(contents << file.rdbuf()))
        throw std::runtime_error(Format("cannot read the asset pack {}", path.string()));
    return contents.str();
}

/// A later part's file lies beside the first part: a name that could lead elsewhere is refused.
std::string partFile(std::string file) {
    if (file.empty() || file.find_first_of("/\\:") != std::string::npos || file.find("..") != std::string::npos)
        throw std::runtime_error("the asset pack is damaged");
    return file;
}

} // namespace

// Opens the member rather than the parameter, which has been moved from, for blobs keeps pointing
// into it. Each part gets its full size in zeros now, so that Data can give out views before the
// part has come.
Assets::Assets(std::string packBytes) : bytes(std::move(packBytes)) {
    Container first = open(bytes);
    blobs = first.Blobs;
    index = std::make_unique<Json>(std::move(first.Index));
    if (const auto listed = index->find("parts"); listed != index->end())
        for (const auto& [name, part] : listed->items())
            parts.push_back(std::make_unique<PackPart>(PackPart{
                .Name = name,
                .File = partFile(part.at("file").get<std::string>()),
                .Digest = part.at("digest").get<std::string>(),
                .Bytes = std::string(part.at("size").get<std::size_t>(), '\0'),
            }));
}

// Destroying the index needs the complete Json type, which is included here.
Assets::~Assets() = default;

// Every part has to load here, so one bad file fails the whole pack. For "data/game.pack", a part
// listed as "b.pack" is read from "data/b.pack".
std::unique_ptr<Assets> Assets::FromFile(const std::string& path) {
    auto pack = std::make_unique<Assets>(readFile(path));
    for (const auto& part : pack->parts)
        if (!pack->TakePart(readFile(std::filesystem::path(path).replace_filename(part->File))))
            throw std::runtime_error(Format("the asset pack's part {} is damaged, or of another pack", part->File));
    return pack;
}

bool Assets::TakePart(std::string_view partBytes) {
    // Known by its digest, before anything in it is read: damaged bytes would end the game when decoded.
    const std::string digest = Sha256Hex(partBytes);
    const auto part =
        std::find_if(parts.begin(), parts.end(), [&](const auto& listed) { return listed->Digest == digest; });
    if (part == parts.end())
        return false;
    if ((*part)->In) // in place, for the assets made already look at these bytes
        return true;
    try {
        // Nothing is changed until both checks pass. The sizes must be equal because the copy
        // below writes over a buffer that is already laid out and viewed by assets.
        const Container later = open(partBytes);
        if (later.Index.value("part", Json()) != (*part)->Name || later.Blobs.size() != (*part)->Bytes.size())
            return false;
        std::copy(later.Blobs.begin(), later.Blobs.end(), (*part)->Bytes.begin());
    } catch (const Json::exception&) {
        // The JSON library's exceptions do not derive from std::runtime_error, so each kind needs
        // its own handler.
        return false;
    } catch (const std::runtime_error&) {
        return false;
    }
    (*part)->In = true;
    return true;
}

// A part is queued once however often it is asked for; after TakeHurried has emptied the queue it
// can be asked for again.
void Assets::Hurry(const PackPart& part) {
    if (!part.In && std::find(hurried.begin(), hurried.end(), &part) == hurried.end())
        hurried.push_back(&part);
}

std::vector<const PackPart*> Assets::TakeHurried() {
    return std::exchange(hurried, {});
}

Assets& Assets::Current() {
    return Runtime::Current().GetHost().Content;
}

std::vector<std::string> Assets::Names(std::string_view kind) const {
    std::vector<std::string> names;
    if (const auto section = index->find(kind); section != index->end())
        for (const auto& item : section->items())
            names.push_back(item.key());
    return names;
}

// An entry with "data": [100, 40] means 40 bytes from offset 100 of the first part, and [100, 40,
// "b"] the same range in part "b". An offset past the end makes substr throw; a range that only
// ends too late comes back shorter and is caught by the size test.
std::string_view Assets::Data(const Json& described) const {
    const Json& range = described.at("data");
    const auto size = range.at(1).get<std::size_t>();
    const PackPart* part = PartOf(described);
    const std::string_view data =
        (part ? std::string_view(part->Bytes) : blobs).substr(range.at(0).get<std::size_t>(), size);
    if (data.size() != size)
        throw std::runtime_error("the asset pack is cut short");
    return data;
}

const PackPart* Assets::PartOf(const Json& described) const {
    const Json& range = described.at("data");
    if (range.size() < 3)
        return nullptr;
    for (const auto& part : parts)
        if (range[2] == part->Name)
            return part.get();
    // A part name that is not listed must not give null, which would send the caller to the first
    // part's bytes.
    throw std::runtime_error("the asset pack is damaged");
}

// Parses anew on each call and keeps nothing. The entry's part must be in, for its zeros are not
// JSON and parsing them throws.
Json Assets::ReadJson(std::string_view kind, std::string_view name) const {
    const Json* described = entry(kind, name);
    if (!described)
        throwMissing(kind, name);
    return Json::parse(Data(*described));
}

const Asset* Assets::find(std::string_view kind, std::string_view name, Maker make) {
    const Json* described = entry(kind, name);
    if (!described)
        return nullptr;
    // A constructor may look up further assets; std::map keeps this reference valid while they are
    // inserted. If it throws, the slot stays null and the next call tries again.
    std::unique_ptr<Asset>& asset = made[described];
    if (!asset) {
        asset = make(*described, *this);
        // Set after construction, so an asset's constructor cannot read its own Name.
        asset->Name = name;
    }
    return asset.get();
}

const Json* Assets::entry(std::string_view kind, std::string_view name) const {
    const auto section = index->find(kind);
    if (section == index->end())
        return nullptr;
    const auto found = section->find(name);
    return found == section->end() ? nullptr : &*found;
}

void Assets::throwMissing(std::string_view kind, std::string_view name) {
    throw std::runtime_error(Format("there is no {} \"{}\"", kind, name));
}

} // namespace Ravelnor::Engine
