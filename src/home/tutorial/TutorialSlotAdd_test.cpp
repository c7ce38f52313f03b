/*
 * Follows SlotAdd from a card id to the deck request and on to the account's deck, using a faked
 * server reply. The order in each test matters: SlotAdd sends, then Reply ends the request, and
 * only a successful reply may change the deck.
 */
#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "home/tutorial/TutorialManager.h"
#include "server/access/services/EndpointTestSupport.h"

namespace {

// The account owns units 101 (card 6) and 102 (card 57); deck 0 holds unit 102.
class TutorialSlotAdd : public access_test::EndpointFixture {
 protected:
  TutorialSlotAdd() {
    UserData& user = *UserData::Instance();
    std::vector<ServerData::PlayerUnit> units(2);
    units[0].invId = 101;
    units[0].cardId = 6;
    units[1].invId = 102;
    units[1].cardId = 57;
    user.SetUnitData(units);
    user.GetFormationData().GetDeckData(0)->SetSlots(std::vector<int>{102});
  }
  std::vector<int> DeckUnits() {
    std::vector<int> ids = UserData::Instance()->GetFormationData().GetDeckData(0)->GetSlots();
    // Slots may hold 0 where no unit stands; without those the tests compare unit ids alone.
    std::erase(ids, 0);
    return ids;
  }
};

TEST_F(TutorialSlotAdd, TheUnitJoinsTheDeckOnlyOnceTheServerTookIt) {
  TutorialManager::Instance()->SlotAdd(6);
  // SlotAdd was given card 6, but the request must name the owned unit, 101.
  EXPECT_NE(SentJson(0).find("101"), std::string::npos) << SentJson(0);
  // The account's deck is untouched while the request runs.
  EXPECT_EQ(DeckUnits(), (std::vector<int>{102}));
  Reply(R"({"status":{"code":0},"data":{}})");
  EXPECT_EQ(DeckUnits(), (std::vector<int>{102, 101}));
}

TEST_F(TutorialSlotAdd, ARefusedDeckLeavesTheAccountAsItWas) {
  TutorialManager::Instance()->SlotAdd(6);
  SentJson(0);
  Reply(R"({"status":{"code":1,"message":"no"},"data":{"errors":["no"]}})", 400);
  EXPECT_EQ(DeckUnits(), (std::vector<int>{102}));
}

TEST_F(TutorialSlotAdd, AUnitAlreadyInTheDeckIsNotAddedTwice) {
  // Card 57 belongs to unit 102, which deck 0 already holds, so neither the request nor the deck
  // changes its members.
  TutorialManager::Instance()->SlotAdd(57);
  const std::string sent = SentJson(0);
  EXPECT_EQ(sent.find("101"), std::string::npos) << sent;
  Reply(R"({"status":{"code":0},"data":{}})");
  EXPECT_EQ(DeckUnits(), (std::vector<int>{102}));
}

}  // namespace
