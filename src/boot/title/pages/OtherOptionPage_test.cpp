// The options page made from its shipped template: what a first start shows, what is saved on
// close and when.

#include "boot/title/pages/OtherOptionPage.h"

#include <gtest/gtest.h>

#include <string>

#include "boot/title/pages/TitleTemplateTypes.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/json/Json.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Slider.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/save/cSaveUtl.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/widgets/WidgetTemplateTypes.h"
#include "masterdata/MasterDataTestSupport.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

using Kind = cSaveUtl::SaveKind;

// Builds the settings entry with the key tables for the save files. Each character is multiplied
// by the stream value at its position and then raised by one: the first 'O' is 79, so it becomes
// 79 * 3 + 1 = 238. The stream is the divisors 3, 7, 5, 11 followed by the same four backwards, so
// changing one list without the other makes the tables disagree with their divisors.
nlohmann::json OptionPageSaveSecrets() {
  const int stream[8] = {3, 7, 5, 11, 11, 5, 7, 3};
  const auto table = [&stream](const std::string& text) {
    std::vector<int> out;
    for (size_t i = 0; i < text.size(); ++i) out.push_back(static_cast<unsigned char>(text[i]) * stream[i % 8] + 1);
    return out;
  };
  return {{"secrets",
           {{"save",
             {{"keyTable", table("OptKey456789abcdefghijklmnopqrst")},
              {"ivTable", table("OptIV!#$%&*+-=?@^_~ABCDEFGHIJKLM")},
              {"divisors", {3, 7, 5, 11}}}}}}};
}

// Opens the page through the window manager and works it by its buttons, then reads the save files
// back to see what was stored.
class OtherOptionPageTest : public ::testing::Test {
 protected:
  // The secrets go in before a test body saves or loads. The widget types are registered ahead of
  // the title's, because the title's registration adds cSoundVolumeChanger only when it is not
  // there yet.
  void SetUp() override {
    engine::Settings::SetCurrent(engine::Settings(OptionPageSaveSecrets()));
    RegisterWidgetTemplateTypes();
    RegisterTitleTemplateTypes();
  }

  // Setup runs inside the creation callback, before OpenPage, so the page opens with its values in
  // place. The callback writes to a local by reference, which is why the world has to settle
  // before this returns. If the callback never runs the result is null, so callers check it first.
  engine::Ref<OtherOptionPage> Open(bool title) {
    engine::Ref<OtherOptionPage> made;
    WindowPageManager::CreateWindowAsync<OtherOptionPage>(
        OtherOptionPage::PrefabPath, [&made, title](engine::Ref<OtherOptionPage> page) {
          page->Setup(title);
          WindowPageManager::Instance()->OpenPage(page, WindowPageManager::Adjunct::PanelBack,
                                                  WindowPageManager::ParentType::Main);
          made = page;
        });
    w.Settle();
    return made;
  }
  // Answers -1 when the row or its slider is missing. No test expects that value, so a renamed
  // template node shows up as a failed comparison and not as a crash.
  static float SliderOf(const OtherOptionPage& page, const std::string& row) {
    engine::Transform* t = page.transform()->Find("Window/" + row + "/Slider");
    if (t == nullptr) return -1.f;
    auto slider = t->gameObject()->GetComponent<engine::Slider>();
    return slider != nullptr ? slider->value() : -1.f;
  }
  // Settling lets the close run to its end, so the saved values can be read afterwards. A failed
  // press leaves only this helper, since ASSERT returns from the function it stands in.
  void CloseAndSettle(OtherOptionPage& page) {
    ASSERT_TRUE(uipages_test::PageWorld::Press(page, "Window/CloseButton"));
    w.Settle();
  }

  uipages_test::PageWorld w;
};

