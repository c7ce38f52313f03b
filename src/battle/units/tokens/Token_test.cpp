/*
 * Checks the life of tokens from creation through buffs and attacks to their leaving. The fixture
 * loads a PlayersWorld, and most tests create their token through the TokenManager singleton and
 * drive it with Tick, which runs BeforeAction and then Action. The kept-fill test instead builds
 * two tokens by hand and compares them after each buff pass, one keeping its fill and the other
 * refilled, to show that skipped updates lose nothing.
 */
#include "battle/units/tokens/Token.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/units/BattleUnitsTestSupport.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/buffs/cBuffTypeExpand.h"
#include "battle/units/players/PlayersTestSupport.h"
#include "battle/units/tokens/TokenManager.h"

namespace {

using players_test::PlayersWorld;
using BT = BuffParamData::BuffTarget;

// A field token that counts its figures updates and shows the attack count its attacks read.
class CountingToken : public FieldToken {
 public:
  static const char* ClassName() { return "CountingToken"; }
  bool ActUpdateParamBuff() override {
    ++updates;
    return FieldToken::ActUpdateParamBuff();
  }
  // Token declares an m_attackCount of its own that hides this one, so the qualified name is
  // needed to read the count in AttackObject.
  int ObjectAttackCount() const { return AttackObject::m_attackCount; }
  int updates = 0;
};

class TokenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so no test works on a world that did
    // not load.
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
    // Only the address matters: it identifies the buff's source. Clearing the parameters first
    // makes each call start from the base figures and not from the previous case.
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
  // The life counts 90 down to 0 within these ticks and the token is still there at 0; only the
  // tick that finds it used up removes it. That end counts as a death, unlike being called back by
  // the owner.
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
  // With a base life of 1000, plus 2000 percent would give 21000 and is cut to 10000, minus 90
  // percent would give 100 and is raised to 500, and plus 50 percent gives 1500, inside the
  // limits.
  for (const Case c : {Case{true, 2000, 10000}, Case{false, 90, 500}, Case{true, 50, 1500}}) {
    SCOPED_TRACE(c.percent);
    RateBuff(*token, BT::Life, c.isPlus, c.percent);
    EXPECT_EQ(token->MaxLife(), c.maxLife);
  }
  // The hit rate has fixed limits of 0 and 100 in place of multiples of its base, so 500 percent
  // either way ends on a limit.
  RateBuff(*token, BT::HitRate, true, 500);
  EXPECT_EQ(token->HitRate(), 100);
  RateBuff(*token, BT::HitRate, false, 500);
  EXPECT_EQ(token->HitRate(), 0);
}

