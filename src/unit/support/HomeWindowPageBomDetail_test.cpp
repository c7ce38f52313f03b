/*
 * Tests the support-unit window and its skill dialog against small hand-made tables, an account
 * with two support units and a real page manager. A subclass of the window records its requests,
 * answers them on the spot and builds bare dialogs, so most tests need no server and no templates.
 * The fixture fills the tables before it creates the managers and the account data, as the units
 * are built from those tables. The dialog tests reuse the fixture, and the last test loads the
 * shipped templates through the unmodified window class.
 */
#include "unit/support/HomeWindowPageBomDetail.h"

#include <gtest/gtest.h>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/TokenData.h"
#include "account/mirror/UserData.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/assets/Resources.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/ui/Canvas.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/battle/BomDataTable.h"
#include "masterdata/talents/SkillDataBase.h"
#include "masterdata/talents/cClassActionDataTable.h"
#include "masterdata/talents/cSkillDataTable.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/input/InputManager.h"
#include "ui/pages/UiPageTemplateTypes.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/growth/GrowthTestSupport.h"
#include "unit/support/BomTemplateTypes.h"

namespace {

using Kind = HomeWindowPageBomDetail::eBomUpgradeWindow;

// Makes a named object under parent and returns the new component on it, so that a label or panel
// can be wired in one line.
template <class T>
engine::Ref<T> Child(const engine::Ref<engine::GameObject>& parent, const std::string& name) {
  return engine::GameObject::Create(name, parent->transform())->AddComponent<T>();
}

// Answers the raise requests as the test says and hands over dialogs made in place of templates.
class BomDetailUnderTest : public engine::Cloneable<BomDetailUnderTest, HomeWindowPageBomDetail> {
 public:
  // The requests in the order they were made, as text such as skill 40 or passive 40.
  std::vector<std::string> sent;
  // While this is empty, a raise request is recorded but stays unanswered.
  std::optional<ServerData::PlayerUnit> answer;
  // Closed dialogs stay in the list, so tests can count how many were made and check which are
  // gone.
  std::vector<engine::Ref<BomReinforceDialogBase>> dialogs;

