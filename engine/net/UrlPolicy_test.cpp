#include "engine/net/UrlPolicy.h"

#include <gtest/gtest.h>

namespace engine::net {
namespace {

struct PolicyCase {
  std::string url;
  bool allowed;
};

TEST(UrlPolicyTest, PlainHttpOnlyToLoopbackAndOnlyHttpSchemes) {
  const std::vector<PolicyCase> cases = {
      {"http://127.0.0.1:8080/a", true},
      {"http://127.255.1.2/", true},
      {"http://localhost:1/x?y=z", true},
      {"http://LOCALHOST/", true},
      {"http://[::1]:9000/", true},
      {"https://example.com/a", true},
      {"https://192.0.2.1/", true},
      {"http://192.0.2.1/", false},
      {"http://example.com/", false},
      {"http://128.0.0.1/", false},
      {"http://127.0.0.1.example.com/", false},
      {"http://localhost.example.com/", false},
      {"http://[::ffff:127.0.0.1]/", false},
      {"http://[::2]/", false},
      {"ftp://127.0.0.1/", false},
      {"file:///etc/passwd", false},
      {"127.0.0.1/no-scheme", false},
      {"", false},
      {"http://127.0.0.1/a b", false},
      {"http://127.0.0.1/a\r\nX-Injected: 1", false},
  };
  for (const auto& c : cases) {
    const UrlCheck check = CheckUrl(c.url);
    EXPECT_EQ(check.allowed, c.allowed) << c.url << " : " << check.error;
    if (!c.allowed) {
      EXPECT_FALSE(check.error.empty()) << c.url;
    }
  }
}

TEST(UrlPolicyTest, LogFormDropsUserInfoQueryAndFragment) {
  const UrlCheck check = CheckUrl("http://user:secret@127.0.0.1:81/p/q?token=abc#frag");
  ASSERT_TRUE(check.allowed) << check.error;
  EXPECT_EQ(check.forLog, "http://127.0.0.1:81/p/q");
  EXPECT_EQ(check.origin, "http://127.0.0.1:81");
  EXPECT_EQ(CheckUrl("https://example.com/x").origin, "https://example.com:443");
}

TEST(UrlPolicyTest, RedirectNeverGoesFromHttpsToHttp) {
  const UrlCheck secure = CheckUrl("https://example.com/a");
  EXPECT_FALSE(CheckRedirect(secure, "http://127.0.0.1/b").allowed);
  EXPECT_TRUE(CheckRedirect(secure, "https://example.org/b").allowed);
  const UrlCheck local = CheckUrl("http://127.0.0.1/a");
  EXPECT_TRUE(CheckRedirect(local, "http://127.0.0.1:5/b").allowed);
  EXPECT_FALSE(CheckRedirect(local, "http://192.0.2.1/b").allowed);
}

TEST(UrlPolicyTest, LoopbackHosts) {
  EXPECT_TRUE(IsLoopbackHost("127.0.0.1"));
  EXPECT_TRUE(IsLoopbackHost("[::1]"));
  EXPECT_TRUE(IsLoopbackHost("::1"));
  EXPECT_FALSE(IsLoopbackHost("10.0.0.1"));
  EXPECT_FALSE(IsLoopbackHost("::1%eth0"));
  EXPECT_FALSE(IsLoopbackHost(""));
}

}  // namespace
}  // namespace engine::net
