/*
 * Turns the member lists of saved records into JSON text and back. Writing appends to one string;
 * reading parses the text into a tree and looks up each listed member by name, with a new
 * RecordMembers for each nested record. A text pointer that is set means writing, otherwise
 * reading. Values go straight into the target, so a read that throws RecordError leaves the
 * members before the bad one already changed.
 */
#include "framework/utilities/RecordMembers.h"

#include "engine/core/Format.h"
#include "engine/core/JsonText.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"

#include <nlohmann/json.hpp>

namespace Ravelnor::Utilities {
namespace {

/// Far beyond any real save, and far below what would overflow the stack.
constexpr int DeepestNesting = 32;

/// The smallest magnitudes that no longer fit.
constexpr double Int64Limit = 0x1p63;
// Halfway between the largest float and 2^128. Anything below still rounds to a finite float; from
// here on the conversion would overflow.
constexpr double FloatLimit = 0x1.ffffffp127;

constexpr std::size_t WholeSecondsLength = std::string_view("2026-03-03T10:00:00").size();
constexpr std::size_t FractionDigits = 7;

// Shows a number as it is, but only the type of anything else, so the message never carries a
// stored text.
[[noreturn]] void reject(const Json& json, std::string_view expected) {
    throw RecordError(Format("expected {}, found {}", expected, json.is_number() ? json.dump() : json.type_name()));
}

/// The shortest text that reads back as the same number, and as one with a fraction. JSON has no infinity or NaN.
template <class Number>
std::string fractionalText(Number value) {
    constexpr Number largest = std::numeric_limits<Number>::max();
    // NaN becomes 0, and an infinity the largest finite number of its sign.
    const std::string digits = Format("{}", std::isnan(value) ? 0 : std::clamp(value, -largest, largest));
    return digits.find_first_of(".e") == std::string::npos ? digits + ".0" : digits;
}

std::string dateText(DateTime date) {
    std::string fraction = Format(".{:07}", date.Ticks % DateTime::TicksPerSecond);
    // Trailing zeros go, so .2500000 becomes .25. A whole second leaves only the point, which is
    // dropped below.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return date.ToString() + (fraction == "." ? "" : fraction);
}

struct WrittenDate {
    DateTime Reading;
    std::optional<int> UtcOffsetSeconds;
};

/// Reads "Z" or "+01:00".
std::optional<int> parseUtcOffset(std::string_view zone) {
    if (zone == "Z")
        return 0;
    const DateTime midnight = DateTime::From(2000, 1, 1);
    // Borrows the date parser by reading the offset as a time of day: "-01:30" is 5400 seconds
    // after midnight, then negated. The zone must not be empty, or substr would throw.
    const auto time = DateTime::Parse(Format("2000-01-01T{}:00", zone.substr(1)));
    if (!time || (zone[0] != '+' && zone[0] != '-'))
        return std::nullopt;
    return ToInt(time->SecondsSince(midnight)) * (zone[0] == '-' ? -1 : 1);
}

WrittenDate parseDate(const Json& json) {
    std::string_view rest = json.is_string() ? std::string_view(json.get_ref<const std::string&>()) : "";
    const auto wholeSeconds = DateTime::Parse(rest.substr(0, WholeSecondsLength));
    if (!wholeSeconds)
        reject(json, "a date");
    WrittenDate date{*wholeSeconds, std::nullopt};
    rest.remove_prefix(std::min(WholeSecondsLength, rest.size()));

    if (rest.starts_with('.')) {
        const std::size_t end = std::min(rest.find_first_not_of("0123456789", 1), rest.size());
        std::string digits(rest.substr(1, end - 1));
        // Seven digits count ticks, so shorter fractions are padded and longer ones cut: .25
        // becomes 2500000.
        digits.resize(FractionDigits, '0');
        date.Reading.Ticks += ParseInteger(digits).value_or(0);
        rest.remove_prefix(end);
    }
    // Whatever is left must be an offset. With nothing left it stays unset, and the caller decides
    // which clock was meant.
    if (!rest.empty() && !(date.UtcOffsetSeconds = parseUtcOffset(rest)))
        reject(json, "a date");
    return date;
}

} // namespace

RecordMembers& RecordMembers::UnlessEmpty(std::string_view name, std::string& value) {
    // Emptiness counts only while writing. A read has to look the member up even though the value
    // is still empty.
    return text && value.empty() ? *this : (*this)(name, value);
}

RecordMembers& RecordMembers::Local(std::string_view name, DateTime& value) {
    if (text && value.IsSet()) {
        writeName(name);
        // Written without a zone, which is how the reading side knows the device's own clock.
        write(dateText(value));
    } else if (const Json* member = text ? nullptr : find(name)) {
        const auto [reading, offset] = parseDate(*member);
        // With an offset, the universal time comes first: 12:00+02:00 becomes 10:00, and then
        // local time.
        value = offset ? Time::ToLocal(reading.AddSeconds(-*offset)) : reading;
    }
    return *this;
}

void RecordMembers::writeName(std::string_view name) {
    // Right after an opening brace no member comes before this one, so no comma is needed.
    text->append(text->back() == '{' ? "\"" : ",\"").append(name).append("\":");
}

void RecordMembers::write(bool value) {
    *text += value ? "true" : "false";
}

void RecordMembers::write(int value) {
    *text += std::to_string(value);
}

void RecordMembers::write(std::int64_t value) {
    *text += std::to_string(value);
}

void RecordMembers::write(float value) {
    *text += fractionalText(value);
}

void RecordMembers::write(double value) {
    *text += fractionalText(value);
}

// Bytes that are not valid UTF-8 become the replacement character; the library's default would
// throw.
void RecordMembers::write(const std::string& value) {
    *text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void RecordMembers::write(DateTime value) {
    write(dateText(value) + 'Z');
}

bool RecordMembers::parse(std::string_view json, void* target, void (*readRoot)(const Json&, void*)) {
    // What nests deeper than any record is left out, so that the rest can still be read; a record that needed it fails
    // for what it lacks.
    const Json root = ReadOutsideJson(json);
    if (root.is_discarded())
        throw RecordError("not JSON");
    if (!root.is_null())
        readRoot(root, target);
    return !root.is_null();
}

std::vector<const Json*> RecordMembers::elements(const Json& list) {
    if (!list.is_array())
        reject(list, "a list");
    // These point into the parsed tree and are valid only as long as it lives.
    std::vector<const Json*> present;
    for (const Json& element : list)
        if (!element.is_null())
            present.push_back(&element);
    return present;
}

const Json* RecordMembers::find(std::string_view name) const {
    const auto member = object->find(std::string(name));
    return member == object->end() || member->is_null() ? nullptr : &*member;
}

RecordMembers RecordMembers::enter(const Json& record) const {
    if (!record.is_object())
        reject(record, "a record");
    // The outermost record gets depth 1, so 32 records inside one another can be entered and the
    // 33rd throws.
    if (depth >= DeepestNesting)
        throw RecordError("records are nested too deeply");
    return RecordMembers(nullptr, &record, depth + 1);
}

void RecordMembers::read(const Json& json, bool& value) {
    if (!json.is_boolean())
        reject(json, "true or false");
    value = json.get<bool>();
}

void RecordMembers::read(const Json& json, int& value) {
    // Reading 64 bits first lets 3000000000 be rejected instead of silently cut to 32.
    std::int64_t wide = 0;
    read(json, wide);
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        reject(json, "a 32-bit integer");
    value = static_cast<int>(wide);
}

void RecordMembers::read(const Json& json, std::int64_t& value) {
    bool fits = json.is_number_integer();
    // The parser holds non-negative integers as unsigned, so 2^63 would pass the first test
    // without fitting. A number with a fraction part passes only when whole: 3.0 does, 3.5 does
    // not.
    if (json.is_number_unsigned())
        fits = json.get<std::uint64_t>() <= std::numeric_limits<std::int64_t>::max();
    else if (json.is_number_float())
        fits = std::abs(json.get<double>()) < Int64Limit && json.get<double>() == std::trunc(json.get<double>());
    if (!fits)
        reject(json, "an integer");
    value = json.get<std::int64_t>();
}

void RecordMembers::read(const Json& json, float& value) {
    double wide = 0;
    read(json, wide);
    if (std::abs(wide) >= FloatLimit)
        reject(json, "a single-precision number");
    value = static_cast<float>(wide);
}

void RecordMembers::read(const Json& json, double& value) {
    if (!json.is_number())
        reject(json, "a number");
    value = json.get<double>();
}

void RecordMembers::read(const Json& json, std::string& value) {
    if (!json.is_string())
        reject(json, "a text");
    value = json.get<std::string>();
}

void RecordMembers::read(const Json& json, DateTime& value) {
    const auto [reading, offset] = parseDate(json);
    // No offset means universal time here, unlike in Local; 10:00+01:00 becomes 09:00.
    value = reading.AddSeconds(-offset.value_or(0));
}

} // namespace Ravelnor::Utilities