// After a kept fill the pass skips a token's update until its set-up or its attack state changes:
// a twin filled afresh and updated in every pass takes the same changes and shows the same figures.
TEST_F(TokenTest, AKeptFillSkipsTheUpdateUntilTheSetUpOrTheAttackStateChanges) {
  const auto data = PlayersWorld::Token(TokenData::Category::Field, 1, 0, 4, -1, Token::DamageType::None, 1);
  // Built without the manager, whose factory makes only FieldToken and EnchantToken and so could
  // not yield a token that counts its updates. Both tokens share the same data, so their figures
  // start equal.
  const auto make = [&data] {
    auto obj = engine::GameObject::Create("BattleObject");
    engine::Ref<CountingToken> token = obj->AddComponent<CountingToken>();
    token->SetSetupRecord(
        std::make_shared<CreateElementTokenData>(data, eBattleObjectType::Player, nullptr, engine::Vector3{2.f, 1.f, 0.f}));
    token->Setup(data);
    token->GetInGameObjectData().SetupObject(battle_test::MakeSkeletonArt());
    return token;
  };
  const auto buff = [](eBuffType type, int value) {
    BuffParamData::Params params;
    params.Param = value;
    return cBuffTypeExpand::CreateBuff(type, params, 0, nullptr, CharacterStatus::Type::None);
  };
  auto kept = make();
  auto twin = make();
  ASSERT_NE(kept->AttackData(), nullptr);
  // Two more attacks a motion: the end of an attack resets the count to one.
  for (auto* t : {kept.get(), twin.get()}) {
    t->AddBuff(buff(eBuffType::PowerActualPlus, 10));
    t->AddBuff(buff(eBuffType::AttackCountActualPlus, 2));
  }
  // Stands 0.1 beside the place in the tokens' set-up record, to be in reach when the attack step
  // adds it as a target.
  auto enemy = battle_test::MakeObject(eBattleObjectType::Enemy);
  enemy->Data = PlayersWorld::Unit({.receive = eEngageType::Ground});
  enemy->SetPosition({2.1f, 1.f, 0.f}, false);
  // The kept token goes into the pass with whatever fill it has, while the twin's is cleared first
  // and has to be filled again. The twin thus gives the figures the kept one must match.
  const auto pass = [&kept, &twin] {
    BuffManager::Instance()->UpdateBuffStatus(kept.get());
    twin->ClearParamBuff();
    BuffManager::Instance()->UpdateBuffStatus(twin.get());
  };
  const auto figures = [](const CountingToken& t) {
    return std::vector<int>{t.Power(),
                            t.Defense(),
                            t.MaxLife(),
                            t.AttackSpeed(),
                            t.HitRate(),
                            t.AttackRange(),
                            t.AttackIntervalValue(),
                            t.AttackCountValue(),
                            t.ObjectAttackCount(),
                            t.AttackData()->TargetNum(),
                            static_cast<int>(t.GetAttackState())};
  };
  // Fills both tokens once before the table starts, so that the first step, which changes nothing,
  // already meets a kept fill.
  pass();
  using AS = Token::AttackState;
  struct Step {
    const char* what;
    std::function<void(CountingToken&)> change;
    // Then frames step their art until both are in this state: an attack motion's end ends the attack.
    std::optional<AS> until;
    // Whether the pass after this step must call the kept token's update.
    bool runs;
  };
  const auto nothing = [](CountingToken&) {};
  // The order matters, as the steps build on each other: the attack goes from Idle to Attacking,
  // stays there for one LateAction, reaches End with its motion and returns to Idle in the next
  // LateAction. Only the steps that change the state expect an update, and the idle steps between
  // prove that one update is enough.
  const Step steps[] = {
      {"nothing", nothing, std::nullopt, false},
      {"an own buff added", [&buff](CountingToken& t) { t.AddBuff(buff(eBuffType::DefenseActualPlus, 5)); }, std::nullopt,
       true},
      {"nothing after it", nothing, std::nullopt, false},
      {"set up again", [&data](CountingToken& t) { t.Setup(data); }, std::nullopt, true},
      {"nothing once more", nothing, std::nullopt, false},
      {"a target in reach, an attack begun",
       [&enemy](CountingToken& t) {
         t.AddTargetObjects(engine::Ref<FieldObject>(enemy.get()));
         t.LateAction();
       },
       std::nullopt, true},
      {"the attack going on", [](CountingToken& t) { t.LateAction(); }, std::nullopt, false},
      {"its motion ended", nothing, AS::End, true},
      {"the attack reset", [](CountingToken& t) { t.LateAction(); }, std::nullopt, true},
      {"nothing at last", nothing, std::nullopt, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(*kept);
    step.change(*twin);
    // The limit of 600 frames turns a motion that never ends into a failed assertion instead of an
    // endless loop. Only the kept token is watched, so the twin's state is asserted separately
    // below.
    for (int frame = 0; step.until && frame < 600 && kept->GetAttackState() != *step.until; ++frame) {
      world.tables.w.world.Step();
    }
    if (step.until) {
      ASSERT_EQ(kept->GetAttackState(), *step.until);
      ASSERT_EQ(twin->GetAttackState(), *step.until);
    }
    // Read after the change and the frames, so that updates they cause themselves are not taken
    // for updates of the pass.
    const int updates = kept->updates;
    pass();
    EXPECT_EQ(kept->updates != updates, step.runs);
    EXPECT_EQ(figures(*kept), figures(*twin));
  }
  EXPECT_EQ(kept->GetAttackState(), AS::Idle);
  // One attack plus the two from the buff. The reset had put the count back to one, so 3 shows
  // that the following update wrote the buffed figure again.
  EXPECT_EQ(kept->ObjectAttackCount(), 3);
}

TEST_F(TokenTest, TheKindComesFromTheCategoryAndAnEnchantNeedsAStandingCarrier) {
  // Summon has no case in the manager's switch and falls to the default, which creates nothing.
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
  // The record names the deploy point as its target, yet the token's carrier is the unit standing
  // on it.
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
  // Taken after the token is created, so that only the change made by its leaving is compared.
  const int sortie = GameSystem::Instance()->SortieCount();
  TokenManager::Instance()->LostCallTokenOwner(data.get());
  EXPECT_TRUE(token->IsDeleteStandby());
  EXPECT_FALSE(token->IsTokenDead());
  Tick();
  EXPECT_EQ(data->UseCount(), 0);
  EXPECT_EQ(GameSystem::Instance()->SortieCount(), sortie + data->SortieCount());
  // The manager's AddDeathObject ignores the token it is given, so a lost token leaves no entry
  // here.
  EXPECT_TRUE(TokenManager::Instance()->GetDeathObjects().empty());
}

}  // namespace