 protected:
  void SendReinforce(Kind kind, int bomId, Answer onSuccess) override {
    sent.push_back(std::string(kind == Kind::Skill ? "skill " : "passive ") + std::to_string(bomId));
    // The answer arrives inside the call, so the window has already rebuilt its data when the
    // confirm returns.
    if (answer) onSuccess(std::make_shared<ServerData::PlayerUnit>(*answer));
  }
  // Records the request only; the answer callback is left unnamed and is not called.
  void SendLevelUp(int bomId, std::vector<std::pair<std::string, int64_t>> materials, Answer) override {
    std::string line = "level-up " + std::to_string(bomId);
    for (const auto& [rid, count] : materials) line += " " + rid + "x" + std::to_string(count);
    sent.push_back(line);
  }
  std::shared_ptr<CoroutineRunner> CreateDialog(Kind kind,
                                                std::function<void(engine::Ref<BomReinforceDialogBase>)> ready) override {
    auto root = engine::GameObject::Create(kind == Kind::Skill ? "Bom_Detail_ExSkill" : "Bom_Detail_ProtectionSkill");
    engine::Ref<BomReinforceDialogBase> dialog;
    if (kind == Kind::Skill) {
      dialog = engine::Ref<BomReinforceDialogBase>(root->AddComponent<BomSkillDialog>());
    } else {
      dialog = engine::Ref<BomReinforceDialogBase>(root->AddComponent<BomAbilityDialog>());
    }
    dialog->m_nowLevel = Child<engine::Text>(root, "Now");
    dialog->m_nextLevel = Child<engine::Text>(root, "Next");
    auto decide = engine::GameObject::Create("Decide", root->transform());
    decide->AddComponent<engine::Image>();
    dialog->m_decideButton = decide->AddComponent<ExpandComponent::ExpandButton>();
    dialogs.push_back(dialog);
    // The dialog is handed over before this returns, so it is the current one as soon as ExecRein
    // comes back. The null result means that no load is running, so the next press is not held up.
    ready(dialog);
    return nullptr;
  }
};

// The player owns support units 40 and 41 (card 205: skill 21 on recipe 50, passive 950 on
// recipe 60); 41 is new. Both recipes cost item.a, so skill and passive reach level 3.
class BomDetailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The listed messages read as their own number, which the toast test compares with; the slash
    // message gets a real layout, so that levels read as 1/3.
    growth_test::NumberMessages(growth.world, {eMessage::MAXIMUM_SKILL_LEVEL, eMessage::LEVEL_UP1},
                                {{eMessage::COMMON_SLASH_NUMBER, "", "{0}/{1}"}});
    auto& src = *growth.world.tables.w.source;
    cUnitCard card = account_test::Card(205, 200, 0, 1);
    // The card names skill 21 and ability 950, so the tables below have to hold rows with these
    // ids.
    card.skillId1 = 21;
    card.ability = {950};
    src.folders[pav::database::DataBaseManager::FolderPath("BomCard")].push_back(masterdata_test::MakeAsset("c205", card));
    BomDataTable boms;
    TokenBomData bom;
    bom.id = 205;
    bom.summonIndex = 205;
    boms.table = {bom};
    src.AddTable("bom_data.asset", boms);
    cAbilityDataTable abilities;
    cAbilityData passive = account_test::AbilityRow(950, "Shield", "Defense up", 0);
    passive.recipeId = 60;
    abilities.table = {passive};
    src.AddTable("ability_data.asset", abilities);
    cSkillRecipeTable abilityRecipes;
    cSkillRecipeData passiveRecipe;
    passiveRecipe.id = 60;
    // Each set is the cost of leaving its level, so sets for 1 and 2 allow two raises, from 1 to 2
    // and from 2 to 3.
    passiveRecipe.recipes = {PecipeSet{1, {RecipeBase{"item.a", 1}}}, PecipeSet{2, {RecipeBase{"item.a", 1}}}};
    abilityRecipes.table = {passiveRecipe};
    src.AddTable("recipe_ability.asset", abilityRecipes);
    // The source has to hold the card and the tables by now. The skill tables below go around it
    // and are handed straight to SkillDataBase.
    ASSERT_TRUE(growth.Load());
    auto skills = std::make_shared<cSkillDataTable>();
    cSkillData skill;
    skill.id = 21;
    skill.name = "Roar";
    skill.text = "Roars";
    skill.recipeId = 50;
    skills->table = {skill};
    auto recipes = std::make_shared<cSkillRecipeTable>();
    cSkillRecipeData recipe;
    recipe.id = 50;
    // With the two items held, the raise from level 1 is affordable and the one from level 2,
    // which costs four, is not. The sufficiency tests depend on these numbers.
    recipe.recipes = {PecipeSet{1, {RecipeBase{"item.a", 2}}}, PecipeSet{2, {RecipeBase{"item.a", 4}}}};
    recipes->table = {recipe};
    SkillDataBase::Instance()->SetTablesForTest(skills, recipes, std::make_shared<cClassActionDataTable>());

