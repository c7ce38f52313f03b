#include <gtest/gtest.h>

#include <bit>

#include "battle/core/bones/SkeletonBoneSearcher.h"
#include "battle/hud/flytext/FlyTextTestSupport.h"
#include "battle/talents/effects/ParticleResourceLoader.h"
#include "battle/units/buffs/BuffCharacterStatusWithParam.h"
#include "battle/units/characters/CharacterTestSupport.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"

namespace {

using chara_test::CharacterWorld;
using chara_test::TestCharacter;
using State = CharacterState::Type;
using T = CharacterStatus::Type;

class CharacterStatusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world.loaded);
    for (const char* path : {"Effects/ef_10041/ef_10041", "Effects/ef_10036/ef_10036", "Effects/ef_10104/ef_10104"}) {
      std::string error;
      GameSystem::Instance()->SetCacheObject(path, engine::Template::ParseText("fx", path, R"({"name": "fx"})", &error));
    }
    auto effects = std::make_shared<cEffectDataTable>();
    cEffectData bind;
    bind.id = 70;
    bind.effectId = 7;
    bind.attach = true;
    cEffectData other;
    other.id = 80;
    other.effectId = 8;
    // The stun and petrifaction looks are named rows; without templates they show as placeholders.
    cEffectData stun;
    stun.id = 90;
    stun.effectId = 10040;
    stun.effect = Character::StunStartEffectName;
    cEffectData stone = stun;
    stone.id = 91;
    stone.effectId = 10042;
    stone.effect = Character::PetrifactionEffectName;
    effects->table = {bind, other, stun, stone};
    GameDataFactory::Instance()->EffectInfoTable = effects;
    engine::GameObject::Create("Particles")->AddComponent<ParticleResourceLoader>();
    flytext_test::CacheTemplates();
  }
  static int StatusTexts() {
    int n = 0;
    for (const auto& [obj, shown] : flytext_test::Instances()) n += shown.type == FlyText::eType::Status ? 1 : 0;
    return n;
  }
  // The status buff of the flag: buff type 501 + the flag's bit.
  static std::shared_ptr<BuffBase> StatusBuff(T type, int remain = 10, int value = 0) {
    const auto buffType = static_cast<eBuffType>(501 + std::countr_zero(static_cast<uint32_t>(type)));
    return std::make_shared<BuffCharacterStatusWithParam>(buffType, value, remain, BuffCharacterStatusSubParam::Data{},
                                                          std::nullopt, std::vector<std::shared_ptr<BuffBase>>{});
  }

  CharacterWorld world;
};

TEST_F(CharacterStatusTest, DisablingAilmentsBecomeStatesByPriority) {
  auto c = world.Make();
  c->Tick(T::Petrifaction | T::Stun | T::Frozen);
  c->Tick(T::Petrifaction | T::Stun | T::Frozen);
  EXPECT_EQ(c->ActionState(), State::Petrifaction);
  EXPECT_NE(c->CachedParticle(Character::ParticleCacheIndex::Petrifaction), nullptr);
  // Petrifaction goes while Stun stays: the unit turns to Stun.
  c->Tick(T::Stun | T::Frozen);
  c->Tick(T::Stun | T::Frozen);
  c->Tick(T::Stun | T::Frozen);
  EXPECT_EQ(c->ActionState(), State::Stun);
  EXPECT_NE(c->CachedParticle(Character::ParticleCacheIndex::StunStart), nullptr);
  c->Tick(T::Frozen);
  c->Tick(T::Frozen);
  c->Tick(T::Frozen);
  EXPECT_EQ(c->ActionState(), State::Frozen);
  EXPECT_EQ(c->CachedParticle(Character::ParticleCacheIndex::StunStart), nullptr);
  c->Tick();
  c->Tick();
  EXPECT_EQ(c->ActionState(), State::Wait);
  // Down alone is a stun too.
  c->Tick(T::Down);
  c->Tick(T::Down);
  EXPECT_EQ(c->ActionState(), State::Stun);
}

