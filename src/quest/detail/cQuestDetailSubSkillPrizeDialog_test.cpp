/*
 * Checks how the dialog turns a server answer into rows, without any server: the tests call
 * SetupRows directly with a prepared answer. The fixture registers two abilities, one prize table
 * and a dungeon quest, then builds a dialog by hand with just the labels the assertions read. The
 * cases cover filtering, the remaining count, refilling and an unknown table.
 */
#include "quest/detail/cQuestDetailSubSkillPrizeDialog.h"

#include <gtest/gtest.h>

#include "account/units/talents/AbilityDataBase.h"
#include "masterdata/event/training/SubSkillPrizeTableDataBase.h"
#include "masterdata/quest/QuestTestSupport.h"
#include "masterdata/talents/cAttachAbilityDataTable.h"

namespace {

class SubSkillPrizeDialogTest : public quest_test::QuestWorld {
 protected:
  void SetUp() override {
    QuestWorld::SetUp();
    cAttachAbilityDataTable abilities;
    abilities.table.resize(2);
    abilities.table[0].id = 40;
    abilities.table[0].text = "Swift Guard";
    abilities.table[1].id = 41;
    abilities.table[1].text = "Iron Wall";
    w.source->AddTable("attach_ability_data.asset", abilities);
    // The ability table is put in the source first, so that Preload and then Init can pick it up.
    ASSERT_TRUE(w.Run(w.manager->Preload()));
    AbilityDataBase::Instance()->Init();
    cSubSkillPrizeTableCollection prizes;
    cSubSkillPrizeTable table;
    table.id = "T1";
    // Sub-skill 41 has limitation 0 and 40 has limitation 2. They stand here in the opposite order
    // to the answer, so the row order shows which of the two lists is followed.
    table.prizes = {{"T1", 41, 0, "", false}, {"T1", 40, 2, "", false}};
    prizes.tables = {table};
    SubSkillPrizeTableDataBase::Instance()->SetTable(std::make_shared<cSubSkillPrizeTableCollection>(prizes));

    engine::Ref<engine::GameObject> obj = engine::GameObject::Create("Dialog");
    dialog = obj->AddComponent<cQuestDetailSubSkillPrizeDialog>();
    dialog->m_parent = engine::GameObject::Create("List", obj->transform())->transform();
    // The template sits under the same parent as the rows made from it, so it counts among the
    // parent's children.
    engine::Ref<engine::GameObject> row = engine::GameObject::Create("Row", dialog->m_parent.get());
    auto label = [&](const char* name) {
      return engine::GameObject::Create(name, row->transform())->AddComponent<engine::Text>();
    };
    dialog->m_original = row->AddComponent<AttachAbilityContent>();
    dialog->m_original->m_name = label("Name");
    dialog->m_original->m_acquirableCountText = label("Acquirable");
    dialog->m_original->m_probabilityText = label("Probability");
    quests.table = {Quest(81, eQuestCategory::NormalDungeon)};
    Load();
  }
  static ServerData::GetSubSkillProbabilitiesResponseData Answer(std::string table) {
    ServerData::GetSubSkillProbabilitiesResponseData answer;
    answer.tableId = std::move(table);
    // Sub-skill 99 is in neither the prize table nor the ability table, so it must not produce a
    // row.
    answer.probabilities = {{40, "1.5%"}, {41, "0.2%"}, {99, "9%"}};
    return answer;
  }

  engine::Ref<cQuestDetailSubSkillPrizeDialog> dialog;
};

TEST_F(SubSkillPrizeDialogTest, ARowForEachAnsweredSubSkillTheTableHoldsWithWhatIsLeftToObtain) {
  dialog->SetupRows(QuestDataBase::Instance()->GetDataFromId(81), Answer("T1"));
  ASSERT_EQ(dialog->m_contents.size(), 2u) << "sub-skill 99 has no prize in the table";
  EXPECT_FALSE(dialog->m_original->gameObject()->activeSelf());
  const auto& limited = dialog->m_contents[0];
  EXPECT_EQ(limited->m_name->text(), "Swift Guard");
  EXPECT_EQ(limited->m_probabilityText->text(), "1.5%");
  EXPECT_EQ(limited->m_acquirableCountText->text(), "2");
  const auto& unlimited = dialog->m_contents[1];
  EXPECT_EQ(unlimited->m_name->text(), "Iron Wall");
  EXPECT_FALSE(unlimited->m_acquirableCountText->gameObject()->activeSelf()) << "limitation 0: no limit";
  // A second answer replaces the rows.
  dialog->SetupRows(QuestDataBase::Instance()->GetDataFromId(81), Answer("T1"));
  // Destroyed rows leave the hierarchy only when the world steps. After that the parent has three
  // children: the template and the two new rows.
  w.world.Step(1);
  EXPECT_EQ(dialog->m_contents.size(), 2u);
  EXPECT_EQ(dialog->m_parent->childCount(), 3);
}

TEST_F(SubSkillPrizeDialogTest, AnUnknownTableGivesNoRows) {
  // No table with the id T9 was registered, so even sub-skills 40 and 41, whose abilities exist,
  // get no row.
  dialog->SetupRows(QuestDataBase::Instance()->GetDataFromId(81), Answer("T9"));
  EXPECT_TRUE(dialog->m_contents.empty());
}

}  // namespace
