/*
 * Reads and changes one JSON object in the cloud's storage, and makes the short ids that such
 * documents are named by. Reading and changing share parse, so both refuse the same damaged text.
 */
#include "services/local/CloudDocument.h"

#include "engine/core/Format.h"
#include "engine/core/JsonText.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "services/Md5.h"

#include <nlohmann/json.hpp>

namespace Ravelnor::Services {
namespace {

constexpr std::size_t FingerprintBytes = 8;

struct TokenCounter : System {
    int Made = 0;
};

} // namespace

Json CloudDocument::parse(const std::optional<std::string>& text) const {
    bool isTooDeep = false;
    Json document = text ? Engine::ReadOutsideJson(*text, &isTooDeep) : Json::object();
    if (!document.is_object() || isTooDeep)
        throw std::runtime_error(Format("The cloud's document \"{}\" is damaged.", name));
    return document;
}

Json CloudDocument::Read() const {
    return parse(storage->Read(name));
}

// Parsing happens inside the storage's update, so the change starts from the text being replaced.
// If parse or the change throws, no new text is returned.
void CloudDocument::Change(const std::function<void(Json&)>& change) const {
    storage->Update(name, [&](const std::optional<std::string>& present) {
        Json document = parse(present);
        change(document);
        return document.dump(1);
    });
}

std::string Fingerprint(std::string_view text) {
    const Md5Digest digest = Md5(text);
    std::string digits;
    // Each byte gives two digits, padded with a zero: 10 becomes "0A", and 8 bytes make 16 digits.
    for (std::size_t i = 0; i < FingerprintBytes; ++i)
        digits += Format("{:02X}", digest[i]);
    return digits;
}

std::string NewToken() {
    Runtime& game = Runtime::Current();
    // The counter keeps two tokens apart when the clock has not moved between them.
    return Fingerprint(Format("{} {} {}", game.GetHost().Seed, Time::UtcNow().Ticks, ++game.Use<TokenCounter>().Made));
}

} // namespace Ravelnor::Services
