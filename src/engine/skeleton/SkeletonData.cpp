/*
 * Turns a skeleton's JSON into numbered bones, slots, skins and animations, and finds them again
 * by name. The constructor reads in a fixed order, because each step resolves names against what
 * earlier ones stored: slots hang on bones, skins fill slots, and animations move both. Keys are
 * numbered as slots, skins and animations name them, so a number means the same key of its slot in
 * whichever of them it appears. None passes through the look-ups as "nothing there".
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/ContentReader.h"

#include <nlohmann/json.hpp>

namespace Ravelnor::Engine {

namespace {

template <class Named>
int indexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const Named& each) { return each.Name == name; });
    return found == list.end() ? SkeletonData::None : static_cast<int>(found - list.begin());
}

template <class T>
T read(const Json& json) {
    T value;
    ContentReader::Read(json, value);
    return value;
}

/// A key is a list: its time, `width` values, and perhaps an ease.
template <class ReadValue>
auto readKeys(const Json& tracks, const char* track, std::size_t width, ReadValue readValue) {
    // The call inside decltype is not run. It only tells which type of value the keys hold.
    std::vector<Animation::Key<decltype(readValue(tracks))>> keys;
    // A track that the animation leaves out yields no keys.
    for (const Json& key : tracks.value(track, Json::array())) {
        // The time takes one place, so anything past width + 1 is an ease. With width 2, [0.5, 3,
        // 4] has three elements and falls back to InOutSine, while a fourth element is read as the
        // ease.
        const Ease ease = key.size() > width + 1
                              ? static_cast<Ease>(ContentReader::ReadEnum(key.back(), TableOf(Ease{})))
                              : Ease::InOutSine;
        keys.push_back({read<float>(key.at(0)), readValue(key), ease});
    }
    return keys;
}

Vec2 vectorOfKey(const Json& key) {
    return {read<float>(key.at(1)), read<float>(key.at(2))};
}

template <class T>
T valueOfKey(const Json& key) {
    return read<T>(key.at(1));
}

} // namespace

SkeletonData::SkeletonData(const Json& entry, Assets& assets) {
    const Json skeleton = Json::parse(assets.Data(entry));
    readBones(skeleton.at("bones"));
    readSlots(skeleton.at("slots"));
    for (const auto& skin : skeleton.at("skins").items())
        skins[skin.key()] = readSkin(skin.value(), assets);
    // Looked up once the map is filled. Map nodes do not move, so the pointer stays good for as
    // long as the skin is in the map.
    defaultSkin = FindSkin("default");
    for (const auto& animation : skeleton.at("animations").items())
        Animations.push_back(readAnimation(animation.key(), animation.value()));
}

int SkeletonData::FindSlot(std::string_view name) const {
    return indexOf(Slots, name);
}

int SkeletonData::FindKey(int slot, std::string_view key) const {
    if (slot == None)
        return None;
    const std::vector<std::string>& keys = At(Slots, slot).Keys;
    const auto found = std::find(keys.begin(), keys.end(), key);
    return found == keys.end() ? None : static_cast<int>(found - keys.begin());
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    const auto found = skins.find(name);
    return found == skins.end() ? nullptr : &found->second;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    const int index = indexOf(Animations, name);
    return index == None ? nullptr : &At(Animations, index);
}

// The skin's own entry wins even if it has no sprite, so an empty place in a skin hides what the
// default skin has there. Unknown numbers need no test here, since Skin::Find answers null for
// them.
const Attachment* SkeletonData::FindAttachment(const Skin* skin, int slot, int key) const {
    const Attachment* own = skin ? skin->Find(slot, key) : nullptr;
    return own || !defaultSkin ? own : defaultSkin->Find(slot, key);
}

void SkeletonData::CheckAnimation(ContentCheck& check, std::string_view field, std::string_view name) const {
    if (!FindAnimation(name))
        check.Fail(field, Format("the skeleton \"{}\" has no animation \"{}\"", Name, name));
}

void SkeletonData::readBones(const Json& bones) {
    // The parent is sought among the bones read so far, before this one is added. That is why
    // parents must come first: one listed after its child would come out as None.
    for (const Json& bone : bones)
        Bones.push_back({read<std::string>(bone.at("name")), indexOf(Bones, bone.value("parent", "")),
                         read<Vec2>(bone.at("at")), read<float>(bone.at("rotation")), read<Vec2>(bone.at("scale"))});
    SetUpPose.Bones.resize(Bones.size());
}

void SkeletonData::readSlots(const Json& slots) {
    for (const Json& slot : slots) {
        // The slot goes in before its attachment is numbered, because numberKey adds the name to
        // the Keys of a slot that is already in the list.
        Slots.push_back({read<std::string>(slot.at("name")), indexOf(Bones, ContentReader::Text(slot.at("bone")))});
        SetUpPose.Slots.push_back({numberKey(Count(Slots) - 1, slot.at("attachment"))});
    }
}

Skin SkeletonData::readSkin(const Json& skin, Assets& assets) {
    Skin made;
    for (const auto& keys : skin.items()) {
        const int slot = FindSlot(keys.key());
        for (const auto& key : keys.value().items()) {
            const Json& entry = key.value();
            // An entry without a sprite still gets its placement, with a null picture. Otherwise
            // the skin only points to the sprite and does not own it.
            const std::string sprite = entry.value("sprite", "");
            made.Set(slot, numberKey(slot, key.key()),
                     {sprite.empty() ? nullptr : &assets.Get<Sprite>(sprite),
                      Affine::From(read<Vec2>(entry.at("at")), read<float>(entry.at("rotation")),
                                   read<Vec2>(entry.at("scale")))});
        }
    }
    return made;
}

Animation SkeletonData::readAnimation(const std::string& name, const Json& animation) {
    Animation made{name, read<float>(animation.at("duration"))};
    for (const auto& bone : animation.at("bones").items())
        made.Bones.push_back(
            {static_cast<std::size_t>(indexOf(Bones, bone.key())), readKeys(bone.value(), "move", 2, vectorOfKey),
             readKeys(bone.value(), "rotate", 1, valueOfKey<float>), readKeys(bone.value(), "scale", 2, vectorOfKey)});
    for (const auto& tracks : animation.at("slots").items()) {
        const int slot = FindSlot(tracks.key());
        // Attachment keys are turned into numbers while loading, so that playing compares no
        // names. A key that only an animation names gets a number too, and Skin::Find then returns
        // null for it.
        const auto keyShown = [&](const Json& key) { return numberKey(slot, key.at(1)); };
        made.Slots.push_back({static_cast<std::size_t>(slot), readKeys(tracks.value(), "attachment", 1, keyShown),
                              readKeys(tracks.value(), "color", 1, valueOfKey<Color>),
                              readKeys(tracks.value(), "flash", 1, valueOfKey<Color>)});
    }
    return made;
}

/// A key gets its number when it is first named. Null and the empty text stand for no attachment.
int SkeletonData::numberKey(int slot, const Json& key) {
    const std::string_view name = key.is_null() ? "" : ContentReader::Text(key);
    if (name.empty())
        return None;
    // Names are only ever appended, so numbers given out earlier stay valid. If a slot starts with
    // "open" and a skin then names "open" and "shut", they are 0 and 1, and an animation that
    // shows "shut" gets 1 again.
    if (FindKey(slot, name) == None)
        At(Slots, slot).Keys.emplace_back(name);
    return FindKey(slot, name);
}

} // namespace Ravelnor::Engine
