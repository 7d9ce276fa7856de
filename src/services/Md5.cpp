/*
 * Computes an MD5 digest. Md5 pads a copy of the whole input and runs mix over it 64 bytes at a
 * time, each block changing the four words that the next one starts from. Bytes are put into words
 * and taken out again by shifts, lowest first, so the result does not depend on the machine's byte
 * order.
 */
#include "services/Md5.h"

#include <bit>
#include <cmath>
#include <string>

namespace Ravelnor::Services {
namespace {

constexpr std::size_t BlockBytes = 64;
constexpr std::size_t LengthBytes = 8;
constexpr int Rotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

using State = std::array<std::uint32_t, 4>;

const std::array<std::uint32_t, 64>& sineTable() {
    // Built at the first call and shared by all later ones. A sine's size stays below 1 here, so
    // the product fits into 32 bits, and the cast drops its fraction.
    static const auto table = [] {
        std::array<std::uint32_t, 64> values{};
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = static_cast<std::uint32_t>(std::abs(std::sin(static_cast<double>(i + 1))) * 0x1p32);
        return values;
    }();
    return table;
}

void mix(State& state, std::string_view block) {
    std::uint32_t words[16] = {};
    // The bytes 01 02 03 04 become 0x04030201. The cast to an unsigned byte keeps a negative char
    // from filling the higher bits.
    for (std::size_t i = 0; i < BlockBytes; ++i)
        words[i / 4] |= std::uint32_t{static_cast<std::uint8_t>(block[i])} << (i % 4 * 8);

    const auto& sines = sineTable();
    auto [a, b, c, d] = state;
    for (unsigned step = 0; step < sines.size(); ++step) {
        const unsigned round = step / 16;
        const std::uint32_t blends[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        // Step 17 is in round 1 and picks 5 * 17 + 1 = 86, which modulo 16 is word 6.
        const unsigned picks[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        // Taken before the four values move along, as it needs the old ones.
        const std::uint32_t sum = a + blends[round] + sines[step] + words[picks[round] % 16];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, Rotations[round][step % 4]);
    }
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

} // namespace

Md5Digest Md5(std::string_view bytes) {
    std::string padded = std::string(bytes) + '\x80';
    // Leaves room for the length: 3 bytes are padded to 56 and end as one block, while 56 bytes no
    // longer fit and end as two.
    while ((padded.size() + LengthBytes) % BlockBytes != 0)
        padded += '\0';
    for (std::size_t i = 0; i < LengthBytes; ++i)
        padded += static_cast<char>(std::uint64_t{bytes.size()} * 8 >> (i * 8));

    State state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    for (std::size_t start = 0; start < padded.size(); start += BlockBytes)
        mix(state, std::string_view(padded).substr(start, BlockBytes));

    Md5Digest digest{};
    for (std::size_t i = 0; i < digest.size(); ++i)
        digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (i % 4 * 8));
    return digest;
}

} // namespace Ravelnor::Services