    // The managers come before any window, since the window's code finds them through Instance.
    engine::GameObject::Create("CanvasCoverManager")->AddComponent<CanvasCoverManager>();
    pages = engine::GameObject::Create("WindowPageManager")->AddComponent<WindowPageManager>();
    engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    auto main = engine::GameObject::Create("UICanvasMain")->AddComponent<engine::Canvas>();
    pages->SetPageParent(WindowPageManager::ParentType::Main, main->transform());
    // The detail pages share the main canvas here; without a parent for this type, the pages and
    // dialogs would have no place to open.
    pages->SetPageParent(WindowPageManager::ParentType::UnitDetail, main->transform());
    auto& user = *UserData::Instance();
    // The first list is the baseline, and ids that only the second list adds count as new. Setting
    // the full list at once would not show that difference.
    user.SetUnitData({account_test::Unit(3, 101)});
    user.SetUnitData({account_test::Unit(3, 101), account_test::Unit(4, 104)});  // unit 4 is new
    user.SetBomData({Bom(40, 1, 1)});
    user.SetBomData({Bom(40, 1, 1), Bom(41, 1, 1)});  // support unit 41 is new
    growth.HoldItem("item.a", 2);
  }

  // An owned unit of card 205 with the given levels; tests pass a changed one to SetBomData to
  // stand for a raise.
  static ServerData::PlayerUnit Bom(int invId, int skillLevel, int abilityLevel) {
    ServerData::PlayerUnit unit = account_test::Unit(invId, 205);
    unit.skillLevels = {skillLevel};
    unit.abilityLevel = abilityLevel;
    return unit;
  }

  // Wires only what the tests read. The standing picture, the effects and the other labels stay
  // null, so the tests also run through the window's null checks.
  engine::Ref<BomDetailUnderTest> Window() {
    auto root = engine::GameObject::Create("Bom_Detail");
    auto window = root->AddComponent<BomDetailUnderTest>();
    window->m_bomStatusView = Child<BomStatusView>(root, "Status");
    window->m_bomStatusView->m_skillLevelText = Child<engine::Text>(root, "SkillLevel");
    window->m_bomStatusView->m_abilityLevelText = Child<engine::Text>(root, "AbilityLevel");
    window->m_skillDialogCanvasGroup = Child<engine::CanvasGroup>(root, "SkillArea");
    window->m_botButtonRoot = engine::GameObject::Create("BotButtons", root->transform());
    window->m_shiftButtons = engine::GameObject::Create("ShiftButtons", root->transform());
    window->m_fastToast = Child<ToastFastObject>(root, "Toast");
    window->m_fastToast->m_text = Child<engine::Text>(window->m_fastToast->gameObject(), "Text");
    return window;
  }

  // A destroyed dialog and one that is merely inactive both count as gone.
  static bool Gone(const engine::Ref<BomReinforceDialogBase>& dialog) {
    return dialog == nullptr || !dialog->gameObject()->activeInHierarchy();
  }
  static std::string Shown(const engine::Ref<engine::Text>& text) { return text != nullptr ? text->text() : "(none)"; }

  growth_test::GrowthWorld growth;
  engine::Ref<WindowPageManager> pages;
};

TEST_F(BomDetailTest, OwnedSupportUnitShowsItsLevelsAndLosesOnlyItsNewFaceMark) {
  auto& user = *UserData::Instance();
  ASSERT_TRUE(user.IsNewface(eBattleObjectType::Bom, 41));
  // The second mark belongs to a character and serves as the control: it has to outlast the
  // opening of support unit 41.
  ASSERT_TRUE(user.IsNewface(eBattleObjectType::Character, 4));
  auto window = Window();
  window->SetupUnitDetail(41, nullptr);
  ASSERT_NE(window->BasePlayerData(), nullptr);
  EXPECT_EQ(window->IconData()->Id, 41);
  // Level 1 with two recipe sets, put through the {0}/{1} message, gives 1/3.
  EXPECT_EQ(Shown(window->m_bomStatusView->m_skillLevelText), "1/3");
  EXPECT_EQ(Shown(window->m_bomStatusView->m_abilityLevelText), "1/3");
  EXPECT_FALSE(user.IsNewface(eBattleObjectType::Bom, 41));
  EXPECT_TRUE(user.IsNewface(eBattleObjectType::Character, 4));
  // No shift function: no previous and next buttons; growth stays open.
  EXPECT_FALSE(window->m_shiftButtons->activeSelf());
  EXPECT_TRUE(window->m_skillDialogCanvasGroup->interactable());
  EXPECT_TRUE(window->m_botButtonRoot->activeSelf());
}

TEST_F(BomDetailTest, PictureModeTakesNoTouchesInTheSkillAreaAndHidesTheBottomButtons) {
  auto window = Window();
  window->SetupPicture(GameDataBuilders::CreateBomData(205), nullptr);
  // Picture mode keeps the card id, so this is 205 and not one of the owned ids 40 and 41.
  EXPECT_EQ(window->IconData()->Id, 205);
  EXPECT_FALSE(window->m_skillDialogCanvasGroup->interactable());
  EXPECT_FALSE(window->m_botButtonRoot->activeSelf());
}