TEST_F(CharacterStatusTest, StunBeginsWithTextEffectAndSkillStopWhilePoisonShowsNoText) {
  auto c = world.Make();
  c->Status.AddStun(60);
  const int before = StatusTexts();
  c->Tick(T::Poison);
  EXPECT_EQ(StatusTexts(), before);
  ASSERT_NE(c->StatusEffectObject(T::Poison), nullptr);
  EXPECT_TRUE(c->StatusEffectObject(T::Poison)->activeSelf());
  EXPECT_EQ(c->StatusEffectObject(T::Poison)->transform()->parent(), c->EffectParent()->transform());
  EXPECT_EQ(c->ailments, 1);
  EXPECT_TRUE(c->stops.empty());
  EXPECT_EQ(c->Status.Stun(), 60);

  c->Tick(T::Poison | T::Stun);
  EXPECT_EQ(StatusTexts(), before + 1);
  EXPECT_EQ(c->stops, (std::vector<std::string>{"状態異常"}));
  EXPECT_EQ(c->Status.Stun(), 0);
  EXPECT_EQ(c->ailments, 2);
  ASSERT_NE(c->StatusEffectObject(T::Stun), nullptr);
  EXPECT_TRUE(c->StatusEffectObject(T::Stun)->activeSelf());
  // A flag that stays on begins only once.
  c->Tick(T::Poison | T::Stun);
  EXPECT_EQ(StatusTexts(), before + 1);
  EXPECT_EQ(c->ailments, 2);
  // Ending hides the effects.
  c->Tick();
  EXPECT_FALSE(c->StatusEffectObject(T::Poison)->activeSelf());
  EXPECT_FALSE(c->StatusEffectObject(T::Stun)->activeSelf());
}

TEST_F(CharacterStatusTest, ImmunityEndsAFlagAndRemovesItsBuffsButKeepsBuffsOfAFlagThatWasOff) {
  auto c = world.Make();
  auto poison = StatusBuff(T::Poison);
  c->AddBuff(poison);
  c->Tick(T::Poison);
  EXPECT_TRUE(c->Status.IsValid(T::Poison));
  // Made immune while on: the flag ends at this commit and its buffs go.
  c->Status.SetInvalid(T::Poison);
  c->Tick(T::Poison);
  EXPECT_FALSE(c->Status.IsValid(T::Poison));
  EXPECT_EQ(c->GetStatusBuff(T::Poison), nullptr);
  EXPECT_TRUE(c->BuffList().empty());
  // A flag that was off never begins while immune, and its buff stays.
  auto burn = StatusBuff(T::Burn);
  c->AddBuff(burn);
  c->Status.SetInvalid(T::Burn);
  c->Tick(T::Burn);
  EXPECT_FALSE(c->Status.IsValid(T::Burn));
  EXPECT_EQ(c->GetStatusBuff(T::Burn), burn);
  EXPECT_EQ(c->ailments, 1);
}

TEST_F(CharacterStatusTest, BurnTintsTheSkeletonUntilItEnds) {
  auto c = world.Make();
  auto* skeleton = c->GetSkeletonAnimation();
  ASSERT_NE(skeleton, nullptr);
  c->Tick(T::Burn);
  EXPECT_EQ(skeleton->skeleton()->color, c->BurnColor());
  EXPECT_TRUE(c->StatusEffectObject(T::Burn)->activeSelf());
  c->Tick();
  EXPECT_EQ(skeleton->skeleton()->color, engine::Color::white());
  EXPECT_FALSE(c->StatusEffectObject(T::Burn)->activeSelf());
}

TEST_F(CharacterStatusTest, SubParametersChooseTheBindEffect) {
  auto c = world.Make();
  auto shortBuff = StatusBuff(T::Bind, 5);
  auto longBuff = StatusBuff(T::Bind, 9);
  auto permanent = StatusBuff(T::Bind, 0);
  const auto pass = [&](bool withPermanent) {
    c->ClearParamBuff();
    c->AddStatusBuffSubParam({Character::BindBuffType, 8, nullptr, shortBuff.get()});
    c->AddStatusBuffSubParam({Character::BindBuffType, 7, nullptr, longBuff.get()});
    c->AddStatusBuffSubParam({Character::BindBuffType, -1, nullptr, shortBuff.get()});
    if (withPermanent) c->AddStatusBuffSubParam({Character::BindBuffType, 8, nullptr, permanent.get()});
    c->Status.SetValid(T::Bind);
    c->UpdateParamBuff();
  };
  // The later entry with at least the remaining time wins: effect 7.
  pass(false);
  EXPECT_EQ(c->PlayBindEffectId(), 7);
  // A permanent entry wins outright.
  pass(true);
  EXPECT_EQ(c->PlayBindEffectId(), 8);
  // Without a comparer the first stays; no entry gives -1.
  EXPECT_EQ(c->GetStatusSubParamValue(Character::BindBuffType, false, nullptr), 8);
  EXPECT_EQ(c->GetStatusSubParamValue(Character::DarknessBuffType, false, nullptr), -1);
  // An effect id without a row logs and shows nothing; the flag's end removes the effect.
  c->ClearParamBuff();
  c->AddStatusBuffSubParam({Character::BindBuffType, 55, nullptr, longBuff.get()});
  c->Status.SetValid(T::Bind);
  c->UpdateParamBuff();
  EXPECT_TRUE(world.w.world.HasLog(engine::LogType::Error, "Effect Data not found. id:55"));
  EXPECT_EQ(c->PlayBindEffectId(), -1);
  c->Tick(T::Bind);
  c->ClearParamBuff();
  c->UpdateParamBuff();
  EXPECT_EQ(c->PlayBindEffectId(), -1);
}

