/*
 * Checks how request services turn server answers into response data, without sending anything.
 * Most tests build a typed answer record from JSON text, pass it straight to CreateResponseData
 * through a Probe and then read the Probe's holder. Some services also write to shared places,
 * namely the UserData mirror, the bound IAccountSyncTarget and the static Configuration, so those
 * tests put the shared state into a known condition first. The line the tests draw throughout is
 * between a value that is absent, one that is present but empty, and one that makes the whole
 * answer an error.
 */
#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/states/Prefs.h"
#include "account/states/UserMetaData.h"
#include "engine/json/Record.h"
#include "engine/testing/World.h"
#include "foundation/core/ServiceLocator.h"
#include "server/access/services/AccountRequestServices.h"
#include "server/access/services/QuestRequestServices.h"
#include "server/access/services/ServiceTestSupport.h"
#include "server/access/services/SocialRequestServices.h"
#include "server/access/services/StartupRequestServices.h"
#include "server/access/sync/RecordingAccountSyncTarget.h"
#include "server/api/crypto/SecretString.h"
#include "server/api/transport/Configuration.h"

namespace {

using services_test::Answer;
using services_test::Ok;
using services_test::Probe;

struct ServicesTest : ::testing::Test {
  // Built anew with the fixture for each test, before the test body creates a service.
  engine::testing::World world;
};

// The report leaves out regular_rewards altogether, which must read as zero gains and not as an
// error.
TEST_F(ServicesTest, QuestFinishWithoutRegularRewardsGivesZeroGainsAndTheListsPresent) {
  Probe<FinishQuestRequestService> service;
  auto answer = Answer<pav::api::EndQuestResponse200>(R"({"status":{"code":0},"data":{"quest_id":7,
      "report":{"clear_rewards":[{"rid":"item.a","val":2}],"sub_skill_rewards":[{"rid":"skill.attachable.5","val":1}]},
      "team_log_key":"k1"}})");
  service.CreateResponseData(&answer);
  auto& h = service.Holder();
  EXPECT_EQ(h.quest_id, 7);
  EXPECT_EQ(h.gold, 0);
  ASSERT_TRUE(h.clear_rewards);
  // ASSERT stops the test here, so the indexing below cannot run past the end of a shorter list.
  ASSERT_EQ(h.clear_rewards->size(), 1u);
  EXPECT_EQ((*h.clear_rewards)[0].rid, "item.a");
  EXPECT_EQ((*h.clear_rewards)[0].count, 2);
  ASSERT_TRUE(h.sub_skill_rewards);
  // The sub-skill id is the number at the end of the rid: skill.attachable.5 gives 5.
  EXPECT_EQ((*h.sub_skill_rewards)[0].subSkillId, 5);
  EXPECT_EQ(h.team_log_key, std::optional<std::string>("k1"));
  // Unset, not empty: the finish answer names no such rewards. The skip service below does fill
  // this field.
  EXPECT_FALSE(h.delegate_rewards);
}

// A skip answer has one reward list, skip_rewards. It goes to delegate_rewards, and the other two
// lists are still created, so a reader of the holder finds them present with nothing in them.
TEST_F(ServicesTest, QuestSkipPutsItsSkipRewardsIntoDelegateRewardsAndEmptiesMasterAndInitial) {
  Probe<SkipQuestRequestService> service;
  auto answer = Answer<pav::api::CycleExecQuestResponse200>(R"({"status":{"code":0},"data":{"quest_id":3,"num_of_exec":4,
      "report":{"regular_rewards":{"rank_exp":10,"unit_exp":20,"unit_pt":30,"gold":40},
                "skip_rewards":[{"rid":"item.t","val":1}]}}})");
  service.CreateResponseData(&answer);
  auto& h = service.Holder();
  EXPECT_EQ(h.num_of_exec, 4);
  EXPECT_EQ(h.gold, 40);
  EXPECT_EQ(h.rank_exp, 10);
  ASSERT_TRUE(h.master_rewards && h.initial_rewards && h.delegate_rewards);
  EXPECT_TRUE(h.master_rewards->empty());
  EXPECT_TRUE(h.initial_rewards->empty());
  ASSERT_EQ(h.delegate_rewards->size(), 1u);
  EXPECT_EQ((*h.delegate_rewards)[0].rid, "item.t");
  // The answer carries no team_log_key, so the optional stays without a value instead of holding
  // an empty string.
  EXPECT_FALSE(h.team_log_key);
}