TEST_F(BomDetailTest, RaiseRequestsToggleTheirDialogAndSwitchToTheOtherKind) {
  auto window = Window();
  window->SetupUnitDetail(40, nullptr);
  window->ExecReinExSkill();
  ASSERT_EQ(window->CurrentUpgradeWindowKind(), Kind::Skill);
  auto skill = window->CurrentUpgradeWindow();
  EXPECT_EQ(Shown(skill->m_nowLevel), "1");
  EXPECT_EQ(Shown(skill->m_nextLevel), "2");
  EXPECT_TRUE(skill->IsDecideInteractable());  // two of item.a held, two needed
  // Frames pass so that the second press meets an opened dialog.
  growth.Step(10);
  window->ExecReinExSkill();  // the same request again closes it
  // The window drops its reference only when the close has finished, so None shows after these
  // frames and not right after the press.
  growth.Step(30);
  EXPECT_EQ(window->CurrentUpgradeWindowKind(), Kind::None);
  // The second press closed the dialog and made no new one.
  EXPECT_EQ(window->dialogs.size(), 1u);

  window->ExecReinExSkill();
  growth.Step(10);
  window->ExecReinPassiveSkill();  // the other kind closes the skill dialog and opens its own
  EXPECT_EQ(window->CurrentUpgradeWindowKind(), Kind::Ability);
  // Two skill dialogs and one for the passive: the first skill dialog from above, the one just
  // closed and the one now open.
  EXPECT_EQ(window->dialogs.size(), 3u);
  growth.Step(30);
  EXPECT_TRUE(Gone(window->dialogs[1]));
  EXPECT_FALSE(Gone(window->dialogs[2]));
  // Asked again once the old dialog has finished closing, because its finish function must not
  // clear the entry of the new one.
  EXPECT_EQ(window->CurrentUpgradeWindowKind(), Kind::Ability);
}

TEST_F(BomDetailTest, AtTheMaximumTheQuickToastSaysSoAndNoDialogOpens) {
  // Level 3 of 3 for both kinds, so each press has to stop at the maximum test.
  UserData::Instance()->SetBomData({Bom(40, 3, 3)});
  auto window = Window();
  window->SetupUnitDetail(40, nullptr);
  window->ExecReinExSkill();
  window->ExecReinPassiveSkill();
  EXPECT_TRUE(window->dialogs.empty());
  // NumberMessages makes the message read as its key's number, hence the conversion.
  EXPECT_EQ(Shown(window->m_fastToast->m_text), std::to_string(static_cast<int>(eMessage::MAXIMUM_SKILL_LEVEL)));
}

TEST_F(BomDetailTest, ARaiseToTheMaximumSendsTheIdAndClosesItsDialogWhenTheDataArrives) {
  auto window = Window();
  window->SetupUnitDetail(40, nullptr);
  window->ExecReinExSkill();
  auto dialog = window->CurrentUpgradeWindow();
  ASSERT_NE(dialog, nullptr);
  growth.Step(10);
  // The account mirror takes the answer before the window rebuilds from it.
  window->answer = Bom(40, 3, 1);
  UserData::Instance()->SetBomData({*window->answer, Bom(41, 1, 1)});
  auto* skill = dynamic_cast<BomSkillDialog*>(dialog.get());
  ASSERT_NE(skill, nullptr);
  // The confirm runs the whole chain within this call: the bound action, SendReinforce, the
  // immediate answer, OnReinforced and the redraw.
  skill->OnReinButton();
  EXPECT_EQ(window->sent, std::vector<std::string>{"skill 40"});
  // The level comes from the account through CreatePossBomFromInvId, not from the answer's record.
  EXPECT_EQ(window->BasePlayerData()->SkillLevel(), 3);
  EXPECT_EQ(Shown(window->m_bomStatusView->m_skillLevelText), "3/3");
  growth.Step(30);
  EXPECT_EQ(window->CurrentUpgradeWindowKind(), Kind::None);
  // The cover goes once the level-up toast is gone (here none could be made).
  growth.Step(10);
  // With no toast placed, the routine's wait ends at once, so it has to be over by now.
  EXPECT_FALSE(window->LevelUpToast() != nullptr && window->LevelUpToast()->IsRunning());
}

