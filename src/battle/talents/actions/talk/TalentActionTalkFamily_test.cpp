/*
 * Tests the talk actions against a scene whose windows and story player are probes that record
 * calls and stay open until the test ends them. RunAction starts an action's routine in the scene
 * and returns a flag that turns true when the routine ends, so a test can check the waiting state,
 * close the window or story, step the world and check the end. The tutorial manager and the game
 * system are reached through global instances, which the tests set up and read directly.
 */
#include "battle/talents/actions/talk/TalentActionTalkFamily.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/scene/game/GameSceneTestSupport.h"
#include "battle/scene/talk/TalkTestSupport.h"
#include "battle/scene/tutorial/GameTutorialManager.h"
#include "battle/talents/TalentsTestSupport.h"
#include "battle/talents/definitions/TalentDefine.h"
#include "foundation/widgets/buttons/TutorialButtonCover.h"

namespace {

using TalentDefine::RangeType;
using TalentDefine::TriggerTiming;
using talents_test::Params;
using Step = GameTutorialManager::Step;

// Builds an action with the given parameter rows and fixed values for the other settings, which
// these tests do not vary.
template <class A>
std::shared_ptr<A> Make(int type, const std::vector<std::vector<int>>& params) {
  auto action = std::make_shared<A>();
  action->Setup(type, Params(params), nullptr, TriggerTiming::Passive, BuffParamData::BuffTiming::Normal, RangeType::None,
                eSimultaneousPattern::Single, 0.f, 0);
  return action;
}

// Battle parts whose help window and popup stay open until the test closes them.
class WindowParts : public scene_test::ProbeParts {
 public:
  void OpenHelpWindow(int id, std::function<void()> onClosed) override {
    Note("Help " + std::to_string(id));
    close = std::move(onClosed);
  }
  void OpenMessagePopup(int key, std::function<void()> onClosed) override {
    Note("Popup " + std::to_string(key));
    close = std::move(onClosed);
  }
  void Close() {
    // Empties the stored callback before running it, so a second Close does nothing and a callback
    // that opens another window can store its own.
    if (auto f = std::exchange(close, nullptr)) f();
  }
  std::function<void()> close;
};

class TalkBattle : public scene_test::SceneFixture {
 public:
  // The probes are declared below with initialisers, which run before this body, so real objects
  // are bound here.
  TalkBattle() {
    ServiceLocator::Bind<IBattleSceneParts>(windows);
    ServiceLocator::Bind<IBattleTalkNeighbours>(talks);
  }
  // The tutorial manager outlives the fixture, so its step and cover are cleared to keep them out
  // of the next test.
  ~TalkBattle() { GameTutorialManager::Instance()->Clear(); }

  // Runs the action's main-phase routine; true once it has ended.
  std::shared_ptr<bool> RunAction(TalentAction& action, bool replay) {
    auto data = std::make_shared<MainPhaseFunctionData>(nullptr, 0.f, 0.f, 1.f, replay, nullptr);
    auto ended = std::make_shared<bool>(false);
    // The lambda captures nothing and takes both values as parameters: a coroutine keeps its
    // parameters in its own frame, while captures would die with this temporary lambda.
    scene->StartRoutine([](engine::Routine run, std::shared_ptr<bool> done) -> engine::Routine {
      co_yield std::move(run);
      *done = true;
    }(action.ExecuteFunction(data), ended));
    // Lets the routine reach its window or its end before the caller looks at the flag.
    world.Step(2);
    return ended;
  }

