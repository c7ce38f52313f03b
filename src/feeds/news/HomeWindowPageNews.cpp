/*
 * Builds the news window's rows and banners, opens an article when a row is tapped, and lets the
 * menu chores drive the window through a handle. NewsPageHandle::Setup passes its lists to
 * HomeWindowPageNews::Setup, which sends banners through CarouselBanners and MakeBannerItem to the
 * carousel and news through SetupNewsList to the rows. A tap travels from cNewsContent::OnClick to
 * OpenNewsDialog, which loads and fills a cNewsDialog. Callbacks that run later hold an
 * engine::Ref and test it before use, because the window or picture may be gone by then.
 */
#include "feeds/news/HomeWindowPageNews.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "feeds/news/UiMarkupParser.h"
#include "feeds/news/WebPicture.h"
#include "foundation/utils/cDisplayUtl.h"
#include "foundation/widgets/carousel/Carousel.h"
#include "ui/pages/TemplateRegistration.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// Accepts an unset reference, so a window template without the optional empty-list texts still
// works.
void ShowNewsPart(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o != nullptr) o->SetActive(on);
}

// A time that cannot be formatted gives an empty text. A normal one reads like "2024-05-01 10:00".
std::string PostedText(const INewsData& news) {
  return news.PostedDateTime().TryFormat(cNewsContent::DateFormat).value_or(std::string());
}

}  // namespace

// ---- row

void cNewsContent::ShowTag(const engine::Ref<engine::Transform>& tagList, NewsTag tag) {
  if (tagList == nullptr) return;
  // A tag with the value 2 looks for the child "Tag_2". Markers are only switched on here, never
  // off, so the template has to keep them hidden.
  if (engine::Transform* marker = tagList->Find("Tag_" + std::to_string(static_cast<int>(tag))))
    marker->gameObject()->SetActive(true);
}

void cNewsContent::Setup(std::shared_ptr<INewsData> newsData, std::function<void(std::shared_ptr<INewsData>)> onClick) {
  m_newsData = std::move(newsData);
  m_onClick = std::move(onClick);
  // The data and the callback are already stored at this point. With null data the row keeps its
  // template texts, and a tap still calls back, passing null.
  if (m_newsData == nullptr) return;
  if (m_postedDateTimeText != nullptr) m_postedDateTimeText->SetText(PostedText(*m_newsData));
  if (m_titleText != nullptr) m_titleText->SetText(m_newsData->Title());
  ShowTag(m_tagList, m_newsData->Tag());
}

void cNewsContent::OnClick() {
  // Calling an empty std::function would throw, so a row that was never set up ignores the tap.
  if (m_onClick) m_onClick(m_newsData);
}

// ---- article

void cNewsDialog::OnCloned(const engine::CloneMap& map) {
  // The base class remaps its own references first. Each reference below then goes through the map
  // so that the copy points at its own parts instead of the original's; a new reference field
  // needs a line here too.
  WindowCreatePage::OnCloned(map);
  m_textSource = map(m_textSource);
  m_richTextSource = map(m_richTextSource);
  m_postedDateTimeText = map(m_postedDateTimeText);
  m_titleText = map(m_titleText);
  m_tagList = map(m_tagList);
  m_scrollContent = map(m_scrollContent);
}

void cNewsDialog::Setup(const std::shared_ptr<INewsData>& newsData) {
  if (newsData == nullptr) return;
  if (m_postedDateTimeText != nullptr) m_postedDateTimeText->SetText(PostedText(*newsData));
  if (m_titleText != nullptr) m_titleText->SetText(newsData->Title());
  pav::markup::UiMarkupParser parser;
  parser.SourceText = m_textSource;
  parser.SourceRichText = m_richTextSource;
  // Ordinary body lines use the plain template. The rich template is still needed, because the
  // parser builds link lines from it whatever this flag says.
  parser.UseRichText = false;
  // The parser receives a pointer to the body, so the body is a named local that lives through the
  // whole loop.
  const pav::markup::UiMarkup body(newsData->Message());
  for (const auto& part : parser.Parse(&body)) {
    if (part != nullptr && m_scrollContent != nullptr) part->transform()->SetParent(m_scrollContent->transform(), false);
  }
  cNewsContent::ShowTag(m_tagList, newsData->Tag());
}

// ---- window

void HomeWindowPageNews::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  m_carousel = map(m_carousel);
  m_bannerSource = map(m_bannerSource);
  noticeListContent = map(noticeListContent);
  m_newsEmptyText = map(m_newsEmptyText);
  m_bannerEmptyText = map(m_bannerEmptyText);
}