TEST_F(BomDetailTest, AnOpenPassiveDialogIsRedrawnBelowItsMaximum) {
  auto window = Window();
  window->SetupUnitDetail(40, nullptr);
  window->ExecReinPassiveSkill();
  auto dialog = window->CurrentUpgradeWindow();
  ASSERT_NE(dialog, nullptr);
  growth.Step(10);
  // Level 2 of 3 is below the maximum, so the new data must redraw the dialog and not close it.
  UserData::Instance()->SetBomData({Bom(40, 1, 2)});
  window->SetPlayerData(GameDataBuilders::CreatePossBomFromInvId(40));
  // The same dialog object stays current, which shows that it was redrawn in place.
  EXPECT_EQ(window->CurrentUpgradeWindow(), dialog);
  EXPECT_EQ(Shown(dialog->m_nowLevel), "2");
  EXPECT_EQ(Shown(dialog->m_nextLevel), "3");
}

TEST_F(BomDetailTest, SteppingSkipsNegativeIdsAndShowsUnownedCardsAsThemselves) {
  auto window = Window();
  std::vector<std::shared_ptr<cIconKeysDataUnit>> list = {
      std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, nullptr, 40),
      std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, nullptr, -1),
      std::make_shared<cIconKeysDataUnit>(eIconType::UnitList, nullptr, 205)};
  // The shift is used as a plain index into the list, and the current icon data is ignored.
  auto step = [&](const std::shared_ptr<cIconKeysDataUnit>&, int shift) { return list[static_cast<std::size_t>(shift)]; };
  window->SetupUnitDetail(40, step);
  EXPECT_TRUE(window->m_shiftButtons->activeSelf());
  const auto before = window->BasePlayerData();
  window->OnShiftButton(1);
  // Shift 1 picks the entry with id -1, so the unit and the icon data must both stay.
  EXPECT_EQ(window->BasePlayerData(), before);
  EXPECT_EQ(window->IconData()->Id, 40);
  // Shift 2 picks id 205, which misses as an inventory id and is then taken as a card id.
  window->OnShiftButton(2);
  ASSERT_NE(window->BasePlayerData(), nullptr);
  EXPECT_NE(window->BasePlayerData(), before);
  EXPECT_EQ(window->BasePlayerData()->Id(), 205);  // no support unit 205 is owned: the card itself
  EXPECT_EQ(window->IconData()->Id, 205);
}

TEST_F(BomDetailTest, LevelUpNeedsTheGoldOfItsMaterials) {
  auto window = Window();
  window->SetupUnitDetail(40, nullptr);
  auto wallets = cWalletManager::Instance();
  std::vector<std::pair<std::shared_ptr<cIconKeysData>, int64_t>> items{
      {WalletIcons::CreateIconData(*wallets, "item.a"), 1}};
  window->ExecLevelUp(items);
  // The text is the unit's id, then the material's id, an x and the count, so item.ax1 means one
  // of item.a.
  EXPECT_EQ(window->sent, std::vector<std::string>{"level-up 40 item.ax1"});
}

// Dialog set-up on its own: costs, sufficiency, the maximum and reused cost icons.
class BomDialogTest : public BomDetailTest {
 protected:
  // Builds the skill dialog without the window around it, so that Setup can be called and checked
  // directly.
  engine::Ref<BomSkillDialog> Dialog() {
    auto root = engine::GameObject::Create("Bom_Detail_ExSkill");
    auto dialog = root->AddComponent<BomSkillDialog>();
    dialog->m_nowLevel = Child<engine::Text>(root, "Now");
    dialog->m_nextLevel = Child<engine::Text>(root, "Next");
    dialog->m_text = Child<engine::Text>(root, "Text");
    dialog->m_titleText = Child<engine::Text>(root, "Title");
    dialog->m_parent = engine::GameObject::Create("Costs", root->transform())->transform();
    auto icon = engine::GameObject::Create("CostIcon", dialog->m_parent.get());
    dialog->m_icon = icon->AddComponent<CostIcon>();
    dialog->m_icon->m_costText = Child<engine::Text>(icon, "Cost");
    dialog->m_icon->m_possText = Child<engine::Text>(icon, "Poss");
    // The icon starts switched off, so an icon found active in a test was switched on by Setup.
    icon->SetActive(false);
    auto decide = engine::GameObject::Create("Decide", root->transform());
    decide->AddComponent<engine::Image>();
    dialog->m_decideButton = decide->AddComponent<ExpandComponent::ExpandButton>();
    return dialog;
  }
};