  std::shared_ptr<WindowParts> windows = std::make_shared<WindowParts>();
  std::shared_ptr<talk_test::ProbeTalkNeighbours> talks = std::make_shared<talk_test::ProbeTalkNeighbours>();
};

class TalkActionsTest : public ::testing::Test, public TalkBattle {};

TEST_F(TalkActionsTest, TheFactoryMakesEachTalkActionAndNoneIsLeftGenerated) {
  struct Row {
    int type;
    const char* cls;
    int needs;
  };
  for (const Row& row :
       {Row{1043, "TalentActionCallTalkEvent", 1}, Row{1047, "TalentActionPopupGameWindow", 1},
        Row{1091, "TalentActionOpenHelpWindow", 1}, Row{1093, "TalentActionTutorialButtonCoverEnable", 1},
        Row{1094, "TalentActionTutorialButtonCoverDisable", 0}, Row{1112, "TalentActionTutorialMessage", 1}}) {
    SCOPED_TRACE(row.cls);
    auto action = TalentDefine::GetTalentAction(row.type);
    ASSERT_NE(action, nullptr);
    EXPECT_STREQ(action->ClassName(), row.cls);
    EXPECT_EQ(action->ParamRequiredCount(), row.needs);
  }
  int generated = 0;
// The list macro applies this to each of its entries, so the count is the number of named actions
// not built; an empty list leaves 0.
#define PAV_COUNT_GENERATED(id, name, cls) ++generated;
  PAV_TALENT_NAMED_ACTIONS_NOT_BUILT(PAV_COUNT_GENERATED)
#undef PAV_COUNT_GENERATED
  EXPECT_EQ(generated, 0);
}

TEST_F(TalkActionsTest, InAReplayOnlyThePopupShowsAndWaitsForOk) {
  // Story 7 exists, so the silence checked below comes from the replay flag and not from a failed
  // lookup.
  talks->others[7] = {"story_7", 0};
  GameTutorialManager::Instance()->SetStep(Step::Quest_10005_BomBefore_Can);
  for (int type : {1043, 1091, 1112}) {
    SCOPED_TRACE(type);
    auto action = TalentDefine::GetTalentAction(type);
    action->Setup(type, Params({{7}}), nullptr, TriggerTiming::Passive, BuffParamData::BuffTiming::Normal, RangeType::None,
                  eSimultaneousPattern::Single, 0.f, 0);
    EXPECT_TRUE(*RunAction(*action, true));
  }
  EXPECT_TRUE(talks->advCalls.empty());
  EXPECT_TRUE(windows->log.empty());
  // In a replay the help window routine leaves before its Suspend call.
  EXPECT_FALSE(GameSystem::Instance()->IsSuspended());

  const auto popup = Make<TalentActionPopupGameWindow>(1047, {{863}});
  const auto ended = RunAction(*popup, true);
  EXPECT_EQ(windows->log, std::vector<std::string>{"Popup 863"});
  // Further frames must not end the popup; only its callback does.
  world.Step(3);
  EXPECT_FALSE(*ended);
  windows->Close();
  world.Step(2);
  EXPECT_TRUE(*ended);
}

TEST_F(TalkActionsTest, ATalkEventPlaysItsWholeChainInOneStoryRunAndStopsAtALoop) {
  struct Case {
    const char* name;
    std::map<int, IBattleTalkNeighbours::OtherStory> others;
    std::vector<std::string> played;
  };
  const Case cases[] = {
      {"three links", {{1, {"a", 2}}, {2, {"b", 3}}, {3, {"c", 0}}}, {"a", "b", "c"}},
      {"a missing link", {{1, {"a", 2}}, {2, {"b", 9}}}, {"a", "b"}},
      {"a loop", {{1, {"a", 2}}, {2, {"b", 1}}}, {"a", "b"}},
  };
  // With "a missing link", story 2 names 9, which is not found, so a and b play. With "a loop",
  // story 2 names 1, which was already seen, so again a and b play.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    talks->others = c.others;
    // The probe is shared by all cases, so its records are emptied before each one.
    talks->advCalls.clear();
    talks->advFlags.clear();
    const auto action = Make<TalentActionCallTalkEvent>(1043, {{1}});
    const auto ended = RunAction(*action, false);
    // One call with the whole list, not one call per story.
    ASSERT_EQ(talks->advCalls.size(), 1u);
    EXPECT_EQ(talks->advCalls.front(), c.played);
    EXPECT_EQ(talks->advFlags.front(), "001");  // no canvas, music kept, restarted afterwards
    EXPECT_FALSE(*ended);
    talks->Finish();  // the story scene is taken away
    world.Step(2);
    EXPECT_TRUE(*ended);
  }
  // No such story: nothing plays.
  talks->advCalls.clear();
  // The routine ends by itself here, without Finish, since the lookup fails before anything is
  // played.
  EXPECT_TRUE(*RunAction(*Make<TalentActionCallTalkEvent>(1043, {{42}}), false));
  EXPECT_TRUE(talks->advCalls.empty());
}

TEST_F(TalkActionsTest, TheHelpWindowSuspendsTheBattleAndMovesTheBomLessonOnlyFromStepThree) {
  struct Case {
    Step before;
    Step after;
  };
  // Closing the window moves the step only from BomBefore_Can to BomBefore_Active; the other two
  // steps stay as they were.
  for (const Case& c : {Case{Step::Quest_10005_BomBefore_Can, Step::Quest_10005_BomBefore_Active},
                        Case{Step::Quest_Tutorial, Step::Quest_Tutorial}, Case{Step::None, Step::None}}) {
    SCOPED_TRACE(static_cast<int>(c.before));
    GameTutorialManager::Instance()->SetStep(c.before);
    windows->log.clear();
    // The action is destroyed at the end of this statement while its routine still waits. That
    // works because the routine reads its parameter before the wait and afterwards uses only the
    // shared flag.
    const auto ended = RunAction(*Make<TalentActionOpenHelpWindow>(1091, {{12}}), false);
    EXPECT_EQ(windows->log, std::vector<std::string>{"Help 12"});
    EXPECT_TRUE(GameSystem::Instance()->IsSuspended());
    EXPECT_FALSE(*ended);
    // The callback resumes the battle and moves the tutorial at once; the routine sees the flag
    // only when the world steps again.
    windows->Close();
    world.Step(2);
    EXPECT_TRUE(*ended);
    EXPECT_FALSE(GameSystem::Instance()->IsSuspended());
    EXPECT_EQ(GameTutorialManager::Instance()->GetStep(), c.after);
  }
}

TEST_F(TalkActionsTest, TheCoverActionsShapeShowAndHideTheTutorialCover) {
  auto object = engine::GameObject::Create("TutorialButtonCover");
  // Starts hidden, so that being active later can only come from the enable action.
  object->SetActive(false);
  GameTutorialManager::Instance()->Setup(object->AddComponent<TutorialButtonCover>());
  Make<TalentActionTutorialButtonCoverEnable>(1093, {{2}})->ActExecute(nullptr, nullptr, nullptr);
  EXPECT_TRUE(object->activeSelf());
  Make<TalentActionTutorialButtonCoverDisable>(1094, {})->ActExecute(nullptr, nullptr, nullptr);
  EXPECT_FALSE(object->activeSelf());
  // Registering nothing: the covers act at once, outside a main-phase run.
  EXPECT_TRUE(GameSystem::Instance()->GetMainPhaseEvent().empty());
}

}  // namespace