// The slider runs at ten times the rate: the first-start rate of 0.5 is shown as 5.
TEST_F(OtherOptionPageTest, AFirstStartShowsEverySwitchOnAndEveryRowAtHalfAndSavesThatOnClose) {
  auto page = Open(false);
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->m_cutin, nullptr);
  EXPECT_EQ(page->m_cutin->GetSelectButtonNumber(), 1);
  EXPECT_EQ(page->m_notifiStaminaMax->GetSelectButtonNumber(), 1);
  EXPECT_EQ(page->m_notifiActivity->GetSelectButtonNumber(), 1);
  for (const char* row : {"VolumeBgm", "VolumeEnv", "VolumeSe", "VolumeVoice"}) {
    SCOPED_TRACE(row);
    EXPECT_FLOAT_EQ(SliderOf(*page, row), 5.f);
  }
  // The fallback text comes back only if nothing was stored, so it proves that opening the page
  // writes no volume.
  EXPECT_EQ(cSaveUtl::Load<std::string>(Kind::OptionVolumeBgm, "absent"), "absent") << "nothing is saved while open";
  CloseAndSettle(*page);
  EXPECT_FALSE(w.pages->IsOpened<OtherOptionPage>());
  // The fallback is the opposite of the expected value. A true here can only come from the file,
  // not from a missing entry.
  EXPECT_TRUE(cSaveUtl::Load<bool>(Kind::OptionDispCutin, false));
  EXPECT_TRUE(cSaveUtl::Load<bool>(Kind::OptionNotifiStamina, false));
  EXPECT_TRUE(cSaveUtl::Load<bool>(Kind::OptionNotifiActivity, false));
  for (Kind kind : {Kind::OptionVolumeBgm, Kind::OptionVolumeEnv, Kind::OptionVolumeSe, Kind::OptionVolumeVoice}) {
    const cSoundVolumeSaveData saved = cSoundVolumeSaveData::FromText(cSaveUtl::Load<std::string>(kind, ""));
    EXPECT_FALSE(saved.mute);
    EXPECT_FLOAT_EQ(saved.volume_rate, 0.5f);
  }
}

// Muting and the rate are separate values: a muted row shows 0 while its rate of 0.8 is kept and
// saved.
TEST_F(OtherOptionPageTest, MutingShowsZeroKeepsTheRateAndTheSwitchesSaveWhatWasPressed) {
  // Stored before the page opens, since the page has to pick it up: 0.8 appears as 8 on the
  // slider.
  cSoundVolumeSaveData stored;
  stored.volume_rate = 0.8f;
  ASSERT_TRUE(cSaveUtl::Save(stored.ToText(), Kind::OptionVolumeSe));
  auto page = Open(false);
  ASSERT_NE(page, nullptr);
  EXPECT_FLOAT_EQ(SliderOf(*page, "VolumeSe"), 8.f);
  ASSERT_TRUE(uipages_test::PageWorld::Press(*page, "Window/VolumeSe/Mute"));
  EXPECT_FLOAT_EQ(SliderOf(*page, "VolumeSe"), 0.f);
  ASSERT_TRUE(uipages_test::PageWorld::Press(*page, "Window/Cutin/Off"));
  ASSERT_TRUE(uipages_test::PageWorld::Press(*page, "Window/NotifiActivity/Off"));
  EXPECT_FALSE(page->ShowCutin());
  // One press moves the row from 5 to 6, which is saved as a rate of 0.6.
  ASSERT_TRUE(uipages_test::PageWorld::Press(*page, "Window/VolumeBgm/Plus"));
  EXPECT_FLOAT_EQ(SliderOf(*page, "VolumeBgm"), 6.f) << "a row's buttons move only that row";
  EXPECT_FLOAT_EQ(SliderOf(*page, "VolumeEnv"), 5.f);
  CloseAndSettle(*page);
  // The fallbacks are again the opposite of what is expected. The stamina switch was not pressed,
  // yet it has to be saved as on.
  EXPECT_FALSE(cSaveUtl::Load<bool>(Kind::OptionDispCutin, true));
  EXPECT_TRUE(cSaveUtl::Load<bool>(Kind::OptionNotifiStamina, false));
  EXPECT_FALSE(cSaveUtl::Load<bool>(Kind::OptionNotifiActivity, true));
  const cSoundVolumeSaveData se = cSoundVolumeSaveData::FromText(cSaveUtl::Load<std::string>(Kind::OptionVolumeSe, ""));
  EXPECT_TRUE(se.mute);
  EXPECT_FLOAT_EQ(se.volume_rate, 0.8f);
  const cSoundVolumeSaveData bgm = cSoundVolumeSaveData::FromText(cSaveUtl::Load<std::string>(Kind::OptionVolumeBgm, ""));
  // Compared with a tolerance, because the rate has been through a step and a conversion to text
  // and back.
  EXPECT_NEAR(bgm.volume_rate, 0.6f, 1e-5);
}

