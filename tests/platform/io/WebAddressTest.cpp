/*
 * Tests the rule that decides which web addresses may be opened, and the recording opener that
 * sorts addresses by it.
 */
#include <gtest/gtest.h>

#include "platform/Web.h"
#include "platform/headless/RecordingWebOpener.h"

namespace delvyn {
namespace {

TEST(WebAddressTest, OnlyPlainHttpAndHttpsAddressesAreOpenable) {
    // The scheme may be in any letter case, but a host must follow it directly. Spaces, control
    // characters and bytes outside ASCII are refused raw, while a space written as %20 passes. The
    // last entry is well formed and fails only for its length of 3020 characters.
    const std::pair<std::string, bool> cases[] = {
        {"https://example.com/terms", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/a?b=c#d", true},
        {"https://example.com/p%20q", true},
        {"", false},
        {"example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n", false},
        {"https://example.com/\x7f", false},
        {"https://ex\xc3\xa4mple.com", false},
        {" https://example.com", false},
        {"https://@evil", false},
        {"https://example.com/" + std::string(3000, 'a'), false},
    };
    // Printing the address names the failing case, and EXPECT lets the remaining ones run.
    for (const auto& [url, openable] : cases) EXPECT_EQ(IsOpenableWebAddress(url), openable) << url;
}

TEST(RecordingWebOpenerTest, RecordsWhatItWouldOpenAndRefusesTheRest) {
    RecordingWebOpener opener;
    EXPECT_TRUE(opener.Open("https://example.com/privacy"));
    EXPECT_FALSE(opener.Open("mailto:someone@example.com"));
    // Each address ends up in exactly one of the two lists, matching what Open returned for it.
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://example.com/privacy"});
    EXPECT_EQ(opener.Refused(), std::vector<std::string>{"mailto:someone@example.com"});
}

}  // namespace
}  // namespace delvyn
