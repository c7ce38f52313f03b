/*
 * Drives the state manager through whole changes with controllers that write each pipeline step
 * into a shared journal, then compares that journal with the expected order. A loop system calls
 * the manager's fixed update, so a command is picked up as the world steps and the tests wait
 * until the changing flag falls. Fake services record loads, music, covers and the current state.
 * Further tests cover the controller's own share: guarded loads, the page parent and the fade
 * motions.
 */
#include "boot/menustate/WindowStateManager.h"

#include <gtest/gtest.h>

#include "boot/BootTestSupport.h"
#include "engine/loop/PlayerLoop.h"
#include "ui/pages/UiPageTemplateTypes.h"

using namespace boot_test;

namespace {

// Writes its label and the step's name into the journal for each hook, for example "Home init".
// The routine hooks yield once after their entry, so the pipeline has to wait for them and the
// order is tested across frames.
class RecordingController : public WindowStateController {
 public:
  explicit RecordingController(std::string label, int bgmId = 0) : m_label(std::move(label)) { m_bgmId = bgmId; }
  void ActSetActiveUI(bool set) override { Note(set ? "show" : "hide"); }
  void ActSubFunction(const WindowStateManager::Cmd& cmd) override { Note("sub " + cmd->Option.value_or("")); }

 protected:
  void ActLoadingInitialize() override { Note("init"); }
  engine::Routine ActLoadingResources() override {
    Note("resources");
    co_yield nullptr;
  }
  void OnLoadingStart() override { Note("onstart"); }
  engine::Routine ActLoadingStart() override {
    Note("start");
    co_yield nullptr;
  }
  void ActLateLoadingStart() override { Note("latestart"); }
  engine::Routine ActLoadingEnd() override {
    Note("end");
    co_yield nullptr;
  }
  void ActLateLoadingEnd() override { Note("lateend"); }

 private:
  void Note(const std::string& what) { Journal().push_back(m_label + " " + what); }
  std::string m_label;
};

WindowStateManager::Cmd Command(eHomeStateData state, std::string option = "") {
  auto cmd = std::make_shared<WindowStateManager::SceneStateCmd>(state);
  // Always set, even to an empty text, so a command without a tag is journalled as "sub " with
  // nothing after the space.
  cmd->Option = std::move(option);
  return cmd;
}

// A manager with Home, Unit and Quest states, stepped the way a started scene steps it.
class MenuStates : public ::testing::Test {
 protected:
  MenuStates() {
    RegisterUiPageTemplateTypes();
    UseRepoResources();
    manager = std::make_shared<WindowStateManager>();
    // Home and Unit share track 3 and Quest has 0, which covers keeping a track, starting one and
    // stopping the music.
    home = Add(eHomeStateData::Home, "Home", 3);
    unit = Add(eHomeStateData::Unit, "Unit", 3);
    quest = Add(eHomeStateData::Quest, "Quest", 0);
    subscription = manager->Subject().Subscribe([](const WindowStateManager::Event& e) {
      Journal().push_back(e == WindowStateManager::Event::StartChangeState ? "event start" : "event end");
    });
    // Without this system a command would stay pending, since ChangeState only stores it.
    engine::PlayerLoop::AddSystem(engine::LoopPhase::FixedUpdate, "menu states", [this] {
      if (manager != nullptr) manager->ActFixedUpdate();
    });
  }

  engine::Ref<RecordingController> Add(eHomeStateData state, const std::string& label, int bgm) {
    engine::Ref<engine::GameObject> obj = engine::GameObject::Create(label + "State");
    // Starts inactive, so a test that finds the object active knows that entering the state
    // switched it on.
    obj->SetActive(false);
    engine::Ref<RecordingController> c = obj->AddComponent<RecordingController>(label, bgm);
    manager->RegisterState(state, c);
    return c;
  }