TEST_F(ServicesTest, AnotherStatusLeavesTheHolderEmpty) {
  Probe<StartQuestRequestService> service;
  // A record with no content is enough here, because a refusal must be recognised without reading
  // any data from it.
  pav::api::StartQuestResponse422 refused;
  service.CreateResponseData(&refused);
  EXPECT_TRUE(service.Holder().txid.empty());
  EXPECT_FALSE(service.Holder().drop_list);
}

// The answer lists slot 2 before slot 1 on purpose. If the service sorted by slot, the first entry
// would have slot 1 and the check on it would fail.
TEST_F(ServicesTest, QuestStartKeepsTheDropOrder) {
  Probe<StartQuestRequestService> service;
  auto answer = Answer<pav::api::StartQuestResponse200>(R"({"status":{"code":0},"data":{"txid":"t9",
      "drop_list":[{"slot":2,"item":{"rid":"item.b","val":1}},{"slot":1,"item":{"rid":"item.a","val":3}}],
      "sub_skill_list":[]}})");
  service.CreateResponseData(&answer);
  auto& h = service.Holder();
  EXPECT_EQ(h.txid, "t9");
  ASSERT_EQ(h.drop_list->size(), 2u);
  EXPECT_EQ((*h.drop_list)[0].slot, 2);
  EXPECT_EQ((*h.drop_list)[1].item.count, 3);
}

// Three ways to lack a transaction: no data at all, data without a txid, and an empty txid. The
// third also brings a drop, which shows that the txid is checked before the drops are handed to
// the mirror.
TEST_F(ServicesTest, AQuestStartWithoutItsDataOrTransactionIsAnErrorAndHandsNothingOn) {
  auto& mirror = *UserData::Instance();
  // Clears the drops a former start may have left, so that item.a can be known to the mirror only
  // through the refused answers below.
  mirror.SetDropItemList({});
  for (const char* answer :
       {R"({"status":{"code":0}})", R"({"status":{"code":0},"data":{}})",
        R"({"status":{"code":0},"data":{"txid":"","drop_list":[{"slot":1,"item":{"rid":"item.a","val":1}}]}})"}) {
    Probe<StartQuestRequestService> service;
    auto record = Answer<pav::api::StartQuestResponse200>(answer);
    EXPECT_THROW(service.CreateResponseData(&record), std::runtime_error) << answer;
    EXPECT_TRUE(service.Holder().txid.empty()) << answer;
  }
  EXPECT_FALSE(mirror.AddDropItem("item.a")) << "the refused start's drops never reach the mirror";
}

// AddDropItem accepts a rid only if the last start's drop list holds it: item.a is listed and
// gives true, item.c is not and gives false.
TEST_F(ServicesTest, QuestStartHandsItsDropsToTheMirrorSoPickedUpOnesAreReported) {
  auto& mirror = *UserData::Instance();
  mirror.SetDropItemList({});
  Probe<StartQuestRequestService> service;
  auto answer = Answer<pav::api::StartQuestResponse200>(R"({"status":{"code":0},"data":{"txid":"t9",
      "drop_list":[{"slot":2,"item":{"rid":"item.b","val":1}},{"slot":1,"item":{"rid":"item.a","val":3}}],
      "sub_skill_list":[]}})");
  service.CreateResponseData(&answer);
  EXPECT_TRUE(mirror.AddDropItem("item.a"));
  EXPECT_FALSE(mirror.AddDropItem("item.c"));
  // Only picked-up drops are in this array. The start listed two, item.a alone was picked up, and
  // its entry keeps slot 1 from the answer.
  ASSERT_EQ(mirror.GetDropItemArray().size(), 1u);
  EXPECT_EQ(mirror.GetDropItemArray()[0].slot, 1);
  // A refused start leaves the list of the last start alone.
  Probe<StartQuestRequestService> refusedService;
  pav::api::StartQuestResponse422 refused;
  refusedService.CreateResponseData(&refused);
  // The pick-up of item.a is still counted after the refusal, so a 422 must return before the
  // mirror is touched.
  EXPECT_EQ(mirror.DropCount(), 1);
}

