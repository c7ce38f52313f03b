/*
 * Drives the sub-skill combination popup and its helpers against small in-memory tables and checks
 * what a player would see: slot states, icon texts, greyed buttons, toasts and the request sent.
 * The fixture loads the tables and initialises the databases once per test. A popup test then
 * fixes stock and attached copies with Hold and only afterwards sets up the popup, because slots
 * are allocated from those holdings. Selection, availability and unit-list rules are also tested
 * by calling the helpers directly, without a popup. Toasts are compared as numbers, since each
 * message text in the fixture is its own key's number.
 */
#include "unit/subskill/SubSkillCombinePopup.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/units/talents/AbilityDataBase.h"
#include "account/units/talents/SubSkillRecipeCheck.h"
#include "engine/core/GameObject.h"
#include "foundation/routines/CoroutineRunner.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/messages/cMessageDataTable.h"
#include "server/access/services/EndpointTestSupport.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/equip/UnitEquipTemplateTypes.h"
#include "unit/subskill/SubSkillCombineConfirmPopup.h"
#include "unit/subskill/SubSkillCombineGetSubSkillPopup.h"
#include "unit/subskill/SubSkillCombineSetMaterialPopup.h"
#include "unit/subskill/SubSkillCombineUtil.h"
#include "unit/subskill/SubSkillRecipeDataBase.h"

namespace {

using State = SubSkillCombineMaterialInfo::StateType;

cAttachAbilityData SubSkill(int id, const char* name) {
  cAttachAbilityData row;
  row.id = id;
  row.name = name;
  return row;
}

// Each entry in materials becomes its own slot, so a repeated id means that many copies are
// needed. The default product, 77, is a row in the fixture's ability table and so has a name to
// show.
cSubSkillRecipeData Recipe(int recipeId, std::vector<int> materials, int combined = 77) {
  cSubSkillRecipeData r;
  r.recipe_id = recipeId;
  r.combinedsubskill_id = combined;
  for (int id : materials) r.materials.push_back({id, ""});
  return r;
}

// The recipe number travels only inside the item id, as the part after the last dot: recipe 5
// becomes "item.sskill_rcp.5". That text is what ties the item to a row of the recipe table.
std::shared_ptr<cIconKeysDataSubSkillRecipe> RecipeItem(int recipeId, int64_t held = 1) {
  cItemTemplate item;
  item.item_id = "item.sskill_rcp." + std::to_string(recipeId);
  return std::make_shared<cIconKeysDataSubSkillRecipe>(eIconType::PossItem, std::make_shared<cItemData>(item, held));
}

class SubSkillCombineTest : public access_test::EndpointFixture {
 protected:
  // The order matters: the source must be in place before the preload reads it, and the two
  // databases are initialised only once the preload has ended.
  SubSkillCombineTest() {
    auto source = std::make_shared<masterdata_test::MemorySource>();
    cMessageDataTable messages;
    for (eMessage key :
         {eMessage::SHORTAGE_COMBINE_MATERIAL, eMessage::NOT_SET_ALL_COMBINE_MATERIAL, eMessage::SUB_SKILL_POSSESS_MAX,
          eMessage::NOTHING_COMBINE_MATERIAL, eMessage::NEED_SUB_SKILL_EQUIP_UNIT,
          eMessage::SET_COMPLETE_ALL_COMBINE_MATERIAL, eMessage::FOLLOW_TEXT_SEARCH_ERROR}) {
      // The text is the key's number, so a test can tell from LastToast which message was played
      // without depending on wording.
      messages.table.push_back({key, "", std::to_string(static_cast<int>(key))});
    }
    source->AddTable("message_data.asset", messages);
    cAttachAbilityDataTable abilities;
    abilities.table = {SubSkill(40, "Guard"), SubSkill(41, "Swift"), SubSkill(77, "Aegis")};
    source->AddTable("attach_ability_data.asset", abilities);
    cSubSkillRecipeTable recipes;
    // Recipe 5 needs the same sub-skill twice, 6 needs a single one, and 7 repeats 40 around a 41,
    // so slots with the same id are not neighbours.
    recipes.table = {Recipe(5, {40, 40}), Recipe(6, {41}), Recipe(7, {40, 41, 40})};
    source->AddTable("subskill_recipe_data.asset", recipes);
    pav::database::DataBaseManager::SetSource(source);
    auto manager = engine::GameObject::Create("DataBaseManager")->AddComponent<pav::database::DataBaseManager>();
    auto runner = CoroutineRunner::Run(manager->Preload());
    // Preload is a coroutine and advances only while the world is stepped. A null runner counts as
    // finished too, so the wait also ends if there was nothing left to run.
    w.pages.world.StepUntil([&] { return runner == nullptr || !runner->IsRunning(); }, 2000);
    SubSkillRecipeDataBase::Instance()->Init();
    AbilityDataBase::Instance()->Init();
  }

