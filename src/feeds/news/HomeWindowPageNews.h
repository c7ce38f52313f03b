/*
 * Declares the news window, its rows, the article dialog and the handle through which the menu
 * chores use them. The window owns the lists of rows and banner items it builds from templates,
 * and the rows share their news entries with the caller. A handle is made around an existing
 * window; its Setup fills the window and its Open hands it to the page manager.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boot/chores/MenuChoreServices.h"
#include "engine/core/Component.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "feeds/news/NewsData.h"
#include "ui/pages/WindowCreatePage.h"

// A forward declaration is enough for the reference below; the source file includes the full type
// to call it.
class Carousel;

// One row of the news list.
class cNewsContent : public engine::Cloneable<cNewsContent> {
 public:
  // Shared by the row and the article, so both show the same time in 24-hour form down to the
  // minute.
  static constexpr const char* DateFormat = "yyyy-MM-dd HH:mm";

  engine::Ref<engine::Text> m_postedDateTimeText;
  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Transform> m_tagList;
  // Kept so that a tap can hand back the entry the row was filled from.
  std::shared_ptr<INewsData> m_newsData;
  std::function<void(std::shared_ptr<INewsData>)> m_onClick;

  void Setup(std::shared_ptr<INewsData> newsData, std::function<void(std::shared_ptr<INewsData>)> onClick);
  void OnClick();
  // Shows the child "Tag_" + the tag's number, when there is one.
  static void ShowTag(const engine::Ref<engine::Transform>& tagList, NewsTag tag);

  void OnCloned(const engine::CloneMap& map) override {
    m_postedDateTimeText = map(m_postedDateTimeText);
    m_titleText = map(m_titleText);
    m_tagList = map(m_tagList);
  }
};

// The news article.
class cNewsDialog : public engine::Cloneable<cNewsDialog, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/News/News_Dialog.prefab";

  // These two are patterns handed to the markup parser, not texts that Setup writes to.
  engine::Ref<engine::Text> m_textSource;
  engine::Ref<engine::Text> m_richTextSource;
  engine::Ref<engine::Text> m_postedDateTimeText;
  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Transform> m_tagList;
  // Parent of the parts parsed from the article body; when unset, the parts are not attached.
  engine::Ref<engine::LayoutGroup> m_scrollContent;

  void Setup(const std::shared_ptr<INewsData>& newsData);
  void OnCloned(const engine::CloneMap& map) override;
};

// The news window: the banner carousel above the news list.
class HomeWindowPageNews : public engine::Cloneable<HomeWindowPageNews, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/News/News_List.prefab";
  // Relative to the window's own transform, so it must follow the node names in the prefab.
  static constexpr const char* ListContentPath = "ScrollView/Viewport/Mask/Content";

  engine::Ref<Carousel> m_carousel;
  // Templates for one banner and one row. They are copied for each entry and hidden themselves;
  // without one, its list is not built and an error is logged.
  engine::Ref<engine::GameObject> m_bannerSource;
  engine::Ref<cNewsContent> noticeListContent;
  engine::Ref<engine::GameObject> m_newsEmptyText;
  engine::Ref<engine::GameObject> m_bannerEmptyText;
  std::function<void(const MenuBanner&)> onBannerClick;

  void Setup(const std::vector<std::shared_ptr<INewsData>>& newsDataList, const std::vector<MenuBanner>& bannerDataList);
  void SetupBanner(const std::vector<MenuBanner>& banners);
  void SetupNewsList(const std::vector<std::shared_ptr<INewsData>>& newsDataList);
  void OpenNewsDialog(const std::shared_ptr<INewsData>& newsData);
  // The carousel's items: 2 or 3 banners are doubled, and the carousel told so.
  static std::vector<MenuBanner> CarouselBanners(const std::vector<MenuBanner>& banners, bool& useDummy);

  // Includes the doubled copies: two banners normally give four items.
  const std::vector<engine::Ref<engine::GameObject>>& BannerItems() const { return m_bannerItems; }
  const std::vector<engine::Ref<cNewsContent>>& Rows() const { return m_rows; }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  // Requires the banner template to be set; returns null when it cannot be copied.
  engine::Ref<engine::GameObject> MakeBannerItem(const MenuBanner& banner);
  std::vector<engine::Ref<engine::GameObject>> m_bannerItems;
  std::vector<engine::Ref<cNewsContent>> m_rows;
};

// The window as the menu chores drive it.
class NewsPageHandle : public IMenuNewsPage {
 public:
  // The page may be null, in which case Setup, SetBannerClick, Open and Close do nothing.
  explicit NewsPageHandle(engine::Ref<HomeWindowPageNews> page) : m_page(std::move(page)) {}
  void Setup(const std::vector<MenuNewsEntry>& news, const std::vector<MenuBanner>& banners) override;
  void SetBannerClick(std::function<void(const MenuBanner&)> onBannerClick) override;
  void Open() override;
  void Close() override;
  const engine::Ref<HomeWindowPageNews>& Page() const { return m_page; }
  bool Opened() const { return m_opened; }

 private:
  engine::Ref<HomeWindowPageNews> m_page;
  // Set by Open when there is a page, and not reset by Close, so it tells whether opening was ever
  // asked for.
  bool m_opened = false;
};

void RegisterNewsTemplateTypes();