// An empty page can still carry a token, so the two are kept apart: the list is set with no
// entries, and the token stays available for asking for the next page.
TEST_F(ServicesTest, AQuestPageWithNoItemsGivesAnEmptyListAndTheToken) {
  Probe<GetQuestsRequestService> service;
  auto answer = Answer<pav::api::GetQuestRecordListSeqStartResponse200>(
      R"({"status":{"code":0},"data":{"items":[],"sequence_token":"next"}})");
  service.CreateResponseData(&answer);
  ASSERT_TRUE(service.Holder().quests);
  EXPECT_TRUE(service.Holder().quests->empty());
  EXPECT_EQ(service.Holder().seqToken, std::optional<std::string>("next"));
}

// Reads a 200 answer with that data through the service of the answer's record.
template <class Service, class Record>
std::function<void(const std::string&)> Reader() {
  // The lambda captures nothing; the service and record types are fixed by the template arguments
  // and hidden behind std::function, so rows with different types fit in one table. Each call
  // builds its own Probe, so an answer that throws leaves nothing behind for the next one.
  return [](const std::string& data) {
    Probe<Service> service;
    auto answer = Answer<Record>(Ok(data));
    service.CreateResponseData(&answer);
  };
}

// An account load must be able to tell "the player has none" from "the server did not say". An
// empty list is the first and is accepted; a missing list is the second and throws.
TEST_F(ServicesTest, AnAccountLoadListLeftOutOfA200IsAnErrorWhileAnEmptyOneIsNot) {
  struct Case {
    const char* endpoint;
    std::function<void(const std::string&)> read;
    // The data member of an acceptable answer. It differs by endpoint, since units are listed
    // under "units" and the others under "items".
    const char* emptyList;
  };
  const Case cases[] = {
      {"unit/all", Reader<GetUnitsRequestService, pav::api::GetUnitAllResponse200>(), R"({"units":[]})"},
      {"quest/record/list", Reader<GetQuestsRequestService, pav::api::GetQuestRecordListSeqStartResponse200>(),
       R"({"items":[],"sequence_token":""})"},
      {"quest/record/list/continue",
       Reader<GetQuestsByTokenRequestService, pav::api::GetQuestRecordListSeqContinueResponse200>(),
       R"({"items":[],"sequence_token":""})"},
      {"social/follow/list", Reader<GetFollowFriendsRequestService, pav::api::GetSocialFollowListResponse200>(),
       R"({"items":[],"sequence_token":""})"},
      {"social/follow/list/continue",
       Reader<GetFollowFriendsByTokenRequestService, pav::api::GetSocialFollowListContinueResponse200>(),
       R"({"items":[],"sequence_token":""})"},
      {"story/list", Reader<GetStoriesRequestService, pav::api::GetStoryListResponse200>(), R"({"items":[]})"},
  };
  for (const Case& c : cases) {
    EXPECT_NO_THROW(c.read(c.emptyList)) << c.endpoint;
    // Data is present here but holds only a token, so neither "units" nor "items" is found and
    // each reader has to throw.
    EXPECT_THROW(c.read(R"({"sequence_token":""})"), std::runtime_error) << c.endpoint;
    // The same must hold when the data member itself is null.
    EXPECT_THROW(c.read("null"), std::runtime_error) << c.endpoint << " without data";
  }
}

