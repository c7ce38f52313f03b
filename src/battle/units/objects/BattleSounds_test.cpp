/*
 * Checks that an object's voices reach the installed listener through one voice, and that sounds
 * are dropped quietly when no listener is installed. The log is the listener and also makes the
 * voices, so plays, stops and destructions end up as text in one list, in the order they happen.
 * The tests compare that list with what they expect.
 */
#include "battle/units/objects/BattleSounds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/units/BattleUnitsTestSupport.h"
#include "engine/testing/World.h"

namespace {

// Writes down what the battle let be heard.
// Its voices keep the log alive: the fixture's objects outlive the listener's removal.
class SoundsHeardLog final : public BattleSounds::Listener, public std::enable_shared_from_this<SoundsHeardLog> {
 public:
  class LoggedVoice final : public BattleSounds::Voice {
   public:
    LoggedVoice(std::shared_ptr<SoundsHeardLog> log, std::string name) : m_log(std::move(log)), m_name(std::move(name)) {}
    ~LoggedVoice() override { m_log->heard.push_back(m_name + " gone"); }
    void Play(int voiceType) override { m_log->heard.push_back(m_name + " voice " + std::to_string(voiceType)); }
    void Stop() override { m_log->heard.push_back(m_name + " stop"); }

   private:
    std::shared_ptr<SoundsHeardLog> m_log;
    std::string m_name;
  };

  std::unique_ptr<BattleSounds::Voice> MakeVoice(BattleObject& object) override {
    heard.push_back("made for " + object.gameObject()->name());
    // shared_from_this works only on a log already owned by a shared pointer, which is why the
    // tests create it with make_shared.
    return std::make_unique<LoggedVoice>(shared_from_this(), object.gameObject()->name());
  }
  void Se(int seId) override { heard.push_back("se " + std::to_string(seId)); }

  std::vector<std::string> heard;
};

class BattleSoundsTest : public ::testing::Test {
 protected:
  // The listener is kept for the thread, not the fixture; left installed, it would still be there
  // for the next test.
  void TearDown() override { BattleSounds::Set(nullptr); }
  engine::testing::World world;
};

TEST_F(BattleSoundsTest, AUnitsVoicesGoThroughOneVoiceTheListenerMakesAtTheFirst) {
  auto log = std::make_shared<SoundsHeardLog>();
  BattleSounds::Set(log);
  const engine::Ref<battle_test::TestBattleObject> silent = battle_test::MakeObject(eBattleObjectType::Player, "mute");
  silent->PlayVoice(13);
  EXPECT_TRUE(log->heard.empty()) << "an object without a voice raises nothing";
  EXPECT_EQ(silent->VoiceOf(), nullptr);

  const engine::Ref<battle_test::TestBattleObject> unit = battle_test::MakeObject(eBattleObjectType::Player, "unit");
  unit->m_voice = true;
  unit->StopVoice();  // nothing played yet: nothing to stop
  unit->PlayVoice(13);
  unit->PlayVoice(4);
  unit->StopVoice();
  // The StopVoice before the first play made no voice, so the list opens with a single "made for
  // unit", and both plays go through that voice.
  EXPECT_EQ(log->heard, (std::vector<std::string>{"made for unit", "unit voice 13", "unit voice 4", "unit stop"}));
  // Emptied so that front() below is the first entry the destruction causes; the stop must come
  // before the voice's own "gone".
  log->heard.clear();
  engine::DestroyImmediate(unit->gameObject());
  ASSERT_FALSE(log->heard.empty());
  EXPECT_EQ(log->heard.front(), "unit stop") << "an object's end stops its voice";
}

TEST_F(BattleSoundsTest, WithoutAListenerNothingIsHeardAndNothingBreaks) {
  BattleSounds::Set(nullptr);
  EXPECT_EQ(BattleSounds::Installed(), nullptr);
  const engine::Ref<battle_test::TestBattleObject> unit = battle_test::MakeObject();
  unit->m_voice = true;
  unit->PlayVoice(13);
  unit->StopVoice();
  EXPECT_EQ(unit->VoiceOf(), nullptr);
  BattleSounds::Se(77);

  auto log = std::make_shared<SoundsHeardLog>();
  BattleSounds::Set(log);
  BattleSounds::Se(77);
  // The sound raised before Set was dropped, not held back, so the list has one entry and not two.
  EXPECT_EQ(log->heard, (std::vector<std::string>{"se 77"}));
}

}  // namespace
