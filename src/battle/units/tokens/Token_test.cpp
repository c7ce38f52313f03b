#include "battle/units/tokens/Token.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/units/players/PlayersTestSupport.h"
#include "battle/units/tokens/TokenManager.h"

namespace {

using players_test::PlayersWorld;
using BT = BuffParamData::BuffTarget;

class TokenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world.loaded);
    PlayersWorld::Budget(100, 10);
  }
  static engine::Ref<Token> Field(const std::shared_ptr<TokenData>& data) {
    return TokenManager::Instance()->AddBattleObject(
        std::make_shared<CreateElementTokenData>(data, eBattleObjectType::Player, nullptr, engine::Vector3{2.f, 1.f, 0.f}));
  }
  // One tick of the token family.
  static void Tick() {
    TokenManager::Instance()->BeforeAction();
    TokenManager::Instance()->Action();
  }
  // The buff pass with one rate buff of the target.
  static void RateBuff(Token& token, BT target, bool isPlus, int percent) {
    static int key = 0;
    token.ClearParamBuff();
    BuffParamData::Params params;
    params.Param = percent;
    token.GetBuffParamData().SetParamBuff(&key, {target, BuffParamData::BuffType::Rate, isPlus}, params, nullptr, nullptr);
    token.UpdateParamBuff();
  }

  PlayersWorld world;
};

TEST_F(TokenTest, ALifetimeOfNinetyActsNinetyTicksAndIsLostInTheNext) {
  auto token = Field(PlayersWorld::Token(TokenData::Category::Field, 1, 0, 4, 90));
  ASSERT_NE(token, nullptr);
  for (int tick = 1; tick <= 90; ++tick) {
    Tick();
    ASSERT_FALSE(token->IsDeleteStandby()) << tick;
  }
  EXPECT_EQ(token->LifeTime(), 0);
  Tick();
  EXPECT_TRUE(token->IsDeleteStandby());
  EXPECT_TRUE(token->IsTokenDead());
}

TEST_F(TokenTest, ANegativeLifetimeNeverRunsOut) {
  auto token = Field(PlayersWorld::Token(TokenData::Category::Field, 1, 0, 4, -1));
  ASSERT_NE(token, nullptr);
  for (int tick = 0; tick < 200; ++tick) Tick();
  EXPECT_FALSE(token->IsDeleteStandby());
}

TEST_F(TokenTest, BuffedStatsAreClampedToHalfAndTenTimesTheBase) {
  auto token = Field(PlayersWorld::Token(TokenData::Category::Field));
  ASSERT_NE(token, nullptr);
  struct Case {
    bool isPlus;
    int percent;
    int maxLife;
  };
  for (const Case c : {Case{true, 2000, 10000}, Case{false, 90, 500}, Case{true, 50, 1500}}) {
    SCOPED_TRACE(c.percent);
    RateBuff(*token, BT::Life, c.isPlus, c.percent);
    EXPECT_EQ(token->MaxLife(), c.maxLife);
  }
  RateBuff(*token, BT::HitRate, true, 500);
  EXPECT_EQ(token->HitRate(), 100);
  RateBuff(*token, BT::HitRate, false, 500);
  EXPECT_EQ(token->HitRate(), 0);
}

TEST_F(TokenTest, TheKindComesFromTheCategoryAndAnEnchantNeedsAStandingCarrier) {
  EXPECT_EQ(Field(PlayersWorld::Token(TokenData::Category::Summon)), nullptr);
  EXPECT_EQ(Field(PlayersWorld::Token(TokenData::Category::Enchant)), nullptr);  // no carrier
  auto field = Field(PlayersWorld::Token(TokenData::Category::Field));
  ASSERT_NE(field, nullptr);
  EXPECT_NE(dynamic_cast<FieldToken*>(field.get()), nullptr);
  EXPECT_FLOAT_EQ(field->GetPosition().x, 2.f);
  EXPECT_EQ(field->ObjectType(), eBattleObjectType::Player | eBattleObjectType::Token);

  auto point = PlayersWorld::Point();
  auto carrier = PlayersWorld::Deploy(PlayersWorld::Unit(), point);
  ASSERT_NE(carrier, nullptr);
  auto data = PlayersWorld::Token(TokenData::Category::Enchant, 1, 0, 4, -1, Token::DamageType::AllProtect);
  auto enchant = TokenManager::Instance()->AddBattleObject(
      std::make_shared<CreateElementTokenData>(data, eBattleObjectType::Player, point, engine::Vector3{}));
  ASSERT_NE(enchant, nullptr);
  EXPECT_EQ(enchant->EnchantTarget(), carrier.get());
  ASSERT_NE(carrier->GetEnchantToken(), nullptr);
  EXPECT_EQ(carrier->GetEnchantToken()->Token.get(), enchant.get());
  EXPECT_EQ(carrier->GetEnchantToken()->DamageType, eEnchantDamageType::AllProtect);
  // Only a token that shares nothing can itself be hit.
  EXPECT_FALSE(enchant->IsActiveCollider());
}

TEST_F(TokenTest, LeavingGivesBackTheUseAndSortieCounts) {
  auto data = PlayersWorld::Token(TokenData::Category::Field);
  data->Use();
  auto token = Field(data);
  ASSERT_NE(token, nullptr);
  const int sortie = GameSystem::Instance()->SortieCount();
  TokenManager::Instance()->LostCallTokenOwner(data.get());
  EXPECT_TRUE(token->IsDeleteStandby());
  EXPECT_FALSE(token->IsTokenDead());
  Tick();
  EXPECT_EQ(data->UseCount(), 0);
  EXPECT_EQ(GameSystem::Instance()->SortieCount(), sortie + data->SortieCount());
  EXPECT_TRUE(TokenManager::Instance()->GetDeathObjects().empty());
}

}  // namespace