// Prizes are kept in a map by id. With id 1 given as both 1% and 2%, one of the two chances would
// be lost, so the whole table is refused.
TEST_F(ServicesTest, ASubSkillTableNamingOnePrizeTwiceIsRefused) {
  Probe<GetSubSkillProbabilitiesRequestService> service;
  auto answer = Answer<pav::api::GetSubSkillProbabilitiesResponse200>(
      R"({"status":{"code":0},"data":{"table_id":"t","prizes":[{"id":1,"p":"1%"},{"id":1,"p":"2%"}]}})");
  EXPECT_THROW(service.CreateResponseData(&answer), std::runtime_error);
  auto good = Answer<pav::api::GetSubSkillProbabilitiesResponse200>(
      R"({"status":{"code":0},"data":{"table_id":"t","prizes":[{"id":4,"p":"0.5%"}]}})");
  // The same service reads a correct table after the throw, so the failed read has not made it
  // unusable.
  service.CreateResponseData(&good);
  EXPECT_EQ(service.Holder().probabilities.at(4), "0.5%");
}

// A pattern for a whole player answer, with %s marking the place for further modules. It is filled
// by a plain text replacement, not by a printf call, so other percent signs would have no meaning.
constexpr const char* kPlayer = R"({"status":{"code":0},"data":{"player":{"player_code":"P1","nickname":"n","tutorial":3},
    "modules":{"stamina":[{}],"experience":[{}]%s}}})";

// Replaces the two characters of %s. The text lands right after the experience list, so it must be
// empty or begin with a comma: ,"farming":[] gives a valid third module.
std::string PlayerAnswer(const std::string& extraModules) {
  std::string text = kPlayer;
  text.replace(text.find("%s"), 2, extraModules);
  return text;
}

// One empty object is enough for stamina and experience to be set, as their fields may be left
// out. An empty farming list leaves farming unset, and this is not an error.
TEST_F(ServicesTest, PlayerReadSetsTheOwnCodeAndTutorialAndLeavesFarmingUnsetWithoutOne) {
  Probe<GetPlayerRequestService> service;
  auto answer = Answer<pav::api::GetPlayerResponse200>(PlayerAnswer(R"(,"farming":[])"));
  service.CreateResponseData(&answer);
  auto& h = service.Holder();
  ASSERT_TRUE(h.metaData);
  EXPECT_EQ(h.metaData->Code, std::optional<std::string>("P1"));
  EXPECT_EQ(h.metaData->TutorialProgress, 3);
  // The answer does contain the nickname "n", so this shows that it is passed over, not that it
  // was missing.
  EXPECT_FALSE(h.metaData->Nickname) << "the nickname is not read here";
  EXPECT_TRUE(h.stamina && h.exp);
  EXPECT_FALSE(h.farming);
}

// Follows the player texts through two answers and a merge. An answer without player_text still
// yields a PlayerText object, but with an empty name, and Update must not take that as an order to
// erase the stored name.
TEST_F(ServicesTest, PlayerTextsReachTheMetaDataAndAnAnswerWithoutThemKeepsTheStoredOnes) {
  Probe<GetPlayerRequestService> withTexts;
  auto answer = Answer<pav::api::GetPlayerResponse200>(
      R"({"status":{"code":0},"data":{"player":{"player_code":"P1","tutorial":3},"player_text":{"name":"Mio","bio":"hi"},)"
      R"("modules":{"stamina":[{}],"experience":[{}]}}})");
  withTexts.CreateResponseData(&answer);
  ASSERT_TRUE(withTexts.Holder().metaData && withTexts.Holder().metaData->PlayerText);
  EXPECT_EQ(withTexts.Holder().metaData->PlayerText->Name, "Mio");
  EXPECT_EQ(withTexts.Holder().metaData->PlayerText->Bio, "hi");

  Probe<GetPlayerRequestService> withoutTexts;
  auto bare = Answer<pav::api::GetPlayerResponse200>(PlayerAnswer(""));
  withoutTexts.CreateResponseData(&bare);
  ASSERT_TRUE(withoutTexts.Holder().metaData && withoutTexts.Holder().metaData->PlayerText);
  EXPECT_EQ(withoutTexts.Holder().metaData->PlayerText->Name, "");

  UserMetaData stored("P1");
  // The order matters: the answer with texts fills the stored data first, then the bare one is
  // merged over it. The other way round, the test would pass even if empty texts did overwrite
  // stored ones.
  stored.Update(*withTexts.Holder().metaData);
  stored.Update(*withoutTexts.Holder().metaData);
  ASSERT_TRUE(stored.PlayerText);
  EXPECT_EQ(stored.PlayerText->Name, "Mio") << "an answer without texts keeps the stored ones";
  EXPECT_EQ(stored.PlayerText->Bio, "hi");
}