  // Returns false if the change does not finish within the wait.
  bool ChangeAndSettle(WindowStateManager::Cmd cmd) {
    manager->ChangeState(std::move(cmd));
    // Right after the request the changing flag is still false. Without these steps the wait could
    // end before the change had begun.
    world.Step(2);
    return world.StepUntil([this] { return !manager->IsChanging(); });
  }

  engine::testing::World world;
  Services services;
  std::shared_ptr<WindowStateManager> manager;
  engine::Ref<RecordingController> home, unit, quest;
  engine::rx::Disposable subscription;
};

TEST_F(MenuStates, AChangeRunsThePipelineInItsOrder) {
  ASSERT_TRUE(ChangeAndSettle(Command(eHomeStateData::Home)));
  // Drops the entries from entering Home, so only the change to Quest is compared.
  Journal().clear();
  // Without a background parent the manager loads no background. Setting it after Home was entered
  // leaves Quest's template as the one to look for.
  manager->SetBgParent(engine::Ref<engine::Transform>(engine::GameObject::Create("Bg")->transform()));
  ASSERT_TRUE(ChangeAndSettle(Command(eHomeStateData::Quest, "tag")));
  // Quest initialises before Home leaves, but its resources load only once Home's exit is
  // complete. The command's option arrives at the end as "sub tag".
  const std::vector<std::string> expected{"event start",     "Quest init",    "Home end",    "Home lateend",
                                          "Quest resources", "Quest onstart", "Quest start", "Quest latestart",
                                          "Quest sub tag",   "event end"};
  EXPECT_EQ(Journal(), expected);
  EXPECT_EQ(manager->GetNowState(), eHomeStateData::Quest);
  EXPECT_EQ(manager->NowStateController(), quest);
  EXPECT_FALSE(home->gameObject()->activeSelf());
  EXPECT_TRUE(quest->gameObject()->activeSelf());
  // Quest has its own background and no music.
  EXPECT_EQ(services.resources->loads.back(), "BackGround/MenuBack_Quest/MenuBack_Quest");
  EXPECT_EQ(services.menu->PlayingBgm(), 0);
  EXPECT_EQ(services.menu->FooterState(), eHomeStateData::Quest);
  EXPECT_EQ(services.pages->NowState(), eHomeStateData::Quest);
  // The cover raised for the change was lowered again exactly as often.
  EXPECT_EQ(services.covers->CoverCount(CoverType::LoadingUnit), 0);
}

TEST_F(MenuStates, HomeToUnitKeepsTheBackgroundAndTheMusicAlreadyPlaying) {
  manager->SetBgParent(engine::Ref<engine::Transform>(engine::GameObject::Create("Bg")->transform()));
  ASSERT_TRUE(ChangeAndSettle(Command(eHomeStateData::Home)));
  // Taken after Home has settled, so an equal count later shows that Unit asked for no background
  // of its own.
  const std::size_t loads = services.resources->loads.size();
  EXPECT_EQ(services.menu->BgmStarts(), 1);
  ASSERT_TRUE(ChangeAndSettle(Command(eHomeStateData::Unit)));
  EXPECT_EQ(services.resources->loads.size(), loads);
  // Still the one start made for Home: Unit names the same track, which is already playing.
  EXPECT_EQ(services.menu->BgmStarts(), 1);
  EXPECT_EQ(services.menu->PlayingBgm(), 3);
}

TEST_F(MenuStates, AChangeToTheCurrentStateOnlyReachesItsSubFunction) {
  ASSERT_TRUE(ChangeAndSettle(Command(eHomeStateData::Home)));
  Journal().clear();
  ASSERT_TRUE(ChangeAndSettle(Command(eHomeStateData::Home, "again")));
  // No end event follows, because a change to the current state returns right after passing the
  // command on.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"event start", "Home sub again"}));
}

TEST_F(MenuStates, AChangeToAnUnregisteredStateOnlyPublishesTheStart) {
  // Gacha is not among the three registered states, so the change ends at the lookup and the
  // current state stays None.
  ASSERT_TRUE(ChangeAndSettle(Command(eHomeStateData::Gacha)));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"event start"}));
  EXPECT_EQ(manager->GetNowState(), eHomeStateData::None);
}

