/*
 * Checks what stands between a movie address and the browser. One test feeds OpenMovieUrl a table
 * of addresses; the other goes through the popup, captures the row handler and presses the
 * dialog's buttons. Both read Browser::Opened() to see what got through, and the second calls
 * Settle after each opening, press and close so that pending page work is done before the result
 * is read.
 */
#include "ui/dialogs/WindowMovieLinkPopup.h"

#include <gtest/gtest.h>

#include "engine/platform/Browser.h"
#include "engine/settings/Settings.h"
#include "ui/dialogs/MovieLinkConfirmDialog.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

using uipages_test::PageWorld;

void AllowVideoHost() {
  engine::Settings::SetCurrent(engine::Settings::Parse(R"({
      "platform": {"openUrl": {"allowedHosts": ["video.example.net"], "appSchemes": ["pavapp"], "allowMailto": true}}})"));
}

TEST(WindowMovieLinkPopupTest, OnlyHttpsAddressesOnAConfiguredHostOpen) {
  struct Case {
    const char* url;
    bool opens;
  };
  // The refusals come from two places. The elsewhere address passes the https prefix test and
  // fails in the opener, as its host is not configured. The pavapp and mailto addresses are
  // allowed by the settings above, so the prefix test has to stop them.
  const Case cases[] = {
      {"https://video.example.net/watch/1", true},
      {"HTTPS://video.example.net/watch/2", true},
      {"http://video.example.net/watch/3", false},
      {"https://elsewhere.example.com/watch", false},
      {"pavapp://update", false},
      {"mailto:someone@example.net", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    PageWorld w;
    AllowVideoHost();
    EXPECT_EQ(WindowMovieLinkPopup::OpenMovieUrl(c.url), c.opens);
    // Two passing cases follow each other and each expects a count of 1, so the record must start
    // empty for every case.
    EXPECT_EQ(engine::platform::Browser::Opened().size(), c.opens ? 1u : 0u);
  }
}

TEST(WindowMovieLinkPopupTest, APlayPressAsksFirstAndOnlyOkOpensTheMovie) {
  PageWorld w;
  AllowVideoHost();
  std::function<void(const cMovieLinkData&)> play;
  std::shared_ptr<MovieLinkViewLog> handedLog;
  // Takes the place of the real list and keeps the handler that Setup passes in, so the test can
  // press play without building rows.
  UiNeighbourServices::InitMovieLinkScrollView() = [&](engine::Ref<engine::GameObject> view,
                                                       std::function<void(const cMovieLinkData&)> onPlay,
                                                       std::shared_ptr<MovieLinkViewLog> log) {
    EXPECT_NE(view, nullptr);
    play = std::move(onPlay);
    handedLog = std::move(log);
  };
  int closing = 0;
  WindowMovieLinkPopup::Open(nullptr, [&] { ++closing; });
  w.Settle();
  auto popup = w.pages->FindPageType<WindowMovieLinkPopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(play);

  cMovieLinkData movie;
  movie.url = "https://video.example.net/watch/7";
  play(movie);
  w.Settle();
  auto dialog = w.pages->FindPageType<MovieLinkConfirmDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(engine::platform::Browser::Opened().empty());
  ASSERT_TRUE(PageWorld::Press(*dialog, "Window/CancelButton"));
  w.Settle();
  EXPECT_TRUE(engine::platform::Browser::Opened().empty());

  // A cancel must not use up the handler: the same movie asks again, and the new dialog has to be
  // looked up afresh.
  play(movie);
  w.Settle();
  dialog = w.pages->FindPageType<MovieLinkConfirmDialog>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(PageWorld::Press(*dialog, "Window/OkButton"));
  w.Settle();
  ASSERT_EQ(engine::platform::Browser::Opened().size(), 1u);
  EXPECT_EQ(engine::platform::Browser::Opened()[0].url, movie.url);
  EXPECT_EQ(w.pages->FindPageType<MovieLinkConfirmDialog>(), nullptr);

  // Two dialogs have closed by now, yet the close process belongs to the popup and runs when that
  // closes.
  EXPECT_EQ(closing, 0);
  popup->Close();
  w.Settle();
  EXPECT_EQ(closing, 1);
}

}  // namespace
