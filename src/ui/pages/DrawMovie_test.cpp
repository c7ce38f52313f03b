/*
 * Checks the ending of a movie against a stepped engine world: by tap, by the video's own end, by
 * both together and by a playback error, plus the volume taken at the start. MovieWorld builds the
 * object with its components, and its counter shows how often the end action ran. The tests then
 * advance frames and compare that counter, the alpha and the player state.
 */
#include "ui/pages/DrawMovie.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/testing/World.h"
#include "foundation/sound/SoundManager.h"

namespace {

constexpr const char* kUrl = "https://assets.example.test/res/movie/op.mp4";

// The end action captures this, so a MovieWorld must stay where it was built and not be copied or
// moved.
struct MovieWorld {
  engine::testing::World world;
  engine::Ref<DrawMovie> movie;
  engine::Ref<engine::CanvasGroup> group;
  int ended = 0;

  engine::Ref<SoundManager> sound;

  // With a music volume, a sound manager holds it before the movie is made.
  explicit MovieWorld(float bgmRate = -1.f) {
    if (bgmRate >= 0.f) {
      sound = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
      sound->SetVolumeRate(eSoundPlayerType::Bgm, false, bgmRate);
    }
    engine::VideoPlayer::RegisterUrl(kUrl, 1.0);
    engine::Ref<engine::GameObject> obj = engine::GameObject::Create("DrawMovie_nml");
    obj->AddComponent<engine::RectTransform>();
    group = obj->AddComponent<engine::CanvasGroup>();
    obj->AddComponent<engine::RawImage>();
    obj->AddComponent<engine::VideoPlayer>();
    obj->AddComponent<engine::Button>();
    // Added after the other components because its Awake looks them up on the same object.
    movie = obj->AddComponent<DrawMovie>();
    movie->SetURL(kUrl);
    movie->SetOnClick([this] { ++ended; });
  }
};

TEST(DrawMovieTest, ATapFadesTenFramesThenEndsOnceAndStops) {
  MovieWorld w;
  w.movie->Play();
  w.world.Step(3);
  ASSERT_TRUE(w.movie->Player()->isPlaying());
  EXPECT_EQ(w.movie->Texture()->width(), 1280);
  EXPECT_EQ(w.movie->Player()->targetTexture(), w.movie->Texture());
  w.movie->OnButton();
  // The second press arrives while the fade runs and is refused by StartEnd; otherwise the counter
  // would reach 2.
  w.movie->OnButton();
  EXPECT_FLOAT_EQ(w.group->alpha(), 1.f);
  // The first fade pass ran inside OnButton at alpha 1, so nine more passes bring it to 0.1 with
  // the action still pending.
  w.world.Step(9);
  EXPECT_EQ(w.ended, 0);
  EXPECT_NEAR(w.group->alpha(), 0.1f, 1e-5f);
  w.world.Step(1);
  EXPECT_EQ(w.ended, 1);
  EXPECT_FALSE(w.movie->Player()->isPlaying());
  w.world.Step(30);
  EXPECT_EQ(w.ended, 1);
}

TEST(DrawMovieTest, TheEndOfTheVideoAndATapInTheSameFrameEndOnce) {
  MovieWorld w;
  w.movie->Play();
  ASSERT_TRUE(w.world.StepUntil([&] { return w.movie->IsEnding(); }, 60));
  w.movie->OnButton();
  // Fifteen steps outlast the ten-frame fade, so a second ending would show in the counter.
  w.world.Step(15);
  EXPECT_EQ(w.ended, 1);
}

TEST(DrawMovieTest, AnAddressTheHostDoesNotKnowEndsTheMovieInsteadOfHangingIt) {
  MovieWorld w;
  w.movie->SetURL("https://assets.example.test/res/movie/missing.mp4");
  w.movie->Play();
  EXPECT_TRUE(w.world.StepUntil([&] { return w.ended == 1; }, 30));
  EXPECT_TRUE(w.world.HasLog("the movie does not play"));
}

TEST(DrawMovieTest, TheVideoSoundFollowsTheMusicVolumeAtTheStart) {
  MovieWorld w(0.5f);
  w.world.Step(1);
  EXPECT_FLOAT_EQ(w.movie->Player()->GetDirectAudioVolume(0), 0.5f * 0.8f);
  w.sound->SetVolumeRate(eSoundPlayerType::Bgm, false, 1.f);
  w.world.Step(1);
  // Still 0.4: reading the rate again after the change to 1 would have given 0.8.
  EXPECT_FLOAT_EQ(w.movie->Player()->GetDirectAudioVolume(0), 0.5f * 0.8f);
}

}  // namespace