TEST_F(MenuStates, ASecondChangeAskedDuringAChangeIsDropped) {
  manager->ChangeState(Command(eHomeStateData::Home));
  // Two steps start the change but do not finish it, which the next assertion confirms.
  world.Step(2);
  ASSERT_TRUE(manager->IsChanging());
  manager->ChangeState(Command(eHomeStateData::Unit));
  ASSERT_TRUE(world.StepUntil([this] { return !manager->IsChanging(); }));
  // Gives a leftover command time to start. Unit's command was cleared when the change to Home
  // ended, so nothing more happens.
  world.Step(5);
  EXPECT_EQ(manager->GetNowState(), eHomeStateData::Home);
  EXPECT_EQ(CountOf("Unit init"), 0);
  EXPECT_EQ(CountOf("event end"), 1);
}

TEST_F(MenuStates, ANoneCommandOrAStateUnderMaintenanceNeverStartsAChange) {
  services.menu->m_maintenanceStates = {eHomeStateData::Quest};
  // Two different stops are tested: the None command is stored but skipped by each fixed update,
  // while the Quest command is refused when asked for and never stored.
  manager->ChangeState(Command(eHomeStateData::None));
  manager->ChangeState(Command(eHomeStateData::Quest));
  world.Step(4);
  EXPECT_TRUE(Journal().empty());
}

TEST_F(MenuStates, InputAndUpdatesGoToTheCurrentControllerOnly) {
  // With no current controller a click counts as not handled.
  EXPECT_FALSE(manager->ActOnClick("x"));
  ASSERT_TRUE(ChangeAndSettle(Command(eHomeStateData::Home)));
  Journal().clear();
  manager->SetActiveObjects(false);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Home hide"}));
}

TEST_F(MenuStates, InitialisationRunsOnceAndAControllerWithoutPageParentTakesThePagesItself) {
  // Only Unit gets a child of this name. Home has none, so its own transform is expected to hold
  // the pages.
  engine::GameObject::Create("PageParent", unit->transform());
  ASSERT_TRUE(ChangeAndSettle(Command(eHomeStateData::Home)));
  EXPECT_EQ(services.pages->GetPageParent(PageParentType::State), home->transform());
  ASSERT_TRUE(ChangeAndSettle(Command(eHomeStateData::Unit)));
  EXPECT_EQ(services.pages->GetPageParent(PageParentType::State)->gameObject()->name(), "PageParent");
  // Home is entered a second time here, yet its initialisation must have been journalled once in
  // all.
  ASSERT_TRUE(ChangeAndSettle(Command(eHomeStateData::Home)));
  EXPECT_EQ(CountOf("Home init"), 1);
}

TEST_F(MenuStates, AGuardedLoadDropsAResultThatArrivesAfterAStateChangeBegan) {
  ASSERT_TRUE(ChangeAndSettle(Command(eHomeStateData::Home)));
  services.resources->Add("UI/Page", R"({"name": "Page"})");
  int guarded = 0;
  int unguarded = 0;
  // The comparison adds 1 only when a template really arrived, so an empty result would not count.
  home->LoadAssetAsync(
      "UI/Page", [&](std::shared_ptr<engine::Template> t) { guarded += t != nullptr; }, true);
  home->LoadAssetAsync(
      "UI/Page", [&](std::shared_ptr<engine::Template> t) { unguarded += t != nullptr; }, false);
  // Asking for the state that is already current is enough: the change still begins, and the
  // guarded load must deliver nothing.
  manager->ChangeState(Command(eHomeStateData::Home));
  manager->ActFixedUpdate();  // the change starts before the loads arrive
  ASSERT_TRUE(world.StepUntil([this] { return !manager->IsChanging(); }));
  world.Step(3);
  EXPECT_EQ(guarded, 0);
  EXPECT_EQ(unguarded, 1);
}

