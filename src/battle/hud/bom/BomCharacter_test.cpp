/*
 * Drives the bom cut-in in a simulated world, stepping time and checking what is shown, when the
 * battle is suspended and how often the preference is sent. The fixture swaps the shared
 * preference sender for a counter, and Deploy builds a bom by hand under a battle object that
 * carries bom data. The tests cover the show modes, a replay and a bom made from a template. Their
 * step lengths depend on the 0.6 second start wait and on an effect of one second, so changing
 * either moves the expected results.
 */
#include "battle/hud/bom/BomCharacter.h"

#include <gtest/gtest.h>

#include <memory>

#include "account/mirror/UserData.h"
#include "account/states/Prefs.h"
#include "battle/core/system/GameSystem.h"
#include "battle/effects/skeleton/SkeletonEffectEvent.h"
#include "battle/effects/skeleton/SkeletonTemplateTypes.h"
#include "battle/hud/bom/BomCharacterTemplateTypes.h"
#include "battle/stage/replay/GameRecorder.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "battle/units/tokens/TokenTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/testing/World.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/cSoundPlayer.h"

namespace {

constexpr int kBomId = 9001;

// The bom's own effect: one state of one second that plays once.
constexpr const char* kBomController = R"({"name": "bom", "layers": [{"name": "Base Layer", "defaultState": "Bom",
  "states": [{"name": "Bom", "length": 1.0, "loop": false}]}]})";
// Five seconds is far longer than the 0.7 seconds stepped before the checks, so a cut-in that is
// shown is still playing then and has not run out by itself.
constexpr const char* kCutinSkeleton = R"({"name": "cutin", "bones": [{"name": "root"}],
  "animations": [{"name": "Move", "duration": 5.0}]})";

class BomCharacterTest : public ::testing::Test {
 protected:
  // SendPrefs returns a reference to a shared sender, so the old one is kept and put back in
  // TearDown. The counting lambda captures this fixture and must not outlive it.
  void SetUp() override {
    sent = 0;
    serverSender = BomCharacter::SendPrefs();
    BomCharacter::SendPrefs() = [this](const BomCutinPrefs&) { ++sent; };
  }
  void TearDown() override { BomCharacter::SendPrefs() = serverSender; }
  BomCharacter::PrefsSender serverSender;

  static void Mode(BomCharacter::ModeType mode) { UserData::Instance()->BomCutinPrefs.SetMode(static_cast<int>(mode)); }

  // A battle object that carries bom data.
  static engine::Ref<BattleObject> MakeOwner() {
    cTokenData row;
    row.id = kBomId;
    TokenBomData bomRow;
    bomRow.id = kBomId;
    cUnitCard card = tokens_test::BareCard();
    card.id = kBomId;
    auto data = std::make_shared<BomData>(row, &bomRow, nullptr, std::make_shared<const cUnitCard>(card),
                                          tokens_test::BareJob(100), 1, 0, 1, false);
    auto owner = battle_test::MakeObject(eBattleObjectType::Player | eBattleObjectType::Token | eBattleObjectType::Bom);
    owner->Data = data;
    return owner;
  }

  // A bom object under a battle object that carries bom data, with its cut-in parts.
  engine::Ref<BomCharacter> Deploy() {
    auto owner = MakeOwner();
    auto bomObject = engine::GameObject::Create("Bom", owner->transform());
    const auto part = [&bomObject](const char* name) {
      auto obj = engine::GameObject::Create(name, bomObject->transform());
      return obj;
    };
    auto skeletonRoot = part("CutinRoot");
    auto skeleton = engine::GameObject::Create("Cutin", skeletonRoot->transform());
    skeleton->AddComponent<engine::SkeletonAnimation>()->Load(kCutinSkeleton);
    // Skeleton and effect start hidden, so a later activeSelf of true proves that the component
    // switched them on.
    skeleton->SetActive(false);
    auto effect = part("BomEffect");
    effect->AddComponent<engine::Animator>()->LoadController(kBomController);
    effect->SetActive(false);
    // The references are filled in before the caller first steps the world, so the component has
    // its parts by the time it runs.
    auto bom = bomObject->AddComponent<BomCharacter>();
    bom->m_Skeleton = skeleton;
    bom->m_Bom = effect;
    bom->m_PreEffect = part("Pre");
    bom->m_CutIn = part("Art");
    return bom;
  }