// Each payload is a JSON document inside a JSON string. The first reads, the second is cut short
// and is dropped, and the third is an empty string, which still counts as a document. Three
// entries therefore give two.
TEST_F(ServicesTest, ThePrefsListGivesOneDocumentPerReadableEntry) {
  Probe<GetPrefsRequestService> service;
  auto answer = Answer<pav::api::GetPrefsListResponse200>(R"({"status":{"code":0},"data":{"prefs_list":[
      {"prefs_name":"home_favorite","owner_domain":"player","owner_id":"@me","payload":"{\"fav_unit_card\":7}"},
      {"prefs_name":"game_option","owner_domain":"player","owner_id":"@me","payload":"{not json"},
      {"prefs_name":"bom_cutin","owner_domain":"player","owner_id":"@me","payload":""}]}})");
  service.CreateResponseData(&answer);
  ASSERT_TRUE(service.Holder().prefs);
  const auto& prefs = *service.Holder().prefs;
  ASSERT_EQ(prefs.size(), 2u) << "the document that does not read is left out";
  EXPECT_EQ(prefs[0]->Category(), std::optional<std::string>("home_favorite"));
  EXPECT_EQ(prefs[0]->GetAsInt("fav_unit_card", 0), 7);
  // The broken second entry leaves no gap, so the third entry of the answer is at index 1.
  EXPECT_EQ(prefs[1]->Category(), std::optional<std::string>("bom_cutin"));

  Probe<GetPrefsRequestService> noList;
  auto empty = Answer<pav::api::GetPrefsListResponse200>(R"({"status":{"code":0},"data":{}})");
  // A single unreadable entry is only left out, but a missing list fails the whole read.
  EXPECT_THROW(noList.CreateResponseData(&empty), std::runtime_error);
}

// A write answer holds one prefs object and not a list. The service wraps it, so the holder has
// the same shape as after a read; the second name shows that an unfamiliar category is not
// filtered out.
TEST_F(ServicesTest, APrefsWriteAnswerIsAOneEntryListWhateverTheCategory) {
  for (const char* name : {"tutorial_browsing", "some_other_category"}) {
    Probe<UpdatePrefsRequestService> service;
    auto answer =
        Answer<pav::api::SetPrefsResponse200>(std::string(R"({"status":{"code":0},"data":{"prefs":{"prefs_name":")") + name +
                                              R"(","owner_domain":"player","owner_id":"@me","payload":"{}"}}})");
    service.CreateResponseData(&answer);
    ASSERT_TRUE(service.Holder().prefs) << name;
    EXPECT_EQ(service.Holder().prefs->size(), 1u) << name;
  }
}

// Stamina is filled in, so the empty experience list alone causes the error. Unlike farming,
// experience is required.
TEST_F(ServicesTest, PlayerReadWithoutAnExperienceModuleIsRefused) {
  Probe<GetPlayerRequestService> service;
  auto answer = Answer<pav::api::GetPlayerResponse200>(
      R"({"status":{"code":0},"data":{"player":{"player_code":"P1"},"modules":{"stamina":[{}],"experience":[]}}})");
  EXPECT_THROW(service.CreateResponseData(&answer), std::runtime_error);
}

