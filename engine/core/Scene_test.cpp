/*
 * Exercises scene loading and unloading by name through small registered scenes, each built from
 * one or two root objects. The fixture registers the builders before a test body runs, and its
 * world supplies the frames. Immediate loads take effect within the call, while queued operations
 * make progress only when the world steps. The tests therefore check an operation before and after
 * a step, and use object lookups to see which scenes still have their contents.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

class Keeper : public Behaviour {
 public:
  static inline Keeper* instance = nullptr;

 protected:
  void Awake() override {
    // A second Keeper removes its own object and leaves instance alone, so the first one stays
    // registered.
    if (instance && instance != this) {
      Destroy(gameObject());
      return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject());
  }
  void OnDestroy() override {
    // The comparison matters when a duplicate dies: it was never the instance, so it must not
    // clear the pointer to the survivor.
    if (instance == this) instance = nullptr;
  }
};

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() {
    // The static pointer outlives a single test, so a stale value would make the next test's first
    // Keeper destroy itself as a duplicate.
    Keeper::instance = nullptr;
    SceneManager::RegisterScene("Boot", [](Scene) {
      GameObject::Create("Manager")->AddComponent<Keeper>();
      GameObject::Create("BootUi");
    });
    SceneManager::RegisterScene("Home", [](Scene) { GameObject::Create("HomeUi"); });
    SceneManager::RegisterScene("Overlay", [](Scene) { GameObject::Create("OverlayUi"); });
  }
  testing::World world;
};

TEST_F(SceneTest, SingleLoadReplacesScenesAndKeepsSurvivors) {
  std::vector<std::string> loaded;
  SceneManager::sceneLoaded().Add([&](Scene s, LoadSceneMode) { loaded.push_back(s.name()); });
  ASSERT_TRUE(SceneManager::LoadScene("Boot"));
  auto manager = GameObject::Find("Manager");
  ASSERT_TRUE(manager);
  auto bootUi = GameObject::Find("BootUi");
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Boot");
  EXPECT_EQ(manager->scene().name(), "DontDestroyOnLoad");

  ASSERT_TRUE(SceneManager::LoadScene("Boot"));  // the second boot makes a duplicate manager
  // The step lets destruction finish before the duplicate is counted.
  world.Step();
  EXPECT_EQ(bootUi, nullptr);
  EXPECT_TRUE(manager);
  EXPECT_EQ(FindObjectsOfType<Keeper>().size(), 1u);
  EXPECT_EQ(Keeper::instance, manager->GetComponent<Keeper>().get());

  ASSERT_TRUE(SceneManager::LoadScene("Home"));
  EXPECT_TRUE(manager);
  EXPECT_TRUE(GameObject::Find("HomeUi"));
  EXPECT_FALSE(GameObject::Find("BootUi"));
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Boot", "Boot", "Home"}));
}

TEST_F(SceneTest, AdditiveLoadAndUnload) {
  SceneManager::LoadScene("Home");
  auto op = SceneManager::LoadSceneAsync("Overlay", LoadSceneMode::Additive);
  // The load is only queued here; the step below runs it and, as activation is allowed by default,
  // also completes it.
  EXPECT_FALSE(op->isDone());
  world.Step();
  ASSERT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Home");  // additive does not change the active scene
  auto overlay = GameObject::Find("OverlayUi");
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->scene().name(), "Overlay");

  auto unload = SceneManager::UnloadSceneAsync("Overlay");
  world.Step();
  EXPECT_TRUE(unload->isDone());
  EXPECT_TRUE(unload->error().empty());
  EXPECT_EQ(overlay, nullptr);
  EXPECT_TRUE(GameObject::Find("HomeUi"));
  EXPECT_FALSE(SceneManager::GetSceneByName("Overlay").IsValid());

  // With Overlay gone, Home is the last scene: the operation still finishes, but reports an error
  // and leaves the objects in place.
  auto last = SceneManager::UnloadSceneAsync("Home");
  world.Step();
  EXPECT_TRUE(last->isDone());
  EXPECT_FALSE(last->error().empty());  // the only loaded scene stays
  EXPECT_TRUE(GameObject::Find("HomeUi"));
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  auto op = SceneManager::LoadSceneAsync("Home");
  int completions = 0;
  op->OnCompleted([&](AsyncOperation&) { ++completions; });
  // Activation has to be held back before the first step, since one step is otherwise enough to
  // finish the load.
  op->SetAllowSceneActivation(false);
  world.Step(3);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_FALSE(GameObject::Find("HomeUi"));
  op->SetAllowSceneActivation(true);
  world.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.f);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(GameObject::Find("HomeUi"));
}

TEST_F(SceneTest, UnknownSceneIsAnErrorNotACrash) {
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  auto op = SceneManager::LoadSceneAsync("Nowhere");
  // A failed request is already done when returned, so no step is needed.
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(op->error().empty());
  EXPECT_TRUE(world.HasLog(LogType::Error, "Nowhere"));
}

TEST_F(SceneTest, RootOrderFollowsSiblingIndex) {
  SceneManager::LoadScene("Home");
  auto a = GameObject::Create("a");
  GameObject::Create("b");
  // The roots start as HomeUi, a, b; the move makes them HomeUi, b, a, which puts a at index 2.
  a->transform()->SetAsLastSibling();
  auto roots = SceneManager::GetActiveScene().GetRootGameObjects();
  ASSERT_EQ(roots.size(), 3u);
  EXPECT_EQ(roots.back(), a);
  EXPECT_EQ(a->transform()->GetSiblingIndex(), 2);
}

}  // namespace
}  // namespace engine
