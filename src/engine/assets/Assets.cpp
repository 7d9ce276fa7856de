#include "engine/assets/Assets.h"

#include "engine/core/Format.h"
#include "engine/core/Runtime.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <fstream>
#include <sstream>

namespace Ravelnor::Engine {

namespace {

constexpr std::string_view Magic = "RVPK";
constexpr std::size_t HeaderSize = 8; // the magic, then the length of the index

} // namespace

Assets::Assets(std::string packBytes) : bytes(std::move(packBytes)) {
    std::uint32_t indexSize = 0;
    if (bytes.size() >= HeaderSize)
        std::memcpy(&indexSize, bytes.data() + Magic.size(), sizeof indexSize);
    if (!bytes.starts_with(Magic) || indexSize == 0 || indexSize > bytes.size() - HeaderSize)
        throw std::runtime_error("the asset pack is damaged");
    const std::string_view body = std::string_view(bytes).substr(HeaderSize);
    index = std::make_unique<Json>(Json::parse(body.substr(0, indexSize)));
    blobs = body.substr(indexSize);
}

Assets::~Assets() = default;

std::unique_ptr<Assets> Assets::FromFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    if (!file || !(contents << file.rdbuf()))
        throw std::runtime_error(Format("cannot read the asset pack {}", path));
    return std::make_unique<Assets>(contents.str());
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

std::string_view Assets::Data(const Json& described) const {
    const Json& range = described.at("data");
    const auto size = range.at(1).get<std::size_t>();
    const std::string_view data = blobs.substr(range.at(0).get<std::size_t>(), size);
    if (data.size() != size)
        throw std::runtime_error("the asset pack is cut short");
    return data;
}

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
    std::unique_ptr<Asset>& asset = made[described];
    if (!asset) {
        asset = make(*described, *this);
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
