// The bom cut-in's shown-once flag as the client sends it: through the server access, once.

#include <gtest/gtest.h>

#include <memory>

#include "account/mirror/UserData.h"
#include "account/states/Prefs.h"
#include "battle/hud/bom/BomCharacter.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "battle/units/tokens/TokenTestSupport.h"
#include "server/access/services/EndpointTestSupport.h"

namespace {

// Token row, bom row and card share this id, so whichever of them the cut-in reads gives the same
// one.
constexpr int kPrefsBomId = 9002;

struct BomCutinPrefsServerTest : access_test::EndpointFixture {
  // A bom object without cut-in art under a battle object that carries the bom's data.
  engine::Ref<BomCharacter> Deploy() {
    cTokenData row;
    row.id = kPrefsBomId;
    TokenBomData bomRow;
    bomRow.id = kPrefsBomId;
    cUnitCard card = tokens_test::BareCard();
    card.id = kPrefsBomId;
    auto data = std::make_shared<BomData>(row, &bomRow, nullptr, std::make_shared<const cUnitCard>(card),
                                          tokens_test::BareJob(100), 1, 0, 1, false);
    auto owner = battle_test::MakeObject(eBattleObjectType::Player | eBattleObjectType::Token | eBattleObjectType::Bom);
    owner->Data = data;
    owners.push_back(owner);
    return engine::GameObject::Create("Bom", owner->transform())->AddComponent<BomCharacter>();
  }
  // Holds a reference to each deployed owner for as long as the fixture lives, since Deploy hands
  // back only the component.
  std::vector<engine::Ref<BattleObject>> owners;
};

// Unlike a test with its own sender bound, this one leaves the default in place, so the request
// passes through the server access and can be read back.
TEST_F(BomCutinPrefsServerTest, TheFirstShowingOfACutinIsSavedOnTheServerOnce) {
  UserData::Instance()->BomCutinPrefs.SetMode(static_cast<int>(BomCharacter::ModeType::ShowFirstOnly));
  Deploy();
  // Steps past the 0.6 second start wait, after which the showing is recorded.
  w.pages.world.StepSeconds(0.7f);
  ASSERT_EQ(w.sender->sent.size(), 1u);
  EXPECT_EQ(SentPath(0), "prefs/set");
  EXPECT_NE(SentJson(0).find(R"("prefs_name":"bom_cutin")"), std::string::npos) << SentJson(0);
  // Answers the first request with success before the second bom appears; the total staying at one
  // shows that the repeated id sent nothing.
  Reply(R"({"status":{"code":0},"data":{}})");
  Deploy();
  w.pages.world.StepSeconds(0.7f);
  EXPECT_EQ(w.sender->sent.size(), 1u);
}

}  // namespace