TEST_F(CharacterStatusTest, AttachedEffectsFindTheContainerAtTheLegAndItFollowsTheLegWhileTheyStay) {
  // Both ways on: a generated effect keeps its place in the world, an adjusted one its local place.
  // The container is also found only through the effect: nothing asked for it before.
  struct Case {
    const char* name;
    bool generated;
    float floating;
    bool containerAskedFirst;
  };
  for (const Case& k : {Case{"generated", true, 0.f, true}, Case{"adjusted, floating", false, 0.4f, true},
                        Case{"generated, container not asked for", true, 0.f, false},
                        Case{"adjusted, container not asked for", false, 0.4f, false}}) {
    SCOPED_TRACE(k.name);
    auto c = world.Make();
    c->SetFloatingPosition({0.f, k.floating, 0.f});
    c->SetPosition({1.f, 2.f, 0.f}, false);
    engine::Transform* container = k.containerAskedFirst ? c->EffectParent()->transform() : nullptr;
    const auto expectAtLeg = [&] {
      const engine::Vector3 leg =
          SkeletonBoneSearcher::GetBonePosition(*c->gameObject(), SkeletonBoneSearcher::BoneType::Leg);
      EXPECT_EQ(container->localPosition().x, leg.x);
      EXPECT_EQ(container->localPosition().y, leg.y - k.floating);
    };
    // Ticks with nothing attached, then an effect.
    c->Tick();
    c->Tick();
    engine::Ref<engine::GameObject> effect;
    if (k.generated) {
      int playId = -1;
      engine::Ref<BattleArt> played;
      c->GenerateAdditiveParticle(7, playId, played);
      ASSERT_NE(played, nullptr);
      effect = engine::Ref<engine::GameObject>(played->gameObject());
    } else {
      effect = engine::GameObject::Create("fx");
      c->AdjustEffect(effect, 1.f, {0.25f, 0.f, 0.f}, true, "", Character::UIOffsetType::EffectDefault);
    }
    if (container == nullptr) {
      container = effect->transform()->parent();
      ASSERT_NE(container, nullptr);
    }
    ASSERT_EQ(effect->transform()->parent(), container);
    expectAtLeg();
    // Nothing moved: the next step leaves the effect where it was put.
    const engine::Vector3 placed = effect->transform()->position();
    c->Tick();
    EXPECT_EQ(effect->transform()->position(), placed);
    // Turned about, the leg is on the other side: the container follows it.
    const float before = container->localPosition().x;
    c->SetLookAtRight(!c->IsLookAtRight(), true);
    c->Tick();
    EXPECT_NE(container->localPosition().x, before);
    expectAtLeg();
  }
}

TEST_F(CharacterStatusTest, ResistancesComeFromTheDataAndTheBuffs) {
  world.row.stunResistance = 30;
  world.row.frozenResistance = 100;
  auto c = world.Make();
  EXPECT_EQ(c->Status.Resistance.Get(CharacterStatusResistance::Type::Stun), 30);
  EXPECT_EQ(c->Status.Resistance.Get(CharacterStatusResistance::Type::Frozen), 100);
  EXPECT_FALSE(c->Status.AddStun(99));
  EXPECT_EQ(c->Status.Stun(), 69);
  // A status buff removed by type.
  c->AddBuff(StatusBuff(T::Stun));
  c->AddBuff(StatusBuff(T::Poison));
  c->AddBuff(StatusBuff(T::Stun));
  c->RemoveStatusBuff(T::Stun);
  ASSERT_EQ(c->BuffList().size(), 1u);
  EXPECT_EQ(c->BuffList()[0]->StatusType(), T::Poison);
}

}  // namespace