// Each slot's value is a JSON text of its own with an instance_id in it. The result has three
// places in any case, with 0 for a slot that is not given: only s2 with id 12 gives 0, 12, 0.
TEST_F(ServicesTest, LendSlotsGiveTheirInstanceIdsInSlotOrder) {
  struct Case {
    const char* slots;
    std::vector<std::int32_t> ids;
  };
  for (const Case& c : {Case{R"({})", {0, 0, 0}}, Case{R"({"s2":"{\"instance_id\":12}"})", {0, 12, 0}}}) {
    Probe<GetLendUnitsRequestService> service;
    auto answer = Answer<pav::api::GetSocialRentalUnitsResponse200>(
        std::string(R"({"status":{"code":0},"data":{"rental_units":)") + c.slots + "}}");
    service.CreateResponseData(&answer);
    EXPECT_EQ(service.Holder().lendUnits, std::optional<std::vector<std::int32_t>>(c.ids)) << c.slots;
  }
  Probe<GetLendUnitsRequestService> broken;
  auto bad = Answer<pav::api::GetSocialRentalUnitsResponse200>(
      R"({"status":{"code":0},"data":{"rental_units":{"s1":"not json"}}})");
  // A slot with unreadable text is an error. Turning it into 0 would make it look like an unused
  // slot.
  EXPECT_THROW(broken.CreateResponseData(&bad), std::runtime_error);
}

// The two kinds of page must not touch each other's fields. Even an empty counter page sets both
// the counters and the gacha state, while a period page leaves those two unset so that it cannot
// pass for a counter page.
TEST_F(ServicesTest, ALimitCounterPageSetsCountersAndGachaStateAPeriodPageOnlyPeriods) {
  Probe<GetLimitCountersRequestService> counters;
  auto page = Answer<pav::api::GetLimitCounterListSeqStartResponse200>(
      R"({"status":{"code":0},"data":{"items":[],"sequence_token":""}})");
  counters.CreateResponseData(&page);
  EXPECT_TRUE(counters.Holder().limitCounters && counters.Holder().gachaState);
  Probe<GetPeriodRequestService> periods;
  auto periodPage = Answer<pav::api::GetPeriodInfoListSeqStartResponse200>(R"({"status":{"code":0},"data":{"items":[]}})");
  periods.CreateResponseData(&periodPage);
  EXPECT_TRUE(periods.Holder().periods);
  EXPECT_FALSE(periods.Holder().limitCounters);
  EXPECT_FALSE(periods.Holder().gachaState);
}

TEST_F(ServicesTest, TutorialSkipEndsTheTutorialOnlyOnA200) {
  auto target = std::make_shared<RecordingAccountSyncTarget>();
  target->SetOwnPlayerCode("P1");
  // The service finds the account through the ServiceLocator, so the target has to be bound before
  // the answer is read.
  ServiceLocator::Bind<IAccountSyncTarget>(target);
  Probe<SkipTutorialRequestService> refused;
  pav::api::ApiResponse400 error;
  refused.CreateResponseData(&error);
  // After a 400 the target has received no metadata, so a failed skip does not end the tutorial.
  EXPECT_FALSE(target->metaData);
  Probe<SkipTutorialRequestService> service;
  pav::api::SkipTutorialResponse200 ok;
  service.CreateResponseData(&ok);
  ASSERT_TRUE(target->metaData);
  // The answer record is empty, so the service itself supplies the final progress value of 9999.
  EXPECT_EQ(target->metaData->TutorialProgress, 9999);
}

// The target here is new and has no player code set. The same 200 that worked above now throws
// instead of being dropped silently.
TEST_F(ServicesTest, TutorialSkipWithoutMetaDataIsAnError) {
  ServiceLocator::Bind<IAccountSyncTarget>(std::make_shared<RecordingAccountSyncTarget>());
  Probe<SkipTutorialRequestService> service;
  pav::api::SkipTutorialResponse200 ok;
  EXPECT_THROW(service.CreateResponseData(&ok), std::runtime_error);
}

// The token and the password are updated independently. An empty kdfp means "no new password", so
// "old" stays while the token goes from t0 to t1; the second answer brings "new" and replaces it.
TEST_F(ServicesTest, CredentialLoginWithAnEmptyKdfpKeepsThePasswordAndReplacesTheToken) {
  pav::api::Configuration::SetPassword(std::make_shared<pav::api::SecretString>("old"));
  pav::api::Configuration::ApiKeyExtra()[pav::api::Configuration::kTokenHeader] = "t0";
  Probe<LoginByClientCredentialRequestService> service;
  auto answer = Answer<pav::api::LoginByClientCredentialResponse200>(
      R"({"status":{"code":0},"data":{"access_token":"t1","kdfp":""}})");
  service.CreateResponseData(&answer);
  EXPECT_EQ(pav::api::Configuration::ApiKeyExtra()[pav::api::Configuration::kTokenHeader], "t1");
  ASSERT_TRUE(pav::api::Configuration::Password());
  EXPECT_EQ(pav::api::Configuration::Password()->Restore().Value(), "old");
  auto fresh = Answer<pav::api::LoginByClientCredentialResponse200>(
      R"({"status":{"code":0},"data":{"access_token":"t2","kdfp":"new"}})");
  service.CreateResponseData(&fresh);
  EXPECT_EQ(pav::api::Configuration::Password()->Restore().Value(), "new");
}

// Modes are compared exactly, including case: "maintenance" in small letters sets neither flag,
// just like an unknown word. No mode in the table sets both.
TEST_F(ServicesTest, MaintenanceModesMapToTheTwoFlags) {
  struct Case {
    const char* mode;
    bool maintenance;
    bool beforeDownload;
  };
  for (const Case& c : {Case{"MAINTENANCE", true, false}, Case{"BEFORE_DOWNLOAD", false, true},
                        Case{"unknown", false, false}, Case{"maintenance", false, false}}) {
    Probe<CheckMaintenanceRequestService> service;
    auto answer = Answer<pav::api::CheckMaintenanceResponse200>(std::string(R"({"status":{"code":0},"data":{"mode":")") +
                                                                c.mode + R"("}})");
    service.CreateResponseData(&answer);
    EXPECT_EQ(service.Holder().is_maintenance, c.maintenance) << c.mode;
    EXPECT_EQ(service.Holder().is_before_download, c.beforeDownload) << c.mode;
  }
}