void HomeWindowPageNews::Setup(const std::vector<std::shared_ptr<INewsData>>& newsDataList,
                               const std::vector<MenuBanner>& bannerDataList) {
  // Banners and news are decided separately, so one list can be empty while the other is shown
  // normally.
  if (!bannerDataList.empty()) {
    SetupBanner(bannerDataList);
  } else {
    if (m_carousel != nullptr) m_carousel->gameObject()->SetActive(false);
    ShowNewsPart(m_bannerEmptyText, true);
  }
  if (!newsDataList.empty()) {
    SetupNewsList(newsDataList);
  } else {
    // If the path does not exist in the window there is nothing to hide, and the empty text is
    // still shown.
    if (engine::Transform* content = transform()->Find(ListContentPath)) content->gameObject()->SetActive(false);
    ShowNewsPart(m_newsEmptyText, true);
  }
}

std::vector<MenuBanner> HomeWindowPageNews::CarouselBanners(const std::vector<MenuBanner>& banners, bool& useDummy) {
  std::vector<MenuBanner> list = banners;
  // The flag is an output and is overwritten on each call. Banners A, B become A, B, A, B with
  // true; one banner or four stay as they are with false.
  useDummy = list.size() == 2 || list.size() == 3;
  // The copies come from the parameter and not from the list itself, since inserting a vector's
  // own range into it is not allowed: growing may invalidate the iterators being read.
  if (useDummy) list.insert(list.end(), banners.begin(), banners.end());
  return list;
}

engine::Ref<engine::GameObject> HomeWindowPageNews::MakeBannerItem(const MenuBanner& banner) {
  // The template must be set, which SetupBanner checks before calling. The copy is placed under
  // the template's own parent.
  engine::Ref<engine::GameObject> item = engine::Instantiate(m_bannerSource, m_bannerSource->transform()->parent());
  if (item == nullptr) return nullptr;
  // SetupBanner hides the template before copying it, so the copy has to be switched on.
  item->SetActive(true);
  engine::Ref<HomeWindowPageNews> self(this);
  if (auto button = item->GetComponent<engine::Button>()) {
    // The banner is captured by value because the list it comes from is local to SetupBanner and
    // gone by the time of a click. The handler is looked up at the click, so it may be set or
    // replaced after the items are built.
    button->onClick().AddListener([self, banner] {
      if (self != nullptr && self->onBannerClick) self->onBannerClick(banner);
    });
  }
  const std::string& path = banner.imagePath;
  // The path decides the picture: an address starting with "http" is fetched, a resource key such
  // as "Banner/0" is loaded from the stock, an empty path gives no picture, and the rest is
  // logged. In all these cases the item is returned, so the banner keeps its place and its click.
  if (path.starts_with("http")) {
    engine::Ref<engine::GameObject> pictureObject = engine::GameObject::Create("WebImage", item->transform());
    pictureObject->AddComponent<engine::RectTransform>();
    engine::Ref<engine::RawImage> raw = pictureObject->AddComponent<engine::RawImage>();
    // The image stays disabled until its texture is set, and remains so when the address is
    // refused or the fetch fails.
    raw->SetEnabled(false);
    if (!feeds::IsAssetHostUrl(path)) {
      engine::Debug::LogError("news: a banner picture not on the asset host is not fetched: " + path);
      return item;
    }
    // The answer may come after this function has returned, so the path is copied and the image is
    // held by a reference that is tested before use.
    feeds::RequestPicture(path, [raw, path](std::optional<engine::TextureMetadata> picture, const std::string& error) {
      if (!picture) {
        engine::Debug::LogWarning("news: the banner picture " + path + " did not come: " + error);
        return;
      }
      if (raw == nullptr) return;
      raw->SetTexture(path, {static_cast<float>(picture->width), static_cast<float>(picture->height)});
      raw->SetEnabled(true);
    });
  } else if (feeds::IsSafeResourceKey(path)) {
    engine::Ref<engine::GameObject> pictureObject = engine::GameObject::Create("Image", item->transform());
    pictureObject->AddComponent<engine::RectTransform>();
    cImageUtl::LoadStockOfImageSprite(pictureObject->AddComponent<engine::Image>(), path, nullptr, false);
  } else if (!path.empty()) {
    engine::Debug::LogError("news: a banner picture path is not a resource key: " + path);
  }
  return item;
}

void HomeWindowPageNews::SetupBanner(const std::vector<MenuBanner>& banners) {
  if (m_bannerSource == nullptr) {
    engine::Debug::LogError("news: the window has no banner template");
    return;
  }
  bool useDummy = false;
  const std::vector<MenuBanner> list = CarouselBanners(banners, useDummy);
  // Hidden before the copies are made, so the template itself does not appear among the banners.
  m_bannerSource->SetActive(false);
  m_bannerItems.clear();
  for (const MenuBanner& banner : list) {
    if (auto item = MakeBannerItem(banner)) m_bannerItems.push_back(item);
  }
  // The carousel gets the finished items together with the doubling flag, which tells it that the
  // second half repeats the first.
  if (m_carousel != nullptr) m_carousel->Setup(m_bannerItems, nullptr, useDummy);
}

