/*
 * Checks that ReadOutsideJson reads ordinary text just as Json::parse does, drops only what is
 * nested deeper than DeepestJson, and marks text that is not JSON as discarded. Inputs are built
 * with nested, and depthOf measures what is left of them.
 */
#include "engine/core/JsonText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Ravelnor::Engine {
namespace {

std::string nested(int depth, std::string_view inside = "") {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(inside) +
           std::string(static_cast<std::size_t>(depth), ']');
}

// Walks down the first elements in a loop, so a deep value costs no stack. The loop counts arrays
// that hold something, and the innermost, empty one is added at the end: [[]] gives 1 + 1 = 2.
int depthOf(const Json& json) {
    int depth = 0;
    for (const Json* at = &json; at->is_array() && !at->empty(); at = &(*at)[0])
        ++depth;
    return depth + (json.is_array() ? 1 : 0);
}

TEST(JsonTextTest, ReadsWhatIsShallowEnoughAsItIs) {
    // The second text is nested exactly as deep as is allowed.
    for (const std::string& text : {std::string(R"({"a":[1,{"b":"[[[[{{{{"}],"c":"\"]]]"})"), nested(DeepestJson, "7"),
                                    std::string("null"), std::string(" 12 "),
                                    // Brackets in a string, after an escaped quote, are no nesting.
                                    "[\"\\\"" + std::string(std::size_t{DeepestJson + 44}, '[') + "\"]"}) {
        // Starts out as the wrong answer, so the test also shows that the flag is written when
        // nothing is too deep.
        bool isTooDeep = true;
        EXPECT_EQ(ReadOutsideJson(text, &isTooDeep), Json::parse(text)) << text;
        EXPECT_FALSE(isTooDeep) << text;
    }
}

TEST(JsonTextTest, LeavesOutWhatLiesTooDeepAndKeepsTheRest) {
    // One level too many tests the limit itself; the huge depths would exhaust the stack of a
    // reader that calls itself for each level.
    for (const int depth : {DeepestJson + 1, 100'000, 1'000'000}) {
        bool isTooDeep = false;
        const Json read =
            ReadOutsideJson(R"({"before":1,"deep":)" + nested(depth, "0") + R"(,"after":"x"})", &isTooDeep);
        EXPECT_TRUE(isTooDeep) << depth;
        // Stops the test here on failure, because looking up a key is only defined on an object.
        ASSERT_TRUE(read.is_object()) << depth;
        EXPECT_EQ(read["before"], 1);
        // This key comes after the deep part, so the reader has to find where the skipped nesting
        // ends.
        EXPECT_EQ(read["after"], "x");
        EXPECT_EQ(depthOf(read["deep"]), DeepestJson - 1) << "the object holding it is the first level";
        EXPECT_FALSE(read.dump().empty()); // a copy or a text of it no longer goes as deep as the input
    }
}

TEST(JsonTextTest, TextThatIsNotJsonIsDiscarded) {
    // In turn: text that breaks off, a word JSON does not have, a number beyond the range of a
    // double, half of a surrogate pair, and 99,999 opening brackets against 100,000 closing ones.
    for (const std::string& text : {std::string("{\"a\":"), std::string("NaN"), std::string("1e309"),
                                    std::string("\"\\udc80\""), nested(100'000).substr(1)})
        EXPECT_TRUE(ReadOutsideJson(text).is_discarded()) << text.substr(0, 20);
}

} // namespace
} // namespace Ravelnor::Engine