// Makes a child object with both fades set, ready to be found by the controller that owns the
// parent.
engine::Ref<MotionObject> AddMotion(engine::Transform* parent, const std::string& name) {
  engine::Ref<engine::GameObject> obj = engine::GameObject::Create(name, parent);
  engine::Ref<MotionObject> motion = obj->AddComponent<MotionObject>();
  motion->SetFadeInMotion(FadeInOutMotion::Scene_FadeIn_Center);
  motion->SetFadeOutMotion(FadeInOutMotion::Scene_FadeOut_Center);
  return motion;
}

TEST_F(MenuStates, TheMotionListHoldsTheOwnObjectFirstThenTheDirectChildrenInOrder) {
  engine::Ref<MotionObject> own = home->gameObject()->AddComponent<MotionObject>();
  engine::Ref<MotionObject> first = AddMotion(home->transform(), "First");
  // A child without a motion, which the list must pass over.
  engine::GameObject::Create("Plain", home->transform());
  engine::Ref<MotionObject> second = AddMotion(home->transform(), "Second");
  // Sits one level too deep: only direct children are taken in.
  AddMotion(first->transform(), "Grandchild");
  const std::vector<engine::Ref<MotionObject>> expected{own, first, second};
  EXPECT_EQ(home->BaseObjectMotionList(), expected);
  // Collected once: a child added later is not taken in.
  AddMotion(home->transform(), "Late");
  EXPECT_EQ(home->BaseObjectMotionList(), expected);
  EXPECT_TRUE(quest->BaseObjectMotionList().empty());
}

TEST_F(MenuStates, EnteringFadesTheMotionsInAndLeavingWaitsForTheirFadeOut) {
  // Added before Home is first entered, because the list is collected once and a later child would
  // be missed.
  engine::Ref<MotionObject> homeMotion = AddMotion(home->transform(), "HomeBar");
  ASSERT_TRUE(ChangeAndSettle(Command(eHomeStateData::Home)));
  EXPECT_TRUE(homeMotion->gameObject()->activeInHierarchy());

  manager->ChangeState(Command(eHomeStateData::Unit));
  world.Step(2);
  ASSERT_TRUE(manager->IsChanging());
  // While the fade-out plays, the late end step is held back and the change stays open.
  EXPECT_TRUE(homeMotion->IsPlaying());
  EXPECT_EQ(CountOf("Home lateend"), 0);
  // Waits for the exit alone and not for the whole change, so the motion is examined as soon as
  // Home has left.
  ASSERT_TRUE(world.StepUntil([] { return CountOf("Home lateend") == 1; }));
  EXPECT_FALSE(homeMotion->IsPlaying());
  EXPECT_EQ(homeMotion->NowMotionObject(), nullptr);
  // The fade-out's end put the object back under its controller and hid it.
  EXPECT_EQ(homeMotion->transform()->parent(), home->transform());
  EXPECT_FALSE(homeMotion->gameObject()->activeSelf());
  ASSERT_TRUE(world.StepUntil([this] { return !manager->IsChanging(); }));

  // Back home: the same motion fades in again.
  manager->ChangeState(Command(eHomeStateData::Home));
  ASSERT_TRUE(world.StepUntil([&] { return homeMotion->IsPlaying(); }));
  EXPECT_TRUE(homeMotion->gameObject()->activeSelf());
  ASSERT_TRUE(world.StepUntil([this] { return !manager->IsChanging(); }));
  // The end of the change need not be the end of the fade-in, so the motion gets time to play out.
  world.Step(30);
  EXPECT_FALSE(homeMotion->IsPlaying());
  EXPECT_EQ(homeMotion->transform()->parent(), home->transform());
}

}  // namespace
