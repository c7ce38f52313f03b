/*
 * Checks which handler the router picks when several routes fit, and how a query string is split
 * and decoded. The handlers return fixed texts, so the body tells which route was chosen.
 */
#include "devserver/Router.h"

#include <gtest/gtest.h>

namespace devserver {
namespace {

Handler Answer(std::string text) {
  return [text](const Request&) { return Response::Text(200, text); };
}

// A path without a handler gives "none", a text that no registered route returns.
std::string Call(const Router& router, const std::string& method, const std::string& path) {
  auto handler = router.Find(method, path);
  if (!handler) return "none";
  Request r;
  r.method = method;
  r.path = path;
  return (*handler)(r).body;
}

TEST(RouterTest, ExactBeatsPrefixLongestPrefixWinsHeadFallsBackToGet) {
  Router router;
  // The lower-case method also checks that Add converts it, as the requests below use "GET".
  router.Add("get", "/api/*", Answer("api"));
  router.Add("GET", "/api/quest/*", Answer("quest"));
  router.Add("GET", "/api/quest/start", Answer("start"));
  router.Add("POST", "/api/quest/start", Answer("post start"));
  EXPECT_EQ(Call(router, "GET", "/api/quest/start"), "start");
  EXPECT_EQ(Call(router, "GET", "/api/quest/end"), "quest");
  EXPECT_EQ(Call(router, "GET", "/api/other"), "api");
  EXPECT_EQ(Call(router, "POST", "/api/quest/start"), "post start");
  EXPECT_EQ(Call(router, "HEAD", "/api/quest/start"), "start");
  // The path exists for GET and POST, but PUT has no fallback.
  EXPECT_EQ(Call(router, "PUT", "/api/quest/start"), "none");
  EXPECT_EQ(Call(router, "GET", "/other"), "none");
  router.Add("GET", "/api/quest/start", Answer("replaced"));
  EXPECT_EQ(Call(router, "GET", "/api/quest/start"), "replaced");
}

TEST(RouterTest, QueryParsingDecodes) {
  // The empty part between the two ampersands is dropped, which leaves four pairs. A name without
  // "=" gets an empty value, and the invalid escape "%zz" stays as written.
  const QueryParams q = ParseQuery("a=1&b=x+y%21&&c&d=%zz");
  ASSERT_EQ(q.size(), 4u);
  EXPECT_EQ(q[1], (std::pair<std::string, std::string>{"b", "x y!"}));
  EXPECT_EQ(q[2], (std::pair<std::string, std::string>{"c", ""}));
  EXPECT_EQ(q[3].second, "%zz");
}

}  // namespace
}  // namespace devserver
