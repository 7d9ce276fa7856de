/*
 * Builds small packs in memory and checks how Assets takes in parts that arrive after the first
 * one. container writes the file format, and ThreeParts holds a first part whose index names the
 * size and digest of two others. The tests ask for clips before their parts are in, then hand the
 * parts over in either order, damaged, twice or not at all. The last test does the same with an
 * AudioSource that is already meant to be playing.
 */
#include "support/GameTest.h"

#include "engine/assets/Sha256.h"
#include "engine/audio/AudioSource.h"

#include <nlohmann/json.hpp>

#include <cstring>

namespace Ravelnor {
namespace {

/// A pack's file as the packer writes it: the magic, the length of the index, the index, then the data.
std::string container(const Json& index, std::string_view data) {
    const std::string text = index.dump();
    const auto size = static_cast<std::uint32_t>(text.size());
    // Four letters of magic and four blanks, which the length of the index replaces on the next
    // line.
    std::string bytes = "RVPK    ";
    // Copied in the machine's own byte order.
    std::memcpy(bytes.data() + 4, &size, sizeof size);
    return bytes + text + std::string(data);
}

/// A first part with one clip of its own and one in each of two later parts, "music" and "rare".
struct ThreeParts {
    // Music and Rare have to stay above First: members are initialised in this order, and First
    // takes the digests of both. The clip "song" is 4 bytes from offset 3, so it skips "abc" and
    // reads "SONG".
    std::string Music = container({{"part", "music"}}, "abcSONG");
    std::string Rare = container({{"part", "rare"}}, "FF");
    std::string First =
        container({{"clip",
                    {{"click", {{"data", {0, 5}}, {"seconds", 0.1}}},
                     {"song", {{"data", {3, 4, "music"}}, {"seconds", 60}}},
                     {"fanfare", {{"data", {0, 2, "rare"}}, {"seconds", 2}}}}},
                   {"parts",
                    {{"music", {{"file", "game.music.pack"}, {"size", 7}, {"digest", Sha256Hex(Music)}}},
                     {"rare", {{"file", "game.rare.pack"}, {"size", 2}, {"digest", Sha256Hex(Rare)}}}}}},
                  "click");
};

TEST(Sha256Test, KnownDigests) {
    // The third message has 56 bytes, and with one byte of padding and the eight of the length it
    // needs 65, so it takes a second block of 64. The million bytes fill exactly 15625 blocks,
    // which leaves the padding a block to itself.
    const std::pair<std::string, std::string_view> cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", // the length no longer fits the last block
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& [bytes, digest] : cases)
        EXPECT_EQ(Sha256Hex(bytes), digest) << bytes.size() << " bytes";
}

TEST(PackPartsTest, LaterPartsFillInAssetsMadeBeforeThemInAnyOrder) {
    // Run once with music first and once with rare first.
    for (const bool musicFirst : {true, false}) {
        const ThreeParts files;
        Assets pack(files.First);
        // References taken before the parts come. TakePart has to fill these same objects, as the
        // last check of the loop confirms by address.
        const AudioClip& song = pack.Get<AudioClip>("song");
        const AudioClip& fanfare = pack.Get<AudioClip>("fanfare");
        EXPECT_TRUE(pack.Get<AudioClip>("click").IsIn());
        EXPECT_FALSE(song.IsIn() || fanfare.IsIn());
        // The index gives the length, so the clip already has its four bytes.
        EXPECT_EQ(song.Vorbis, std::string(4, '\0')) << "zeros, never another clip's bytes";

        EXPECT_TRUE(pack.TakePart(musicFirst ? files.Music : files.Rare));
        EXPECT_EQ(song.IsIn(), musicFirst);
        EXPECT_EQ(fanfare.IsIn(), !musicFirst);
        EXPECT_TRUE(pack.TakePart(musicFirst ? files.Rare : files.Music));
        // By now this part is in, whichever order was used. Taking it again still succeeds and
        // leaves the clips as they are.
        EXPECT_TRUE(pack.TakePart(files.Rare));
        EXPECT_EQ(std::tuple(song.Vorbis, fanfare.Vorbis, pack.Get<AudioClip>("click").Vorbis),
                  std::tuple("SONG", "FF", "click"));
        EXPECT_EQ(&pack.Get<AudioClip>("song"), &song);
    }
}

TEST(PackPartsTest, APartThatIsNotThisPacksIsRefusedAndChangesNothing) {
    const ThreeParts files;
    Assets pack(files.First);
    // In turn: a digest that differs, a part that the index does not name, too little data, a file
    // cut at its end, one cut inside its eight-byte header, and something that is no pack. Each
    // has to be refused by the return value, without an exception.
    for (const std::string& wrong : {
             container({{"part", "music"}}, "abcSONX"), // the same size, other bytes
             container({{"part", "maps"}}, "abcdefg"),
             container({{"part", "music"}}, "abc"),
             files.Music.substr(0, files.Music.size() - 1),
             files.First.substr(0, 6),
             std::string("<html>a proxy's page</html>"),
         })
        EXPECT_FALSE(pack.TakePart(wrong)) << wrong;
    EXPECT_FALSE(pack.Get<AudioClip>("song").IsIn());
    EXPECT_EQ(pack.Get<AudioClip>("song").Vorbis, std::string(4, '\0'));
    // The refusals must not have used up the part's turn: the right file is still taken.
    EXPECT_TRUE(pack.TakePart(files.Music));
    EXPECT_EQ(pack.Get<AudioClip>("song").Vorbis, "SONG");
}

TEST(PackPartsTest, APartFileThatCouldLeadElsewhereIsRefused) {
    // A file name has to be a plain name. Steps upwards, folders with either slash, drives and the
    // empty name are refused when the first part is read, before any part is fetched.
    for (const std::string_view file : {"../game.music.pack", "sub/game.pack", "sub\\game.pack", "c:game.pack", ""}) {
        const Json first = {{"parts", {{"music", {{"file", file}, {"size", 1}, {"digest", "d"}}}}}};
        EXPECT_THROW(Assets(container(first, "")), std::runtime_error) << file;
    }
}

TEST(PackPartsTest, APartIsHurriedOnceAndOnlyWhileItIsMissing) {
    const ThreeParts files;
    Assets pack(files.First);
    const PackPart& music = *pack.Parts().at(0);
    const PackPart& rare = *pack.Parts().at(1);
    EXPECT_EQ(std::tuple(music.File, music.Digest, rare.File),
              std::tuple("game.music.pack", Sha256Hex(files.Music), "game.rare.pack"));
    EXPECT_TRUE(pack.TakePart(files.Rare));
    // Rare is already in, so hurrying it does nothing, and music is asked for twice but listed
    // once.
    for (const PackPart* part : {&music, &rare, &music})
        pack.Hurry(*part);
    EXPECT_EQ(pack.TakeHurried(), std::vector<const PackPart*>{&music});
    // Taking the list empties it.
    EXPECT_TRUE(pack.TakeHurried().empty());
}

// Notes the bytes of each clip that is played. They are views into the clips, so they are good
// only while the pack lives.
struct Recorder : AudioDevice {
    std::vector<std::string_view> Played;
    Voice Play(const AudioClip& clip, float, float, bool) override {
        Played.push_back(clip.Vorbis);
        // Voices count from 1.
        return static_cast<Voice>(Played.size());
    }
    void Adjust(Voice, float, float) override {}
    void Stop(Voice) override {}
};

using PackPartsPlayTest = GameTest;

TEST_F(PackPartsPlayTest, ASoundNotInIsSkippedAndALoopStartsOnceItComes) {
    Recorder device;
    Game().Provide<AudioDevice>(device);
    const ThreeParts files;
    Assets pack(files.First);
    AudioSource& source = Make<AudioSource>();
    source.Clip = &pack.Get<AudioClip>("song");
    source.Loop = true;
    // Neither clip is in yet. The loop is remembered and starts late, while the one-shot is
    // dropped, since a fanfare long after its moment would be out of place.
    source.Play();
    source.PlayOneShot(pack.Get<AudioClip>("fanfare"));
    Frame();
    EXPECT_TRUE(device.Played.empty());

    EXPECT_TRUE(pack.TakePart(files.Rare));
    EXPECT_TRUE(pack.TakePart(files.Music));
    // The first frame can start the loop; the second shows that it is not started again.
    Frame();
    Frame();
    EXPECT_EQ(device.Played, std::vector<std::string_view>{"SONG"}) << "the one-shot has gone by, the loop plays";
    EXPECT_TRUE(source.IsPlaying());
    source.Stop(); // before the device goes
}

} // namespace
} // namespace Ravelnor