TEST_F(BomDialogTest, ExactlyTheNeededCountIsEnoughAndOneShortIsNot) {
  auto dialog = Dialog();
  dialog->Setup(GameDataBuilders::CreatePossBomFromInvId(40));
  EXPECT_EQ(Shown(dialog->m_titleText), "Roar");
  ASSERT_EQ(dialog->Icons().size(), 1u);
  EXPECT_TRUE(dialog->Icons()[0]->gameObject()->activeSelf());
  // Two held against two needed: equal counts pass.
  EXPECT_TRUE(dialog->IsDecideInteractable());
  UserData::Instance()->SetBomData({Bom(40, 2, 1)});  // level 2 costs four
  dialog->Setup(GameDataBuilders::CreatePossBomFromInvId(40));
  // Still two held, but level 2 needs four.
  EXPECT_FALSE(dialog->IsDecideInteractable());
  EXPECT_EQ(dialog->Icons().size(), 1u);  // the icon is reused
}

TEST_F(BomDialogTest, TwoMaterialsAfterFourHideTheThirdAndFourthIcons) {
  auto skills = std::make_shared<cSkillDataTable>();
  cSkillData skill;
  skill.id = 21;
  skill.name = "Roar";
  skill.recipeId = 50;
  skills->table = {skill};
  auto recipes = std::make_shared<cSkillRecipeTable>();
  cSkillRecipeData recipe;
  recipe.id = 50;
  // Four materials at level 1 and two at level 2, so moving up one level leaves two icons too
  // many.
  recipe.recipes = {
      PecipeSet{1, {RecipeBase{"item.a", 1}, RecipeBase{"item.b", 1}, RecipeBase{"item.c", 1}, RecipeBase{"item.d", 1}}},
      PecipeSet{2, {RecipeBase{"item.a", 1}, RecipeBase{"item.b", 1}}}};
  recipes->table = {recipe};
  // Replaces the tables from SetUp; skill 21 and recipe 50 keep their ids, so card 205 still finds
  // them.
  SkillDataBase::Instance()->SetTablesForTest(skills, recipes, std::make_shared<cClassActionDataTable>());
  auto dialog = Dialog();
  dialog->Setup(GameDataBuilders::CreatePossBomFromInvId(40));
  ASSERT_EQ(dialog->Icons().size(), 4u);
  const auto first = dialog->Icons()[0];
  UserData::Instance()->SetBomData({Bom(40, 2, 1)});
  dialog->Setup(GameDataBuilders::CreatePossBomFromInvId(40));
  ASSERT_EQ(dialog->Icons().size(), 4u) << "kept for reuse";
  // The first slot holds the very same icon, so the second Setup did not build a new set.
  EXPECT_EQ(dialog->Icons()[0], first);
  EXPECT_TRUE(dialog->Icons()[1]->gameObject()->activeSelf());
  EXPECT_FALSE(dialog->Icons()[2]->gameObject()->activeSelf());
  EXPECT_FALSE(dialog->Icons()[3]->gameObject()->activeSelf());
}

TEST_F(BomDialogTest, AtTheMaximumNowAndNextAgreeAndDecideIsOff) {
  // With nine items held, a shortage cannot be what turns the button off.
  growth.HoldItem("item.a", 9);
  UserData::Instance()->SetBomData({Bom(40, 3, 1)});
  auto dialog = Dialog();
  dialog->Setup(GameDataBuilders::CreatePossBomFromInvId(40));
  EXPECT_EQ(Shown(dialog->m_nowLevel), "3");
  EXPECT_EQ(Shown(dialog->m_nextLevel), "3");
  EXPECT_FALSE(dialog->IsDecideInteractable());
  // The recipe has sets for levels 1 and 2 only, so the search at level 3 finds none and logs this
  // error.
  EXPECT_TRUE(
      growth.world.tables.w.world.HasLog(engine::LogType::Error, "BomSkillDialog recipe data not found. recipeId:50"));
}

