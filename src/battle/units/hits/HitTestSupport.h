/*
 * Sets up hits with known numbers: units whose answers are plain fields a test can set, and a
 * world that fills the game data with small tables. The world's constructor runs the preload and
 * then puts its own attribute and effect tables into the GameDataFactory instance, so lookups go
 * through that shared instance. A unit's attribute is a borrowed pointer, and the texts a hit
 * brings up are read back as what is new since the last look.
 */
#pragma once

#include "account/units/UnitTablesTestSupport.h"

#include <memory>
#include <set>
#include <vector>

#include "account/units/GameDataFactory.h"
#include "battle/hud/flytext/FlyTextTestSupport.h"
#include "battle/scene/draw/DrawObjectArtFactory.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "battle/units/barrier/Barrier.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/Property.h"

namespace hit_test {

// A battle object with settable stats, hit type, attribute, barrier and Scratch.
class HitUnit : public battle_test::TestBattleObject {
 public:
  static const char* ClassName() { return "HitUnit"; }
  eDamageCalcType HitType() const override { return hitType; }
  const AttributeData* Attribute() const override { return attribute; }
  // The barrier exists either way; the flag decides whether callers get it or null.
  Barrier* CharacterBarrier() override { return hasBarrier ? &barrier : nullptr; }
  bool HasScratchAilment() const override { return scratch; }
  void SetStats(int power, int defense, int magicDefense) {
    m_power = power;
    m_defense = defense;
    m_magicDefense = magicDefense;
  }
  void SetHitRate(int rate) { m_hitRate = rate; }

  eDamageCalcType hitType = eDamageCalcType::Physical;
  const AttributeData* attribute = nullptr;
  bool hasBarrier = false;
  Barrier barrier;
  bool scratch = false;
};

// The type is set after AddComponent, so anything that call runs sees the unit without it.
inline engine::Ref<HitUnit> MakeUnit(eBattleObjectType type, int life = 1000, const char* name = "unit") {
  auto obj = engine::GameObject::Create(name);
  auto u = obj->AddComponent<HitUnit>();
  u->m_type = type;
  u->SetLife(life, life);
  return u;
}

// Attribute 1 has the advantage on 2 and the disadvantage on 3; the property sheet rates them
// 150 and 50; effect 7 ("hit_a") waits 3 ticks, effect 8 ("hit_b") none.
class HitWorld {
 public:
  HitWorld() {
    account_test::BindTalentMaker();
    // As in a battle, the effects and missiles are drawn by the scene's draw objects.
    DrawObjectArtFactory::Install();
    Property p;
    p.m_propertyInt = {{ExtraDefine::Int::Game_PlayerProp_AdvantageAttributeRate, 150},
                       {ExtraDefine::Int::Game_PlayerProp_DisadvantageAttributeRate, 50}};
    w.source->AddTable("property_sheet.asset", p);
    // The property sheet has to be in the source by now; the outcome is only stored, for the test
    // to check.
    loaded = w.Run(w.manager->PreloadBeforeTitle());
    flytext_test::CacheTemplates();
    auto attrs = std::make_shared<AttributeDataTable>();
    AttributeData strong;
    strong.m_id = 1;
    strong.m_attackAdvantageData = {{CharacterType::AttributeResult::Advantage, {2}},
                                    {CharacterType::AttributeResult::Disadvantage, {3}}};
    // Healing favours attribute 3, which attacks are weak against, so reading the wrong list gives
    // a different result.
    strong.m_healAdvantageData = {{CharacterType::AttributeResult::Advantage, {3}}};
    AttributeData two;
    two.m_id = 2;
    AttributeData three;
    three.m_id = 3;
    attrs->m_table = {strong, two, three};
    GameDataFactory::Instance()->AttrTable = attrs;
    auto effects = std::make_shared<cEffectDataTable>();
    cEffectData a;
    // The id differs from effectId, so a lookup of 7 by the wrong key finds nothing.
    a.id = 70;
    a.effectId = 7;
    a.effect = "hit_a";
    a.damageDelay = 3;
    cEffectData b;
    b.id = 80;
    b.effectId = 8;
    b.effect = "hit_b";
    effects->table = {a, b};
    GameDataFactory::Instance()->EffectInfoTable = effects;
  }
  const AttributeData* Attr(int id) const { return GameDataFactory::Instance()->GetAttributeData(id); }

  // Damage and heal numbers shown since the last call.
  std::vector<flytext_test::ShownText> NewTexts() {
    // Texts of other types are taken from the log too and dropped, so a later call does not return
    // them.
    std::vector<flytext_test::ShownText> fresh;
    for (auto& shown : m_texts.New()) {
      if (shown.type == FlyText::eType::Damage || shown.type == FlyText::eType::Heal) fresh.push_back(shown);
    }
    return fresh;
  }

  masterdata_test::MasterDataWorld w;
  bool loaded = false;

 private:
  flytext_test::TextLog m_texts;
};

}  // namespace hit_test
