/*
 * Checks that the battle is suspended only while a cut-in is really showing, and that every way a
 * cut-in can end or fail to start resumes it. Some tests run with no cut-in layer, one puts its
 * own player in place of the HUD's, and the last two bring up a scene with the real layer and make
 * the template load fail. What they share is the suspend state of GameSystem, read after the
 * activation and again after the cut-in's end. The cut-in component is also played alone, against
 * a stopped time scale.
 */
#include "battle/talents/skills/SpSkill.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/core/system/GameSystem.h"
#include "battle/hud/cutin/SpSkillCutin.h"
#include "battle/talents/skills/SkillsTestSupport.h"
#include "battle/talents/skills/SpSkillCutinRequest.h"
#include "boot/BootTestSupport.h"
#include "engine/core/Time.h"
#include "engine/json/Json.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/settings/Settings.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/save/cSaveUtl.h"

namespace {

using skills_test::SkillRow;

// Adds nothing itself; it gives these tests their own suite name and serves as the base of the
// scene fixture below.
class SpecialSkillTest : public skills_test::SkillsTest {};

// The save files need their keys before the option can be stored.
nlohmann::json SaveSecrets() {
  const std::string key = "Key0123456789abcdefghijklmnopqrs";
  const std::string iv = "IV!#$%&*+-=?@^_~ABCDEFGHIJKLMNOP";
  const int stream[8] = {3, 7, 5, 11, 11, 5, 7, 3};
  // Encodes a text as the number list the settings expect: each byte is multiplied by the factor
  // at its index modulo 8, then 1 is added. A byte b at index 9 uses stream[1], so it becomes b *
  // 7 + 1. The divisors handed over with the tables are the first four factors; the stream runs
  // through them forwards and then backwards, so the two have to be changed together.
  const auto table = [&stream](const std::string& text) {
    std::vector<int> out;
    for (size_t i = 0; i < text.size(); ++i) out.push_back(static_cast<unsigned char>(text[i]) * stream[i % 8] + 1);
    return out;
  };
  return {{"secrets", {{"save", {{"keyTable", table(key)}, {"ivTable", table(iv)}, {"divisors", {3, 7, 5, 11}}}}}}};
}

// The skill has to count as used even though nothing is shown: it is active, its charge has
// started again, and the battle is running by the time Activate returns.
TEST_F(SpecialSkillTest, WithTheCutinOptionOffTheBattleResumesWithinTheActivation) {
  engine::Settings::SetCurrent(engine::Settings(SaveSecrets()));
  // The settings with the keys are installed on the line before, as the save depends on them. The
  // stored false is what CanShow is then expected to answer with.
  ASSERT_TRUE(cSaveUtl::Save(false, cSaveUtl::SaveKind::OptionDispCutin));
  ASSERT_FALSE(SpecialSkillEffect::CanShow());
  auto skill = std::make_shared<SpecialSkill>(SkillRow(1, 60, 30), nullptr);
  skill->Setup(nullptr);
  // Skips the 60 updates of charging.
  skill->SetRemainTime(0.f);
  ASSERT_TRUE(skill->IsAvailable());
  skill->Activate();
  EXPECT_TRUE(skill->IsSkillActivated());
  EXPECT_FALSE(GameSystem::Instance()->IsSuspended());
  EXPECT_FALSE(skill->IsAvailable());
}

// No scene or layer is set up here, so no cut-in can run. ActActivate suspends the battle before
// it asks for one and, with no running routine left to call the end, calls it itself.
TEST_F(SpecialSkillTest, WithoutTheCutinLayerTheBattleIsNeverLeftSuspended) {
  ASSERT_FALSE(SpecialSkillEffect::CanShow());
  auto skill = std::make_shared<SpecialSkill>(SkillRow(1, 0, 30), nullptr);
  skill->Setup(nullptr);
  skill->Activate();
  EXPECT_FALSE(GameSystem::Instance()->IsSuspended());
  // A clone stays a special skill.
  EXPECT_NE(std::dynamic_pointer_cast<SpecialSkill>(skill->Clone()), nullptr);
}

// At 30 frames per second, 15 steps are half of the timeline's one second and 35 steps are past
// its end. The time scale is 0 throughout, so a cut-in that ran on scaled time would never finish
// and would leave the battle standing.
TEST_F(SpecialSkillTest, TheCutinPlaysInRealTimeWhileTheBattleStandsAndRemovesItselfAtItsEnd) {
  auto obj = engine::GameObject::Create("cutin");
  const engine::Ref<SpecialSkillEffect> effect = obj->AddComponent<SpecialSkillEffect>();
  auto director = obj->AddComponent<engine::PlayableDirector>();
  std::string error;
  director->SetPlayableAsset(engine::TimelineAsset::Parse(R"({"name": "cut", "duration": 1.0, "tracks": []})", &error));
  engine::Time::SetTimeScale(0.f);
  int ends = 0;
  engine::Ref<SpecialSkillEffect> shown;
  effect->Setup("skill", 1, CharacterType::DrawIllust::Normal, [&](engine::Ref<SpecialSkillEffect> e) {
    ++ends;
    // Keeps a reference past the callback, so that the check below can see it turn null once the
    // component is destroyed.
    shown = e;
  });
  world.Step(15);
  EXPECT_EQ(ends, 0) << "half a second of one";
  world.Step(20);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(shown.get(), nullptr) << "the cut-in destroyed itself after telling its end";
  EXPECT_EQ(obj, nullptr);
  // The scale is global state, so it is put back to normal once the test has finished with it.
  engine::Time::SetTimeScale(1.f);
}

// What the special skill asked of the cut-in, and whether the test let the cut-in end.
struct AskedCutin {
  SpecialSkillCutinRequest request;
  // The end call the skill handed over. The test calls it by hand, to choose the moment at which
  // the battle goes on.
  SpecialSkillCutins::EndCall finish;
  int plays = 0;
  bool over = false;
};

// A cut-in that stands until the test lets it end.
engine::Routine StandingCutin(std::shared_ptr<const AskedCutin> asked) {
  while (!asked->over) co_yield nullptr;
}

// Follows one activation from suspend to resume with a player the test controls, then tries the
// two ways in which the battle resumes before Activate returns.
TEST_F(SpecialSkillTest, TheBattleStandsFromTheActivationUntilTheCutinItAskedForEnds) {
  auto asked = std::make_shared<AskedCutin>();
  SpecialSkillCutins::Set([asked](SpecialSkillCutinRequest request, SpecialSkillCutins::EndCall end) {
    ++asked->plays;
    asked->request = std::move(request);
    asked->finish = std::move(end);
    // The routine must still be running when the player returns. With one that had already
    // stopped, ActActivate would call the end itself and the battle would not stay suspended.
    return StandingCutin(asked);
  });
  auto skill = std::make_shared<SpecialSkill>(SkillRow(1, 0, 30), nullptr);
  skill->Setup(nullptr);
  skill->Activate();
  EXPECT_EQ(asked->plays, 1);
  EXPECT_EQ(asked->request.name, skill->GetName());
  EXPECT_EQ(asked->request.type, CharacterType::DrawIllust::Normal);
  EXPECT_TRUE(GameSystem::Instance()->IsSuspended()) << "the cut-in is showing";
  // Passing frames alone must not resume the battle; that takes the end call.
  world.Step(5);
  EXPECT_TRUE(GameSystem::Instance()->IsSuspended());
  ASSERT_TRUE(asked->finish);
  asked->finish();
  EXPECT_FALSE(GameSystem::Instance()->IsSuspended());
  asked->finish();  // an end told twice changes nothing
  EXPECT_FALSE(GameSystem::Instance()->IsSuspended());
  // Lets the standing routine leave its loop on the next step, so it does not run on into the rest
  // of the test.
  asked->over = true;
  world.Step(1);

  // A cut-in that ends without standing, and no cut-in at all, resume within the activation.
  SpecialSkillCutins::Set([](SpecialSkillCutinRequest, SpecialSkillCutins::EndCall end) {
    // The end runs inside the player, before the routine is returned. The skill's end call
    // remembers that it has run, so the empty routine does not lead to a second resume.
    end();
    return engine::Routine();
  });
  auto quick = std::make_shared<SpecialSkill>(SkillRow(2, 0, 30), nullptr);
  quick->Setup(nullptr);
  quick->Activate();
  EXPECT_FALSE(GameSystem::Instance()->IsSuspended());
  // Besides setting up the last case, this removes the test's own player. The installed player is
  // kept when the statics are reset, so it could otherwise reach later tests on the same thread.
  SpecialSkillCutins::Set({});
  auto unshown = std::make_shared<SpecialSkill>(SkillRow(3, 0, 30), nullptr);
  unshown->Setup(nullptr);
  unshown->Activate();
  EXPECT_TRUE(unshown->IsSkillActivated());
  EXPECT_FALSE(GameSystem::Instance()->IsSuspended());
}

// A current scene with the cut-in layer over it, as the battle start-up leaves it.
class SpecialSkillCutinTest : public SpecialSkillTest {
 protected:
  // The order matters: the base set-up gives the frame rate and the skill tables, the scene is
  // registered before the move to it, and the cut-in layer is set up once the change is over and
  // there is a current scene to lay it on. The wait is limited to 200 steps, so a scene change
  // that hangs fails the set-up.
  void SetUp() override {
    SpecialSkillTest::SetUp();
    engine::EngineRuntime::Install();
    boot_test::RegisterRecordingScene("battle", "Battle");
    changer = engine::GameObject::Create("Boot")->AddComponent<SceneChanger>();
    changer->MoveScene(SceneType::Game, std::nullopt);
    ASSERT_TRUE(world.StepUntil([this] { return !changer->IsChanging(); }, 200));
    SpecialSkillEffect::Setup();
    ASSERT_TRUE(SpecialSkillEffect::CanShow());
  }
  boot_test::Services services;
  engine::Ref<SceneChanger> changer;
};

// The loader exists but cannot find the template. The failure has to reach the end call like a
// normal finish, or the battle would stay suspended with nothing on screen.
TEST_F(SpecialSkillCutinTest, AMissingTemplateEndsTheCutinAtOnceWithALoggedError) {
  engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();  // knows no bundle
  auto skill = std::make_shared<SpecialSkill>(SkillRow(1, 0, 30), nullptr);
  skill->Setup(nullptr);
  skill->Activate();
  world.Step(2);
  EXPECT_FALSE(GameSystem::Instance()->IsSuspended());
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "special skill cut-in: no template"));
}

// Here the load neither succeeds nor fails: its host stops it halfway and no answer comes. The
// cut-in has to notice this by itself, and the test allows it two steps to resume the battle and
// log the error.
TEST_F(SpecialSkillCutinTest, ALoadThatStopsWithoutAnAnswerStillEndsTheCutin) {
  auto loader = engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
  auto skill = std::make_shared<SpecialSkill>(SkillRow(1, 0, 30), nullptr);
  skill->Setup(nullptr);
  skill->Activate();
  // Confirms that the load is still pending. Had it already ended, stopping the loader would test
  // nothing.
  ASSERT_TRUE(GameSystem::Instance()->IsSuspended()) << "the load is still asking";
  loader->StopAllRoutines();  // its host stops the load before it answers
  world.Step(2);
  EXPECT_FALSE(GameSystem::Instance()->IsSuspended());
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "stopped without an answer"));
}

}  // namespace
