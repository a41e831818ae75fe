// SPDX-License-Identifier: MIT
// Which addresses may reach the system's browser, and how the link shows them.
#include "web_address.h"

#include <gtest/gtest.h>

using namespace tarlina;

namespace {

// Checks which addresses IsWebAddress accepts and what text WebAddressCaption makes of an address.
// Every AddressCase pairs an address with the expected verdict and runs as a test of its own
// through the parameterised WebAddress fixture, so a new rule can be covered by adding a row.
struct AddressCase {
    const char* address;
    bool web;
};

class WebAddress : public testing::TestWithParam<AddressCase> { };

TEST_P(WebAddress, OnlyHttpAndHttpsWithAHost)
{
    EXPECT_EQ(IsWebAddress(GetParam().address), GetParam().web) << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(Addresses, WebAddress,
    testing::Values(AddressCase{"https://tarlina.example.org", true}, AddressCase{"http://tarlina.example.org/", true},
        AddressCase{"HTTPS://Example.org/a?b=c#d", true}, AddressCase{"https://127.0.0.1:8080/", true},
        AddressCase{"https://[::1]/", true}, AddressCase{"https://пример.рф/", true},
        // Everything else stays away from the shell and the browser.
        AddressCase{"", false}, AddressCase{"tarlina.example.org", false}, AddressCase{"file:///bin/sh", false},
        AddressCase{"/usr/bin/xterm", false}, AddressCase{"C:\\Windows\\system32\\cmd.exe", false},
        AddressCase{"javascript:alert(1)", false}, AddressCase{"https:///etc/passwd", false},
        AddressCase{"https://", false}, AddressCase{"https://:80/", false},
        AddressCase{"https://user@evil.example/", false}, AddressCase{"https://a.example/ --new-window", false},
        AddressCase{"https://a.example/\"&calc", false}, AddressCase{"https://a.example/\n", false},
        AddressCase{"https://a.example\\@b/", false}, AddressCase{"ftp://a.example/", false},
        AddressCase{"httpsx://a.example/", false}));

TEST(WebAddressCaption, DropsTheSchemeAndATrailingSlash)
{
    EXPECT_EQ(WebAddressCaption("https://tarlina.example.org"), "tarlina.example.org");
    EXPECT_EQ(WebAddressCaption("http://tarlina.example.org/"), "tarlina.example.org");
    // Only the final slash goes; the one before "page" stays.
    EXPECT_EQ(WebAddressCaption("https://example.org/page/"), "example.org/page");
    // Text without a scheme comes back unchanged, although IsWebAddress would refuse it.
    EXPECT_EQ(WebAddressCaption("example.org"), "example.org");
}

} // namespace