// The broken text is written through the normal save call, so the file itself loads and only its
// content fails to parse. The row then opens at 5, the same as on a first start.
TEST_F(OtherOptionPageTest, ADamagedVolumeFileOpensAtTheDefault) {
  ASSERT_TRUE(cSaveUtl::Save(std::string("{not json"), Kind::OptionVolumeVoice));
  auto page = Open(true);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->IsTitleVoice());
  EXPECT_FLOAT_EQ(SliderOf(*page, "VolumeVoice"), 5.f);
}

}  // namespace

namespace {

// The voice row's sample through a running sound manager: a second move stops the first voice
// before the next starts, and the title's page plays its fixed clip.
class OptionPageSampleTest : public ::testing::Test {
 protected:
  // Puts the title clip into a bundle in memory, so the sample can play without shipped sound
  // files. The bundle name and the asset name both come from the clip's path constant, so changing
  // that constant needs no change here.
  void SetUp() override {
    engine::GameObject::Create("GeneralResourceLoader")->AddComponent<GeneralResourceLoader>();
    std::string key;
    std::string file;
    ASSERT_TRUE(AssetBundleLoadExecuter::TryGetAssetBundleName(OtherOptionPage::TITLE_OPTION_VOICE, key, file));
    engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName(key));
    std::string error;
    // The length has to outlast the steps between the two moves. Otherwise the first sample would
    // end by itself and the check that it was stopped would prove nothing.
    ASSERT_TRUE(builder.AddAsset(file, "{\"length\": 2.0}", &error)) << error;
    auto bytes = builder.Build(&error);
    ASSERT_TRUE(bytes) << error;
    ASSERT_NE(engine::AssetBundle::LoadFromMemory(*bytes), nullptr);
    sound = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    // The setup is a routine, so the world is stepped to let it advance before a test asks for
    // sound.
    sound->StartRoutine(sound->SetupBase());
    data.world.Step(3);
  }

  // Declared before the sound manager reference, so it is constructed first and destroyed last.
  masterdata_test::MasterDataWorld data;
  engine::Ref<SoundManager> sound;
};

TEST_F(OptionPageSampleTest, ASecondVoiceMoveStopsTheFirstSampleAndTheTitlePlaysItsFixedClip) {
  // Made without a template, so there are no sliders to move and the update method is called
  // directly.
  auto page = engine::GameObject::Create("Option")->AddComponent<OtherOptionPage>();
  page->Setup(true);
  cSoundVolumeSaveData setting;
  setting.volume_rate = 0.7f;
  page->UpdateVolumeVoice(setting);
  data.world.Step(3);
  // This copy keeps the first player alive after the page has replaced it, so it can still be
  // asked whether it plays.
  const std::shared_ptr<cSoundPlayer> first = page->VoicePlayer();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsPlaying()) << "the fixed title clip plays";
  EXPECT_FLOAT_EQ(sound->GetVolumeRate(eSoundPlayerType::Voice), 0.7f) << "applied while the page is open";
  setting.volume_rate = 0.3f;
  page->UpdateVolumeVoice(setting);
  const std::shared_ptr<cSoundPlayer> second = page->VoicePlayer();
  // One step is enough for the old player to report that it stopped. The new one gets three more
  // before it is expected to play.
  data.world.Step(1);
  EXPECT_NE(second, first);
  EXPECT_FALSE(first->IsPlaying()) << "the first sample is stopped";
  data.world.Step(3);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->IsPlaying());
}

}  // namespace