  engine::testing::World w;
  battle_test::NamedDrawMaker drawMaker;
  int sent = 0;
};

// Two boms of the same id are deployed in one world: the first is shown and recorded, the second
// finds its id already displayed and goes to its effect without a tap.
TEST_F(BomCharacterTest, ShowFirstOnlyPlaysTheFirstCutinOfAnIdAndSavesOnce) {
  Mode(BomCharacter::ModeType::ShowFirstOnly);
  auto first = Deploy();
  w.Step();
  EXPECT_TRUE(GameSystem::Instance()->IsSuspended());
  // 0.7 seconds is past the 0.6 second start wait, so the choice between showing and skipping has
  // been made.
  w.StepSeconds(0.7f);
  EXPECT_FALSE(first->IsCallEndCutin());
  EXPECT_TRUE(first->m_Skeleton->activeSelf());
  EXPECT_EQ(sent, 1);
  EXPECT_TRUE(UserData::Instance()->BomCutinPrefs.IsDisplayed(kBomId));
  // A tap ends it; a second tap does nothing more.
  first->OnCoverClick();
  EXPECT_TRUE(first->IsCallEndCutin());
  EXPECT_FALSE(first->m_Skeleton->activeSelf());
  EXPECT_TRUE(first->m_Bom->activeSelf());
  first->OnCoverClick();
  // The effect lasts one second and the battle resumes at 0.6 of it, so 1.2 seconds covers both
  // the resume point and the effect's end.
  w.StepSeconds(1.2f);
  EXPECT_FALSE(GameSystem::Instance()->IsSuspended());

  auto second = Deploy();
  w.Step();
  w.StepSeconds(0.7f);
  EXPECT_TRUE(second->IsCallEndCutin());
  EXPECT_FALSE(second->m_Skeleton->activeSelf());
  EXPECT_EQ(sent, 1);
}

TEST_F(BomCharacterTest, AReplayNeverSavesThePreference) {
  Mode(BomCharacter::ModeType::ShowFirstOnly);
  // A recording without units or actions is enough to start a replay. The ASSERT ends the test if
  // the import is refused, because the checks below mean nothing outside a replay.
  ASSERT_EQ(GameRecorder::Instance()->Import(
                R"({"version":"18","battleVersion":62,"questId":1,"questMode":0,"seed":5,"tMenuRank":0,"tMenus":[],)"
                R"("team":{"units":[],"rented":false},"action":[],"possessionUnitDatas":[]})",
                "f"),
            GameRecorderData::eImportStatus::Success);
  GameRecorder::Instance()->Reproduction();
  auto bom = Deploy();
  w.Step();
  w.StepSeconds(0.7f);
  // The id has not been displayed yet, so the cut-in still plays; the replay holds back both the
  // local displayed flag and the send.
  EXPECT_FALSE(bom->IsCallEndCutin());
  EXPECT_EQ(sent, 0);
  EXPECT_FALSE(UserData::Instance()->BomCutinPrefs.IsDisplayed(kBomId));
  GameRecorder::Instance()->Stop();
}

TEST_F(BomCharacterTest, DontShowSkipsAfterTheWaitAndTheBattleResumesPartWayThroughTheEffect) {
  Mode(BomCharacter::ModeType::DontShow);
  auto bom = Deploy();
  w.Step();
  // 0.4 seconds is short of the 0.6 second wait and the next 0.3 brings the total to about 0.7, so
  // the skip falls between the two checks.
  w.StepSeconds(0.4f);
  EXPECT_FALSE(bom->IsCallEndCutin());
  w.StepSeconds(0.3f);
  ASSERT_TRUE(bom->IsCallEndCutin());
  EXPECT_TRUE(bom->m_Bom->activeSelf());
  EXPECT_FALSE(bom->IsRestart());
  EXPECT_TRUE(GameSystem::Instance()->IsSuspended());
  // Polling stops at the first step that reports the resume, so the progress read next lies just
  // past 0.6. With an effect of one second, the 0.1 margin allows about a tenth of a second of
  // overshoot.
  EXPECT_TRUE(w.StepUntil([&bom] { return bom->IsRestart(); }, 60));
  const float at = bom->m_Bom->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime;
  EXPECT_GE(at, BomCharacter::RestartNormalizedTime);
  EXPECT_LT(at, BomCharacter::RestartNormalizedTime + 0.1f);
  EXPECT_FALSE(GameSystem::Instance()->IsSuspended());
  EXPECT_EQ(sent, 0);
}