  // Stock counts, and the sub-skills attached to units 1, 2, ...
  void Hold(std::map<int, int64_t> stock, std::vector<std::vector<int>> attached) {
    // Clearing first lets a test call Hold once per case in a loop; otherwise a count from an
    // earlier case would survive for any id the next one leaves out.
    AbilityDataBase::Instance()->ClearPossessCounts();
    for (auto [id, n] : stock) AbilityDataBase::Instance()->SetPossessCount(id, n);
    std::vector<ServerData::PlayerUnit> units;
    // Unit ids start at 1 and follow the order of the outer list, so {{40}, {41}} gives unit 1 a
    // 40 and unit 2 a 41. This keeps 0 free to mean "no unit" in the set calls.
    int invId = 1;
    for (auto& ids : attached) {
      ServerData::PlayerUnit u;
      u.invId = invId++;
      u.cardId = 101;
      u.attachAbilityIds = ids;
      units.push_back(u);
    }
    UserData::Instance()->SetUnitData(units);
  }

  // Call Hold before this, as Setup allocates the slots from the current holdings. The buttons are
  // attached before Setup so that their grey state can be read as soon as the popup is returned;
  // icons, toast and playables stay unset.
  engine::Ref<SubSkillCombinePopup> Open(int recipeId) {
    auto root = engine::GameObject::Create("Combine");
    auto popup = root->AddComponent<SubSkillCombinePopup>();
    popup->m_allSetButton =
        engine::GameObject::Create("AllSet", root->transform())->AddComponent<ExpandComponent::ExpandButton>();
    popup->m_combineButton =
        engine::GameObject::Create("Combine", root->transform())->AddComponent<ExpandComponent::ExpandButton>();
    popup->Setup(RecipeItem(recipeId));
    return popup;
  }
};

// Builds an icon with just the parts the icon test reads: three labels and the marker for a slot
// that can still be set.
engine::Ref<AttachAbilityCombineContent> Icon(const engine::Ref<engine::GameObject>& parent, const std::string& name) {
  auto icon = engine::GameObject::Create(name, parent->transform())->AddComponent<AttachAbilityCombineContent>();
  auto label = [&](const char* n) { return engine::GameObject::Create(n, icon->transform())->AddComponent<engine::Text>(); };
  icon->m_title = label("Title");
  icon->m_poss = label("Poss");
  icon->m_now = label("Now");
  icon->m_canSetImage = engine::GameObject::Create("CanSet", icon->transform());
  return icon;
}

TEST_F(SubSkillCombineTest, SlotIconsShowWhatIsLeftAndMarkTheSlotsThatCanStillBeSet) {
  Hold({{40, 2}}, {});
  auto root = engine::GameObject::Create("Combine");
  auto popup = root->AddComponent<SubSkillCombinePopup>();
  // Icons are matched to slots by position and must be in place before Setup, which fills them in.
  popup->m_materialIconList = {Icon(root, "Material0"), Icon(root, "Material1")};
  popup->m_combineIcon = Icon(root, "Produced");
  popup->Setup(RecipeItem(5));
  for (const auto& icon : popup->m_materialIconList) {
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    EXPECT_EQ(icon->m_title->text(), "Guard");
    // Both slots show the full 2, because the copies they compete for are not deducted until one
    // is actually set.
    EXPECT_EQ(icon->m_poss->text(), "2");
    EXPECT_EQ(icon->m_now->text(), "2");
    EXPECT_TRUE(icon->m_canSetImage->activeSelf());
  }
  EXPECT_EQ(popup->m_combineIcon->m_title->text(), "Aegis");
  EXPECT_EQ(popup->m_combineIcon->m_poss->text(), "0");

  // The first argument is the slot, the second the unit to take the sub-skill off. Passing 0 uses
  // a stock copy, which is why the count below drops from 2 to 1.
  popup->OnCompleteSetAction(0, 0);
  // One copy is set: both slots of sub-skill 40 have one left; the set slot is no longer settable.
  EXPECT_EQ(popup->m_materialIconList[0]->m_poss->text(), "1");
  EXPECT_EQ(popup->m_materialIconList[1]->m_poss->text(), "1");
  EXPECT_FALSE(popup->m_materialIconList[0]->m_canSetImage->activeSelf());
  EXPECT_TRUE(popup->m_materialIconList[1]->m_canSetImage->activeSelf());
}

TEST_F(SubSkillCombineTest, OneInStockAndOneAttachedNeededTwiceGreysAllSet) {
  Hold({{40, 1}}, {{40}});
  auto popup = Open(5);
  ASSERT_EQ(popup->MaterialInfoData().size(), 2u);
  // Slots claim stock in order: slot 0 gets the single stock copy of 40, which leaves slot 1 with
  // only the copy on unit 1. All-set is grey although both slots could be filled.
  EXPECT_EQ(popup->EnableSetPossMaterial(), std::vector<int>{0});
  EXPECT_EQ(popup->EnableSetEquipMaterial(), std::vector<int>{1});
  EXPECT_TRUE(popup->m_allSetButton->IsGrayOut());
  popup->OnAllSetButton();
  EXPECT_EQ(popup->LastToast(), "927");
  // Once the stock copy is set, the other slot can only come off the unit.
  popup->OnCompleteSetAction(0, 0);
  EXPECT_TRUE(popup->EnableSetPossMaterial().empty());
  EXPECT_EQ(popup->EnableSetEquipMaterial(), std::vector<int>{1});
}

TEST_F(SubSkillCombineTest, SlotsLandInStockOrUnitListsByWhatIsLeft) {
  struct Case {
    const char* what;
    int recipe;
    std::map<int, int64_t> stock;
    std::vector<std::vector<int>> attached;
    std::vector<State> states;
    // Both lists hold slot indices, not sub-skill ids; a slot in Shortage appears in neither.
    std::vector<int> poss, equip;
  };
  // In the mixed case the slots want 40, 41 and 40. Slot 0 takes the one stock 40, slot 1 the
  // stock 41, and slot 2 finds no stock left and falls back to the 40 on unit 1, giving {0, 1} and
  // {2}.
  const Case cases[] = {
      {"nothing held", 6, {}, {}, {State::Shortage}, {}, {}},
      {"attached only", 6, {}, {{41}}, {State::Can}, {}, {0}},
      {"two in stock", 5, {{40, 2}}, {}, {State::Can, State::Can}, {0, 1}, {}},
      {"mixed recipe", 7, {{40, 1}, {41, 1}}, {{40}}, {State::Can, State::Can, State::Can}, {0, 1}, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hold(c.stock, c.attached);
    auto popup = Open(c.recipe);
    // Must be an ASSERT, since the loop below indexes the slots by the expected size.
    ASSERT_EQ(popup->MaterialInfoData().size(), c.states.size());
    for (std::size_t i = 0; i < c.states.size(); ++i) EXPECT_EQ(popup->MaterialInfoData()[i].Type, c.states[i]);
    EXPECT_EQ(popup->EnableSetPossMaterial(), c.poss);
    EXPECT_EQ(popup->EnableSetEquipMaterial(), c.equip);
  }
}

TEST_F(SubSkillCombineTest, AShortSlotToastsAndFilledSlotsUnlockTheCombineUnlessTheCapIsReached) {
  Hold({}, {});
  auto empty = Open(6);
  empty->OnMaterialButton(0);
  EXPECT_EQ(empty->LastToast(), "923");
  empty->OnAllSetButton();
  EXPECT_EQ(empty->LastToast(), "926");
  empty->OnCombineButton();
  EXPECT_EQ(empty->LastToast(), "924");

  // These values sit on either side of the possession cap of 999: with 998 held one more still
  // fits, with 999 it does not, so the combine button stays grey even with every slot filled.
  for (int64_t produced : {998, 999}) {
    SCOPED_TRACE(produced);
    Hold({{40, 2}, {77, produced}}, {});
    auto popup = Open(5);
    // The map goes from slot index to unit id; with 0 for both, the two slots use up the two stock
    // copies of 40.
    popup->OnCompleteSetAction(std::map<int, int>{{0, 0}, {1, 0}});
    EXPECT_TRUE(popup->m_allSetButton->IsGrayOut());
    EXPECT_EQ(popup->m_combineButton->IsGrayOut(), produced >= 999);
    popup->OnAllSetButton();
    // At the cap nothing is left to set and the combine is refused, so all-set has nothing to do.
    EXPECT_EQ(popup->LastToast(), produced >= 999 ? "926" : "930");
    if (produced >= 999) {
      popup->OnCombineButton();
      EXPECT_EQ(popup->LastToast(), "925");
    }
  }
}

TEST_F(SubSkillCombineTest, CanCombineCountsAttachedCopiesAsAvailable) {
  struct Case {
    const char* what;
    int recipe;
    std::map<int, int64_t> stock;
    std::vector<std::vector<int>> attached;
    bool can;
  };
  // Stock and attached copies are added up per id and compared with the number needed. For recipe
  // 5, 0 + 1 falls short of 2, while 1 + 1 is enough.
  const Case cases[] = {
      {"one attached", 6, {}, {{41}}, true},
      {"needed twice, one attached", 5, {}, {{40}}, false},
      {"needed twice, one each", 5, {{40, 1}}, {{40}}, true},
      {"none", 6, {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hold(c.stock, c.attached);
    EXPECT_EQ(SubSkillRecipeCheck::CanCombine(*SubSkillRecipeDataBase::Instance()->GetData(c.recipe)), c.can);
  }
}

TEST_F(SubSkillCombineTest, AllSetOverRaritySlotsPrefersMoreStockThenTheLowerId) {
  const std::vector<cAttachAbilityData> candidates = {SubSkill(10, "a"), SubSkill(20, "b")};
  struct Case {
    int64_t stock10, stock20;
    int first, second;
  };
  // Preference goes by copies held, not copies left. With 3/3 the tie goes to 10, and 10 is
  // proposed again although it has 2 left against 3. With 1/1 the first pick uses up 10, so the
  // second must be 20.
  for (const Case& c : {Case{3, 3, 10, 10}, Case{1, 3, 20, 20}, Case{1, 1, 10, 20}}) {
    SCOPED_TRACE(std::to_string(c.stock10) + "/" + std::to_string(c.stock20));
    Hold({{10, c.stock10}, {20, c.stock20}}, {});
    std::map<int, int64_t> counts;
    const auto first = SubSkillCombineSetMaterialPopup::GetSpecifyMaterialSelectData(candidates, counts);
    ASSERT_TRUE(first);
    // The helper does not record its own choice; the caller has to count it, or the same copy
    // would be offered again.
    ++counts[*first];
    const auto second = SubSkillCombineSetMaterialPopup::GetSpecifyMaterialSelectData(candidates, counts);
    ASSERT_TRUE(second);
    EXPECT_EQ(*first, c.first);
    EXPECT_EQ(*second, c.second);
  }
}

TEST_F(SubSkillCombineTest, CandidatesWithThreeFiveAndFiveCopiesAreProposedByStockThenId) {
  // The ids are deliberately out of order, so getting 7 first shows that ties are settled by id
  // and not by position in the list.
  const std::vector<cAttachAbilityData> candidates = {SubSkill(12, "a"), SubSkill(30, "b"), SubSkill(7, "c")};
  Hold({{12, 3}, {30, 5}, {7, 5}}, {});
  std::map<int, int64_t> chosen;
  std::vector<int> order;
  // 13 is the number of copies held in all, 3 + 5 + 5.
  for (int i = 0; i < 13; ++i) {
    const auto next = SubSkillCombineSetMaterialPopup::GetSpecifyMaterialSelectData(candidates, chosen);
    if (!next) break;
    // Repeats are collapsed, so the order records only changes of candidate. Ranking by copies
    // left would make 7 and 30 alternate and fail the comparison below.
    if (order.empty() || order.back() != *next) order.push_back(*next);
    ++chosen[*next];
  }
  EXPECT_EQ(order, (std::vector<int>{7, 30, 12}));
  EXPECT_EQ(chosen[7] + chosen[30] + chosen[12], 13) << "each proposed as often as it has copies, then none";
}

// A recipe item whose held count the test sets (the wallet is not in this world).
class HeldRecipeItem : public cIconKeysDataSubSkillRecipe {
 public:
  // Borrows the item data of an ordinary recipe item, so the recipe is still found through the
  // item id while the held count is replaced.
  HeldRecipeItem(int recipeId, int64_t held)
      : cIconKeysDataSubSkillRecipe(eIconType::PossItem, RecipeItem(recipeId)->ItemData), m_held(held) {}
  std::int64_t GetPossNum() const override { return m_held; }

 private:
  int64_t m_held;
};

// After the result popup: the screen closes when the recipe item was the last, else resets.
TEST_F(SubSkillCombineTest, TheLastRecipeItemClosesTheScreenAfterTheResultAndOneLeftResets) {
  RegisterUnitEquipTemplateTypes();
  // The completion step is called directly and no request is sent, so this is the count as it
  // stands after the synthesis: 0 means the last recipe item was just used.
  for (int64_t held : {int64_t{0}, int64_t{2}}) {
    SCOPED_TRACE(held);
    Hold({{41, 3}}, {});
    auto root = engine::GameObject::Create("Combine");
    auto popup = root->AddComponent<SubSkillCombinePopup>();
    popup->m_allSetButton =
        engine::GameObject::Create("AllSet", root->transform())->AddComponent<ExpandComponent::ExpandButton>();
    popup->m_combineButton =
        engine::GameObject::Create("Combine", root->transform())->AddComponent<ExpandComponent::ExpandButton>();
    popup->Setup(std::make_shared<HeldRecipeItem>(6, held));
    // The popup has to be opened through the page manager here, because the checks below ask the
    // manager which pages are open.
    w.pages.pages->OpenPage(engine::Ref<WindowPage>(popup.get()), WindowPageManager::Adjunct::None,
                            WindowPageManager::ParentType::Main);
    w.pages.world.Step(30);
    // Marks the slot as filled by hand, so that finding it back at Can later proves the reset took
    // place.
    popup->MaterialInfoData()[0].Type = State::Already;
    popup->OnCompleteCombineAction();
    w.pages.world.Step(60);
    auto result = w.pages.pages->FindPageType<SubSkillCombineGetSubSkillPopup>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(w.pages.pages->IsOpened<SubSkillCombinePopup>()) << "still open under the result";
    // Closing the result is what triggers the decision; until then the combine popup stays open
    // beneath it in both cases.
    result->Close();
    w.pages.world.Step(60);
    EXPECT_EQ(w.pages.pages->IsOpened<SubSkillCombinePopup>(), held > 0);
    if (held > 0) {
      // Stock still holds copies of 41, so a reset slot comes back as settable and not as a
      // shortage.
      EXPECT_EQ(popup->MaterialInfoData()[0].Type, State::Can) << "reset for another synthesis";
      popup->Close();
      w.pages.world.Step(60);
    }
  }
}

TEST_F(SubSkillCombineTest, AUnitIsOfferedUntilAllItsCopiesAreClaimed) {
  // Unit 1 has one copy of 40, unit 2 has two, and unit 3 has none and so is never listed.
  Hold({}, {{40}, {40, 40}, {41}});
  std::vector<SubSkillCombineMaterialInfo> slots;
  slots.emplace_back(40, State::Already, 0, 3, false, std::vector<cAttachAbilityData>{});
  slots.back().RemoveEquipUnitId = 1;
  slots.emplace_back(40, State::Already, 0, 3, false, std::vector<cAttachAbilityData>{});
  slots.back().RemoveEquipUnitId = 2;
  // Each slot claims one copy from its unit. Unit 1 has 1 - 1 = 0 left and drops out, while unit 2
  // has 2 - 1 = 1 and is still offered.
  EXPECT_EQ(SubSkillCombineUtil::GetEquipMaterialUnitList(40, slots), std::vector<int>{2});
  slots.back().RemoveEquipUnitId = 0;
  EXPECT_EQ(SubSkillCombineUtil::GetEquipMaterialUnitList(40, slots), (std::vector<int>{2}));
  // Giving up the claim on unit 1 frees its only copy, so it is offered again, ahead of unit 2.
  slots[0].RemoveEquipUnitId = 0;
  EXPECT_EQ(SubSkillCombineUtil::GetEquipMaterialUnitList(40, slots), (std::vector<int>{1, 2}));
}

TEST_F(SubSkillCombineTest, TheConfirmationSendsFourPositionsAndClosesOnlyOnSuccess) {
  auto slots = std::make_shared<std::vector<SubSkillCombineMaterialInfo>>();
  slots->emplace_back(40, State::Already, 1, 0, false, std::vector<cAttachAbilityData>{});
  // The true flag marks a slot specified by rarity: it starts with id 0 and receives the id of the
  // chosen sub-skill afterwards.
  slots->emplace_back(0, State::Already, 1, 0, true, std::vector<cAttachAbilityData>{});
  slots->back().Id = 41;
  slots->emplace_back(0, State::Already, 0, 1, true, std::vector<cAttachAbilityData>{});
  slots->back().Id = 10;
  slots->back().RemoveEquipUnitId = 3;
  auto root = engine::GameObject::Create("Confirm");
  auto confirm = root->AddComponent<SubSkillCombineConfirmPopup>();
  confirm->m_equipText = engine::GameObject::Create("Warn", root->transform())->AddComponent<engine::Text>();
  int completed = 0;
  confirm->Setup(slots, 77, RecipeItem(5), [&completed] { ++completed; });
  EXPECT_TRUE(confirm->m_equipText->gameObject()->activeSelf());  // one comes off a unit
  confirm->OnCombineButton();
  // Three slots are padded to four positions. The fixed slot filled from stock adds nothing but
  // zeros, the rarity slot from stock puts 41 in wc_skill at s2, and the rarity slot taken off
  // unit 3 goes to wc_alt at s3 with both unit and sub-skill.
  EXPECT_EQ(SentJson(0), R"({"recipe_id":5,"alt":{"s1":0,"s2":0,"s3":0,"s4":0},"wc_skill":{"s1":0,"s2":41,"s3":0,"s4":0},)"
                         R"("wc_alt":{"s1":null,"s2":null,"s3":{"instance_id":3,"skill_id":10},"s4":null}})");
  EXPECT_EQ(SentPath(0), "item/subskill/synthesize");
  // Sending alone must not report completion; the callback runs once the reply with code 0
  // arrives.
  EXPECT_EQ(completed, 0);
  Reply(R"({"status":{"code":0},"data":{"recipe_id":5}})");
  EXPECT_EQ(completed, 1);

  // With no unit losing a sub-skill, a second Setup on the same slots has to hide the warning that
  // the first one showed.
  slots->back().RemoveEquipUnitId = 0;
  confirm->Setup(slots, 77, RecipeItem(5), nullptr);
  EXPECT_FALSE(confirm->m_equipText->gameObject()->activeSelf());
}

}  // namespace
