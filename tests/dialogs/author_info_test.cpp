/*
 * Checks that percentEncode works on single bytes and that the mailto URL carries its subject in
 * such escapes, with a space as %20 and not as a plus sign.
 */
#include "dialogs/author_info.h"

#include <gtest/gtest.h>

#include <string>

namespace orb7 {
namespace {

TEST(MailtoUrl, SubjectIsPercentEncoded) {
    EXPECT_EQ(author::mailtoUrl(), "mailto:orb7@example.org?subject=ORB7-Tools%20Vers.%200.9");
}

TEST(PercentEncode, OnlyUnreservedCharactersStay) {
    struct Case {
        std::string text;
        std::string encoded;
    };
    // € is three bytes in UTF-8 and gives three escapes. The explicit length 3 keeps the string
    // with the zero byte from ending there.
    const Case cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {" ", "%20"},
        {"a&b=c?d#e", "a%26b%3Dc%3Fd%23e"},
        {"%20", "%2520"},  // an existing escape is not taken over
        {"@/+:;,", "%40%2F%2B%3A%3B%2C"},
        {"ä€", "%C3%A4%E2%82%AC"},
        {std::string("\x00\x7F\xFF", 3), "%00%7F%FF"},
        {"\r\n", "%0D%0A"},
    };
    for (const auto& c : cases) EXPECT_EQ(author::percentEncode(c.text), c.encoded) << c.text;
}

}  // namespace
}  // namespace orb7