// The bom's object as its template gives it: the cut-in parts and the skeleton's sound component.
constexpr const char* kBomTemplate = R"({"name": "Bom",
  "components": [{"type": "BomCharacter", "fields": {"skeleton": "Bom/CutinRoot/Cutin", "bom": "Bom/BomEffect",
    "preEffect": "Bom/Pre", "cutIn": "Bom/Art", "skipInput": true}}],
  "children": [{"name": "CutinRoot", "children": [{"name": "Cutin", "active": false,
      "components": [{"type": "SkeletonEffectEvent", "fields": {"drawOrder": 5}}]}]},
    {"name": "BomEffect", "active": false}, {"name": "Pre"}, {"name": "Art"}]})";

TEST_F(BomCharacterTest, SkippingATemplateMadeCutinStopsItsSoundsAndLaterSoundsStaySilent) {
  RegisterSkeletonTemplateTypes();
  RegisterBomCharacterTemplateTypes();
  std::string error;
  const auto bomTemplate = engine::Template::ParseText("Bom", "Bom.prefab", kBomTemplate, &error);
  ASSERT_NE(bomTemplate, nullptr) << error;
  Mode(BomCharacter::ModeType::Show);
  engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();

  const auto copy = bomTemplate->Instantiate(MakeOwner()->transform());
  ASSERT_NE(copy, nullptr);
  const auto bom = copy->GetComponent<BomCharacter>();
  ASSERT_NE(bom, nullptr);
  // These checks show that field paths beginning with the root's own name, such as
  // Bom/CutinRoot/Cutin, resolve to objects of the copy.
  ASSERT_NE(bom->m_Skeleton, nullptr);
  ASSERT_NE(bom->m_Bom, nullptr);
  const auto events = bom->m_Skeleton->GetComponent<SkeletonEffectEvent>();
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(events->DrawOrder, 5);
  // The template text carries neither a skeleton animation nor an animator, so both are added by
  // hand before the first step.
  bom->m_Skeleton->AddComponent<engine::SkeletonAnimation>()->Load(kCutinSkeleton);
  bom->m_Bom->AddComponent<engine::Animator>()->LoadController(kBomController);

  w.Step();
  w.StepSeconds(0.7f);
  ASSERT_TRUE(bom->m_Skeleton->activeSelf());
  // The running cut-in has told the event component to keep its sounds in a list, which is how the
  // skip can find them.
  EXPECT_TRUE(events->IsAddListSe);

  // Two sounds the cut-in's events started, one still playing, one still loading.
  const auto source = engine::GameObject::Create("Source")->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  const auto playing = std::make_shared<cSoundPlayer>(eSoundPlayerType::Se, 1, source, nullptr, nullptr);
  playing->Play(0, std::make_shared<engine::AudioClip>("clip", engine::AudioClipMetadata{10.0, 44100, 1}));
  // No clip is handed to this player, so it stands for a sound whose load has not finished.
  const auto loading = std::make_shared<cSoundPlayer>(eSoundPlayerType::Se, 2, source, nullptr, nullptr);
  events->SoundPlayerList = std::make_unique<std::vector<std::shared_ptr<cSoundPlayer>>>();
  events->SoundPlayerList->push_back(playing);
  events->SoundPlayerList->push_back(loading);
  w.Step(2);
  ASSERT_TRUE(playing->IsPlaying());

  bom->OnCoverClick();
  EXPECT_TRUE(bom->IsCallEndCutin());
  EXPECT_TRUE(events->SoundPlayerList->empty());
  // The flag remains set after the skip, so a late event starts no new sound.
  EXPECT_TRUE(events->IsInvalidPlaySe);
  w.Step(2);
  EXPECT_FALSE(playing->IsPlaying());
  EXPECT_FALSE(loading->IsPlaying());
}

}  // namespace