void HomeWindowPageNews::SetupNewsList(const std::vector<std::shared_ptr<INewsData>>& newsDataList) {
  if (noticeListContent == nullptr) {
    engine::Debug::LogError("news: the window has no row template");
    return;
  }
  engine::Transform* content = transform()->Find(ListContentPath);
  // Without the expected content node, the rows go beside the row template.
  if (content == nullptr) content = noticeListContent->transform()->parent();
  engine::Ref<HomeWindowPageNews> self(this);
  m_rows.clear();
  for (const auto& news : newsDataList) {
    engine::Ref<cNewsContent> row = engine::Instantiate(noticeListContent, content);
    if (row == nullptr) continue;
    row->gameObject()->SetActive(true);
    // The row's callback can outlive this call, so it holds a reference to the window and does
    // nothing once the window is gone.
    row->Setup(news, [self](std::shared_ptr<INewsData> tapped) {
      if (self != nullptr) self->OpenNewsDialog(tapped);
    });
    m_rows.push_back(row);
  }
  // Hidden after the copying, which is why each row is switched on explicitly and does not depend
  // on the template's state.
  noticeListContent->gameObject()->SetActive(false);
}

void HomeWindowPageNews::OpenNewsDialog(const std::shared_ptr<INewsData>& newsData) {
  // Loading finishes later, and the captured shared pointer keeps the entry alive even if the
  // window's list has been replaced meanwhile. The dialog is filled before it is opened, so it
  // does not appear with template texts.
  WindowPageManager::CreateWindowAsync<cNewsDialog>(cNewsDialog::PrefabPath, [newsData](engine::Ref<cNewsDialog> dialog) {
    if (dialog == nullptr) return;
    dialog->Setup(newsData);
    if (auto manager = WindowPageManager::Instance()) {
      manager->OpenPage(engine::Ref<WindowPage>(dialog.get()), WindowPageManager::Adjunct::PanelBack,
                        WindowPageManager::ParentType::Main);
    }
  });
}

// ---- the chores' handle

void NewsPageHandle::Setup(const std::vector<MenuNewsEntry>& news, const std::vector<MenuBanner>& banners) {
  if (m_page == nullptr) return;
  std::vector<std::shared_ptr<INewsData>> list;
  for (const MenuNewsEntry& entry : news) {
    // Entries without data are dropped here. If none has data, the window gets an empty list and
    // shows its empty text.
    if (entry.data != nullptr) list.push_back(entry.data);
  }
  m_page->Setup(list, banners);
}

void NewsPageHandle::SetBannerClick(std::function<void(const MenuBanner&)> onBannerClick) {
  // Banner items read this handler at the click, so the order of this call and Setup does not
  // matter.
  if (m_page != nullptr) m_page->onBannerClick = std::move(onBannerClick);
}

void NewsPageHandle::Open() {
  if (m_page == nullptr) return;
  m_opened = true;
  if (auto manager = WindowPageManager::Instance()) {
    manager->OpenPage(engine::Ref<WindowPage>(m_page.get()), WindowPageManager::Adjunct::PanelBack,
                      WindowPageManager::ParentType::Main);
  }
}

void NewsPageHandle::Close() {
  if (m_page != nullptr) m_page->Close();
}

// Publishes the components' fields and button actions under fixed names. The strings must agree
// with those used in the templates, so renaming a C++ member is harmless while renaming a string
// is not.
void RegisterNewsTemplateTypes() {
  using template_registration::Allow;
  using template_registration::Member;
  {
    using T = cNewsContent;
    engine::ComponentRegistry::Register<T>(
        "cNewsContent", {Member<T>("postedDateTimeText", &T::m_postedDateTimeText), Member<T>("titleText", &T::m_titleText),
                         Member<T>("tagList", &T::m_tagList)});
    Allow<T>("News.Content.OnClick", [](T& c) { c.OnClick(); });
  }
  {
    using T = cNewsDialog;
    engine::ComponentRegistry::Register<T>(
        "cNewsDialog", {Member<T>("textSource", &T::m_textSource), Member<T>("richTextSource", &T::m_richTextSource),
                        Member<T>("postedDateTimeText", &T::m_postedDateTimeText), Member<T>("titleText", &T::m_titleText),
                        Member<T>("tagList", &T::m_tagList), Member<T>("scrollContent", &T::m_scrollContent)});
    Allow<T>("News.Dialog.OnCloseButton", [](T& c) { c.Close(); });
  }
  {
    using T = HomeWindowPageNews;
    engine::ComponentRegistry::Register<T>(
        "HomeWindowPageNews",
        {Member<T>("carousel", &T::m_carousel), Member<T>("bannerSource", &T::m_bannerSource),
         Member<T>("noticeListContent", &T::noticeListContent), Member<T>("newsEmptyText", &T::m_newsEmptyText),
         Member<T>("bannerEmptyText", &T::m_bannerEmptyText)});
    Allow<T>("News.List.OnCloseButton", [](T& c) { c.Close(); });
  }
}