// Letters, digits, dots, dashes and underscores pass, as in 2024.1-b_3. A version of only two
// dots, one with slashes, an empty one and one of 65 characters are all refused, the last for its
// length alone since it is made of digits.
TEST_F(ServicesTest, ABundleVersionAnswerWithoutAUsableVersionIsAnError) {
  struct Case {
    // Begins with a comma because it is pasted in after the status object; the empty text makes an
    // answer with no data member.
    std::string data;                    // the answer's data member, or none
    std::optional<std::string> version;  // kept, or none when refused
  };
  const std::vector<Case> cases = {
      {R"(,"data":{"version":"12"})", "12"},
      {R"(,"data":{"version":"2024.1-b_3"})", "2024.1-b_3"},
      {"", std::nullopt},
      {R"(,"data":{})", std::nullopt},
      {R"(,"data":{"version":""})", std::nullopt},
      {R"(,"data":{"version":".."})", std::nullopt},
      {R"(,"data":{"version":"1/../../x"})", std::nullopt},
      {R"(,"data":{"version":")" + std::string(65, '7') + "\"}", std::nullopt},
  };
  for (const auto& c : cases) {
    Probe<GetAssetBundleVersionRequestService> service;
    auto answer = Answer<pav::api::AssetBundleVersionResponse200>(R"({"status":{"code":0})" + c.data + "}");
    if (c.version) {
      service.CreateResponseData(&answer);
      EXPECT_EQ(service.Holder().ab_version, c.version) << c.data;
    } else {
      EXPECT_THROW(service.CreateResponseData(&answer), std::runtime_error) << c.data;
    }
  }
}

// A refused data link still arrives with status 200. The service therefore reports it through
// success and rejectedReason instead of throwing, and rank stays 0.
TEST_F(ServicesTest, ADataLinkRefusalNamesItsReason) {
  Probe<ConfirmDataLinkPasswordRequestService> service;
  auto answer = Answer<pav::api::ConfirmDataLinkPasswordResponse200>(
      R"({"status":{"code":0},"data":{"rejected_reason":"PASSWORD_EXPIRED"}})");
  service.CreateResponseData(&answer);
  EXPECT_FALSE(service.Holder().success);
  EXPECT_EQ(service.Holder().rank, 0);
  EXPECT_EQ(service.Holder().rejectedReason, eMessage::DATA_COOPERATION_PASSWORD_EXPIRED);
  // A code without a message of its own falls back to the general network error.
  EXPECT_EQ(ConfirmDataLinkPasswordRequestService::GetMessage(9), eMessage::NETWORK_ERROR_UNKNOWN);
}

}  // namespace
