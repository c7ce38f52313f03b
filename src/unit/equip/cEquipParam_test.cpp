/*
 * Checks the parameter panel against real equipment data and message titles. The tables are loaded
 * first, then a panel is built by hand and set up twice, with and without a predicted piece.
 */
#include "unit/equip/cEquipParam.h"

#include <gtest/gtest.h>

#include "account/possessions/EquipmentData.h"
#include "account/units/UnitTablesTestSupport.h"
#include "engine/core/GameObject.h"
#include "masterdata/messages/cMessageDataTable.h"

namespace {

// Minimum and maximum are equal and the level cap is 1, so each parameter has one fixed value
// whatever the level.
cEquipment Piece(int id, int life, int power, int defense, int magic) {
  cEquipment e;
  e.id = id;
  e.item_id = "item.equip." + std::to_string(id);
  e.max_level = 1;
  e.min_life = e.max_life = life;
  e.min_power = e.max_power = power;
  e.min_defense = e.max_defense = defense;
  e.min_magic_resist = e.max_magic_resist = magic;
  return e;
}

TEST(EquipParamTest, ShowsEachParameterWithTheRiseOfThePredictedPiece) {
  // The titles shown in the boxes come from these messages, so the table must be added to the
  // source before Load.
  account_test::UnitTablesWorld tables;
  cMessageDataTable messages;
  messages.table = {{eMessage::UNIT_HP_TITLE, "", "HP"},
                    {eMessage::UNIT_ATTACK_TITLE, "", "ATK"},
                    {eMessage::UNIT_DEFENSE_TITLE, "", "DEF"},
                    {eMessage::UNIT_MAGICRESIST_TITLE, "", "MR"}};
  tables.w.source->AddTable("message_data.asset", messages);
  ASSERT_TRUE(tables.Load());

  auto root = engine::GameObject::Create("Param");
  auto panel = root->AddComponent<cEquipParam>();
  panel->m_name = engine::GameObject::Create("Name", root->transform())->AddComponent<engine::Text>();
  // Three boxes for four parameters: the last parameter has no box.
  for (int i = 0; i < 3; ++i) {
    auto box = engine::GameObject::Create("Box", root->transform())->AddComponent<cParamBox>();
    for (auto* label : {&box->m_title, &box->m_param1, &box->m_param2}) {
      *label = engine::GameObject::Create("Label", box->transform())->AddComponent<engine::Text>();
    }
    panel->m_paramBox.push_back(box);
  }
  // The pair covers three cases: life rises from 100 to 150, power stays at 10, and defense drops
  // from 5 to 0.
  const EquipmentData now(Piece(12, 100, 10, 5, 3), 0);
  const EquipmentData next(Piece(13, 150, 10, 0, 9), 0);
  panel->Setup("Blade", now, &next);
  EXPECT_EQ(panel->m_name->text(), "Blade");
  EXPECT_EQ(panel->m_paramBox[0]->m_title->text(), "HP");
  EXPECT_EQ(panel->m_paramBox[0]->m_param1->text(), "100");
  EXPECT_EQ(panel->m_paramBox[0]->m_param2->text(), "+50");
  // An unchanged value still counts as predicted: 10 - 10 gives "+0", not an empty text.
  EXPECT_EQ(panel->m_paramBox[1]->m_param2->text(), "+0");
  // A predicted value of 0 shows no rise.
  EXPECT_EQ(panel->m_paramBox[2]->m_title->text(), "DEF");
  EXPECT_EQ(panel->m_paramBox[2]->m_param2->text(), "");

  // Setting up the same panel again without a prediction must clear the "+50" left by the first
  // call.
  panel->Setup("Blade", now, nullptr);
  EXPECT_EQ(panel->m_paramBox[0]->m_param2->text(), "");
}

}  // namespace