TEST_F(BomDialogTest, ConfirmClosesTheDialogAndRunsTheBoundAction) {
  auto dialog = Dialog();
  dialog->Setup(GameDataBuilders::CreatePossBomFromInvId(40));
  int runs = 0;
  dialog->OnReinExSkillAction = [&] { ++runs; };
  // The dialog is opened as a real page, so that the confirm has an open page to close.
  pages->OpenPage(engine::Ref<WindowPage>(dialog.get()), WindowPageManager::Adjunct::PanelBack,
                  WindowPageManager::ParentType::UnitDetail);
  growth.Step(10);
  dialog->OnReinButton();
  // The action has run when the button call returns, ahead of the frames that the closing takes.
  EXPECT_EQ(runs, 1);
  growth.Step(30);
  EXPECT_TRUE(Gone(engine::Ref<BomReinforceDialogBase>(dialog)));
}

// The shipped templates: the window opens in both modes and its status panel's raise button opens
// the shipped skill dialog.
TEST_F(BomDetailTest, TheShippedWindowOpensInBothModesAndItsRaiseButtonOpensTheShippedDialog) {
  engine::Resources::SetRoot(uipages_test::ResourceRoot());
  // Templates load asynchronously, and the load moves on only when the asset operations are
  // updated each frame. The test for an existing system keeps a second update from being added.
  if (!engine::PlayerLoop::HasSystem("assets.operations")) {
    engine::PlayerLoop::AddSystem(engine::LoopPhase::PreUpdate, "assets.operations",
                                  [] { engine::AssetOperations::Update(); });
  }
  // Both registrations come before the first Open, because loading a template needs its component
  // types to be known.
  RegisterUiPageTemplateTypes();
  RegisterBomTemplateTypes();
  engine::Ref<HomeWindowPageBomDetail> owned;
  HomeWindowPageBomDetail::Open(40, nullptr, [&](engine::Ref<HomeWindowPageBomDetail> w) { owned = w; });
  growth.world.tables.w.world.StepUntil([&] { return owned != nullptr; }, 60);
  ASSERT_NE(owned, nullptr);
  growth.Step(10);
  ASSERT_NE(owned->m_bomStatusView, nullptr);
  EXPECT_EQ(Shown(owned->m_bomStatusView->m_skillLevelText), "1/3");
  EXPECT_FALSE(owned->m_shiftButtons->activeSelf());
  // Starts at the method that the template action calls, so it also covers the function that Init
  // binds to the view.
  owned->m_bomStatusView->OnReinExSkill();
  // Here the dialog comes from its shipped template, so it appears some frames later and has to be
  // waited for.
  growth.world.tables.w.world.StepUntil([&] { return owned->CurrentUpgradeWindow() != nullptr; }, 60);
  auto dialog = owned->CurrentUpgradeWindow();
  ASSERT_NE(dialog, nullptr);
  EXPECT_NE(dynamic_cast<BomSkillDialog*>(dialog.get()), nullptr);
  EXPECT_EQ(Shown(dialog->m_nextLevel), "2");
  EXPECT_TRUE(dialog->IsDecideInteractable());
  owned->Close();
  growth.Step(60);

  // The first window may still exist after its close, so the test compares counts and does not
  // expect exactly one.
  const auto before = engine::FindObjectsOfType<HomeWindowPageBomDetail>().size();
  HomeWindowPageBomDetail::Open(GameDataBuilders::CreateBomData(205), nullptr, false, false);
  growth.Step(60);
  auto windows = engine::FindObjectsOfType<HomeWindowPageBomDetail>();
  ASSERT_GT(windows.size(), before);
  // The window opened last is taken to be the last one found.
  auto picture = windows.back();
  ASSERT_NE(picture->m_skillDialogCanvasGroup, nullptr);
  EXPECT_FALSE(picture->m_skillDialogCanvasGroup->interactable());
  EXPECT_FALSE(picture->m_botButtonRoot->activeSelf());
}

}  // namespace
