/*
 * Checks the whole set of registered requests against fixed totals of the wire protocol. Each test
 * sets up a World, makes one request per family and groups the paths by owner, by kind or by
 * status. Odd cases are compared by path and large groups by count, so a changed request shows up
 * as a wrong total even where no path is named.
 */
#include "server/records/catalogue/EndpointCatalogue.h"

#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace pav::api {
namespace {

TEST(EndpointCatalogue, EveryFamilyHasItsOwnPath) {
  engine::testing::World world;
  std::map<std::string, std::string> owners;
  for (const auto& family : testing::Catalogue()) {
    const auto request = family.make();
    // emplace keeps the first owner of a path, so on a clash the message can name both families.
    const auto [it, fresh] = owners.emplace(request->API(), family.name);
    EXPECT_TRUE(fresh) << request->API() << " is the path of " << it->second << " and " << family.name;
    EXPECT_FALSE(request->API().empty()) << family.name;
  }
  // Counts distinct paths: two families sharing one would leave 148.
  EXPECT_EQ(owners.size(), 149u);
}

TEST(EndpointCatalogue, MethodsProtocolsAndTokenFlagsAddUpToTheWireProtocol) {
  engine::testing::World world;
  // method, protocol number and token flag of each kind of endpoint.
  std::map<std::string, std::set<std::string>> byKind;
  for (const auto& family : testing::Catalogue()) {
    const auto request = family.make();
    // Gives keys such as "Post 2 token".
    const std::string kind = request->Method() + " " + std::to_string(request->CryptoProtocol()) + " " +
                             (request->IsRequiredAuthToken() ? "token" : "no-token");
    byKind[kind].insert(request->API());
  }
  // The four groups cover every family: 132 + 10 + 4 + 3 = 149.
  EXPECT_EQ(byKind["Post 2 token"].size(), 132u);
  EXPECT_EQ(byKind["Put 2 token"].size(), 10u);
  // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
  EXPECT_EQ(byKind["Post 3 no-token"], (std::set<std::string>{"auth/handshake", "auth/credential/issue",
                                                              "auth/login/credential", "maintenance/check"}));
  EXPECT_EQ(byKind["Post 1 no-token"],
            (std::set<std::string>{"asset_bundle/version", "appenv/ep-conf", "debug/inbox/message/post"}));
  // Reading a missing key with [] inserts it, so this also fails if a kind above was misspelt,
  // besides catching a fifth kind.
  EXPECT_EQ(byKind.size(), 4u);
}

TEST(EndpointCatalogue, MappedStatusesAddUpToTheWireProtocol) {
  engine::testing::World world;
  std::map<std::int32_t, std::set<std::string>> byStatus;
  for (const auto& family : testing::Catalogue()) {
    const auto request = family.make();
    for (const auto& [status, type] : request->ResponseTypes()) {
      EXPECT_TRUE(type.decode) << request->API() << " " << status;
      byStatus[status].insert(request->API());
    }
  }
  EXPECT_EQ(byStatus[200].size(), 149u);
  EXPECT_EQ(byStatus[400].size(), 149u);
  EXPECT_EQ(byStatus[401], (std::set<std::string>{"auth/credential/issue", "auth/login/credential"}));
  EXPECT_EQ(byStatus[404].size(), 46u);
  EXPECT_EQ(byStatus[409], (std::set<std::string>{"composition/create", "prefs/create"}));
  EXPECT_EQ(byStatus[422].size(), 54u);
  // All but the three paths named below: 149 - 3 = 146.
  EXPECT_EQ(byStatus[503].size(), 146u);
  for (const char* path : {"appenv/ep-conf", "maintenance/check", "maintenance/micro/check"}) {
    EXPECT_EQ(byStatus[503].count(path), 0u) << path;
  }
  // No status other than the seven read above is mapped by a request.
  EXPECT_EQ(byStatus.size(), 7u);
}

}  // namespace
}  // namespace pav::api
