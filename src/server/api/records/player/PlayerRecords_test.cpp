#include "server/api/records/player/PlayerRecords.h"

#include "server/api/records/EndpointTestSupport.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

TEST(PlayerRecords, EachFamilyCarriesItsPathMethodProtocolTokenAndStatuses) {
  testing::ExpectEndpoints({
      PAV_TEST_ENDPOINT(InitPlayer, "player/init", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(GetPlayer, "player/get", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(GetNickname, "player/nickname/", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(SetNickname, "player/nickname/update/", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(CreatePrefs, "prefs/create", "Post", 2, true, {200, 400, 409, 422, 503}),
      PAV_TEST_ENDPOINT(GetPrefs, "prefs", "Post", 2, true, {200, 400, 422, 503}),
      PAV_TEST_ENDPOINT(GetPrefsList, "prefs/list", "Post", 2, true, {200, 400, 422, 503}),
      PAV_TEST_ENDPOINT(SetPrefs, "prefs/set", "Post", 2, true, {200, 400, 422, 503}),
      PAV_TEST_ENDPOINT(IssueDataLinkPassword, "data_link/password/issue", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(ConfirmDataLinkPassword, "data_link/password/confirm", "Post", 2, true, {200, 400, 422, 503}),
      PAV_TEST_ENDPOINT(ExecDataLinkPassword, "data_link/password/exec", "Post", 2, true, {200, 400, 422, 503}),
      PAV_TEST_ENDPOINT(SkipTutorial, "tutorial/skip", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(GetWalletAll, "wallet/all", "Post", 2, true, {200, 400, 503}),
  });
}

}  // namespace
}  // namespace pav::api
