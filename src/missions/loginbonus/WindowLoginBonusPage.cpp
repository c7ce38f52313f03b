/*
 * Runs the login-bonus sequence as one coroutine and drives each sheet's page within it.
 * ExecShowLoginBonus sorts the sheets, preloads their templates into two caches, then
 * instantiates, sets up and opens one page at a time, waiting until that page reports its close.
 * Setup only prepares data and registers callbacks: the finish-open callback starts the "Play"
 * animation, whose events call the Phase methods, and the start-close callback hands
 * m_nextInstruction back to the loop. NextIndex turns that instruction into the next sheet or the
 * end. Registration at the bottom binds template fields, button handlers and animation events by
 * name.
 */
#include "missions/loginbonus/WindowLoginBonusPage.h"

#include <algorithm>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "boot/CanvasManager.h"
#include "boot/SceneChanger.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateEvent.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/core/SceneType.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utils/cDisplayUtl.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/missions/LoginBonusDataBase.h"
#include "missions/loginbonus/WindowLoginBonusBackCoverPage.h"
#include "quest/stories/StoryDataBaseTables.h"
#include "story/scenes/AdvScene.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/pages/WindowPageManager.h"

namespace {

using eNextInstruction = WindowLoginBonusPage::eNextInstruction;

// Polled by the sequence to learn when the scenario scene has appeared and when it has gone again.
bool IsScenarioSceneShown() {
  return engine::SceneManager::GetSceneByName(SceneTypeExpand::GetSceneName(SceneType::Scenario)).IsValid();
}

// Loads one template through the general loader and waits for it; none when it did not come.
engine::Routine LoadTemplate(std::string path, std::shared_ptr<std::shared_ptr<engine::Template>> out) {
  // The result goes through a shared pointer because the callback may fire while this routine is
  // suspended; without a loader, out simply stays null.
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) co_return;
  auto done = std::make_shared<bool>(false);
  // The flag is set even when the loader delivers null, so a failed load ends the wait too.
  // Watching IsRunning as well ends it when the load routine finishes without calling back.
  engine::RoutineHandle load = loader->LoadAssetAsync<engine::Template>(
      path, GeneralResourceLoader::Callback<engine::Template>([done, out](std::shared_ptr<engine::Template> t) {
        *out = std::move(t);
        *done = true;
      }));
  while (!*done && load.IsRunning()) co_yield nullptr;
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
  if (button != nullptr) button->gameObject()->SetActive(shown);
}

}  // namespace

// Keeps a sheet only if its progress grew: 2 to 3 is shown, 3 to 3 is dropped. If nothing is left
// the routine still runs, so complete is still called.
std::shared_ptr<CoroutineRunner> WindowLoginBonusPage::ShowLoginBonus(std::vector<ServerData::LoginBonusStatus> statuses,
                                                                      std::function<void()> complete) {
  std::vector<ServerData::LoginBonusStatus> stamped;
  for (const auto& status : statuses) {
    if (status.prev_progress < status.progress) stamped.push_back(status);
  }
  return CanvasManager::RunHosted(ExecShowLoginBonus(std::move(stamped), std::move(complete), false, std::nullopt));
}

// Takes the statuses unfiltered, since a preview also shows sheets that gained no stamp.
std::shared_ptr<CoroutineRunner> WindowLoginBonusPage::ShowPreviewLoginBonus(
    std::vector<ServerData::LoginBonusStatus> statuses, std::function<void()> complete, std::optional<int> orderInLayer) {
  return CanvasManager::RunHosted(ExecShowLoginBonus(std::move(statuses), std::move(complete), true, orderInLayer));
}

// Joins each status with its master row and cells. The items hold copies of the rows, and the
// cells are looked up by the row's table_id, not by the sheet id.
std::vector<WindowLoginBonusPage::ShowItem> WindowLoginBonusPage::BuildShowList(
    const std::vector<ServerData::LoginBonusStatus>& statuses) {
  std::vector<ShowItem> list;
  for (const auto& status : statuses) {
    const cLoginBonus* row = LoginBonusDataBase::Instance()->GetTableData(status.sheet_id);
    // A status without a row is logged and dropped, so the list can be shorter than the input and
    // even empty.
    if (row == nullptr) {
      engine::Debug::LogError(engine::text::Format("ID {0}: Login bonus table is not found.", status.sheet_id));
      continue;
    }
    list.push_back({*row, LoginBonusDataBase::Instance()->GetCellData(row->table_id), status.progress});
  }
  // Higher priority comes first, and the stable sort keeps equal ones in the order given:
  // priorities 1, 5a, 5b become 5a, 5b, 1.
  std::stable_sort(list.begin(), list.end(),
                   [](const ShowItem& a, const ShowItem& b) { return a.table.priority > b.table.priority; });
  return list;
}

// The sheets come by value because the routine suspends between loads, and a reference to the
// caller's vector could dangle by then.
engine::Routine WindowLoginBonusPage::PreloadSheetCache(std::shared_ptr<TemplateCache> cache,
                                                        std::vector<cLoginBonus> sheets) {
  for (const cLoginBonus& sheet : sheets) {
    // Sheets sharing a layout load it once. A failed load is stored as null and counts as present,
    // so it is not tried again and readers of the cache have to test the pointer as well as the
    // key.
    if (cache->count(sheet.layout_id) != 0) continue;
    auto loaded = std::make_shared<std::shared_ptr<engine::Template>>();
    co_yield LoadTemplate(engine::text::Format(SheetPathFormat, sheet.layout_id), loaded);
    (*cache)[sheet.layout_id] = *loaded;
  }
}

// Works like PreloadSheetCache but is keyed by the cell layout. It runs once per sheet on the same
// cache, so a layout already loaded for an earlier sheet is skipped.
engine::Routine WindowLoginBonusPage::PreloadCellCache(std::shared_ptr<TemplateCache> cache,
                                                       std::vector<cLoginBonusCell> cells) {
  for (const cLoginBonusCell& cell : cells) {
    if (cache->count(cell.layout_id) != 0) continue;
    auto loaded = std::make_shared<std::shared_ptr<engine::Template>>();
    co_yield LoadTemplate(engine::text::Format(CellPathFormat, cell.layout_id), loaded);
    (*cache)[cell.layout_id] = *loaded;
  }
}

// Next and Prev wrap around, while None counts up and may return length, which ends the caller's
// loop. With 3 sheets, Next from 2 gives 0, Prev from 0 gives 2, and None from 2 gives 3. The
// length must not be zero for Prev, which the caller's loop condition ensures.
std::optional<std::size_t> WindowLoginBonusPage::NextIndex(std::size_t index, std::size_t length,
                                                           eNextInstruction instruction) {
  switch (instruction) {
    case eNextInstruction::Next: return index + 1 >= length ? 0 : index + 1;
    case eNextInstruction::Prev: return index == 0 ? length - 1 : index - 1;
    case eNextInstruction::Break: return std::nullopt;
    case eNextInstruction::None:
    default: return index + 1;
  }
}

// The statuses and the callback are taken by value so that they live in the coroutine frame across
// every wait.
engine::Routine WindowLoginBonusPage::ExecShowLoginBonus(std::vector<ServerData::LoginBonusStatus> statuses,
                                                         std::function<void()> complete, bool isPreview,
                                                         std::optional<int> orderInLayer) {
  // The list stays unchanged for the whole run, so the index and the item references into it
  // remain valid across suspensions.
  const std::vector<ShowItem> list = BuildShowList(statuses);
  auto sheetCache = std::make_shared<TemplateCache>();
  auto cellCache = std::make_shared<TemplateCache>();
  {
    std::vector<cLoginBonus> sheets;
    for (const auto& item : list) sheets.push_back(item.table);
    co_yield PreloadSheetCache(sheetCache, std::move(sheets));
  }
  // All cell templates are in the cache before the first page is built, because Setup instantiates
  // the stamps synchronously and cannot wait for a load.
  for (const auto& item : list) co_yield PreloadCellCache(cellCache, item.cells.dayData);

  auto setCover = [](bool set) {
    if (engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance()) {
      covers->SetActiveCover(CanvasCoverManager::Type::CanvasCover, set);
    }
  };
  engine::Ref<WindowLoginBonusBackCoverPage> backCover;
  // A single sheet has no following picture to swap in, so the back cover is made for two or more
  // sheets. Without it the sequence still runs; later uses test backCover for null.
  if (list.size() >= 2) {
    // The canvas cover is active for as long as the template load keeps this routine waiting.
    setCover(true);
    auto loaded = std::make_shared<std::shared_ptr<engine::Template>>();
    co_yield LoadTemplate(WindowLoginBonusBackCoverPage::PrefabPath, loaded);
    setCover(false);
    engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
    if (*loaded != nullptr && pages != nullptr) {
      engine::Ref<engine::GameObject> made = (*loaded)->Instantiate(pages->GetWindowParent());
      engine::Ref<WindowLoginBonusBackCoverPage> cover =
          made != nullptr ? made->GetComponent<WindowLoginBonusBackCoverPage>() : nullptr;
      // A cover marked m_previewOnly is used in preview mode alone; in stamp mode the instance
      // just made is destroyed again.
      if (cover != nullptr && (isPreview || !cover->m_previewOnly)) {
        backCover = cover;
        backCover->Setup(orderInLayer);
        pages->OpenPage(backCover, WindowPageManager::ParentType::Main);
      } else if (made != nullptr) {
        engine::Destroy(made);
      }
    }
  }

  std::size_t index = 0;
  while (index < list.size()) {
    const ShowItem& item = list[index];
    // The story plays before its sheet, in stamp mode only, and just for the first stamp: progress
    // 1 plays it, progress 2 goes straight to the page.
    if (!isPreview && item.table.story_id >= 1 && item.progress == 1) {
      const StoryData* story = StoryDataBaseTables::Instance()->GetEventStory(item.table.story_id);
      if (story != nullptr) {
        std::vector<std::string> names =
            StoryDataBaseTables::Instance()->GetNextListInMainAndEvent(story->scenario_name, story->chapter_name);
        // The event story's own scenario goes first, followed by the ones the lookup lists after
        // it.
        names.insert(names.begin(), story->scenario_name);
        AdvScene::CallAdvScene(names, true, true, true);
        // The flag is shared with the finish function. Without a scene changer nobody would set
        // it, so it is set at once to keep the last wait below from blocking. The wait for the
        // scene to appear has to precede the wait for it to go, or the latter would pass before
        // the scene is loaded.
        auto noticed = std::make_shared<bool>(false);
        if (engine::Ref<SceneChanger> changer = SceneChanger::Instance()) {
          changer->SetTakeFinishFunction([noticed] { *noticed = true; });
        } else {
          *noticed = true;
        }
        while (!IsScenarioSceneShown()) co_yield nullptr;
        while (IsScenarioSceneShown()) co_yield nullptr;
        while (!*noticed) co_yield nullptr;
      } else {
        // A missing story is only logged; the sheet itself is still shown.
        engine::Debug::LogError(
            engine::text::Format("login bonus {0}: event story {1} is not found", item.table.id, item.table.story_id));
      }
    }
    engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
    const auto found = sheetCache->find(item.table.layout_id);
    engine::Ref<engine::GameObject> made;
    // Covers both a layout absent from the cache and one stored as null after a failed load.
    if (found != sheetCache->end() && found->second != nullptr && pages != nullptr) {
      made = found->second->Instantiate(pages->GetWindowParent());
    }
    engine::Ref<WindowLoginBonusPage> page = made != nullptr ? made->GetComponent<WindowLoginBonusPage>() : nullptr;
    // A sheet that cannot be built is skipped so that it does not stop the run. The instance is
    // destroyed first, as a template lacking the page component would otherwise stay under the
    // window parent.
    if (page == nullptr) {
      if (made != nullptr) engine::Destroy(made);
      engine::Debug::LogError("not load sheet data. id:" + std::to_string(item.table.layout_id));
      ++index;
      continue;
    }
    setCover(true);
    // Both values live on the heap because the page's close callback holds them too and must not
    // point into this coroutine's frame.
    auto closed = std::make_shared<bool>(false);
    auto instruction = std::make_shared<eNextInstruction>(eNextInstruction::None);
    // Navigation is enabled just for a preview of two or more sheets; with one sheet, previous and
    // next would lead back to itself.
    page->Setup(
        item.table, item.cells, item.progress, *cellCache,
        [closed, instruction](eNextInstruction next) {
          *closed = true;
          *instruction = next;
        },
        isPreview, orderInLayer, isPreview && list.size() > 1);
    if (backCover != nullptr) {
      // The picture is loaded into the hidden buffer before the page opens, and swapped in when
      // the page has finished opening. The previous picture thus stays up during the transition,
      // and the cover first becomes visible with the first opened page.
      backCover->LoadNextBg(item.table.bg_resources);
      engine::Ref<WindowLoginBonusBackCoverPage> cover = backCover;
      page->AddFinishOpenFunction([cover] {
        if (cover == nullptr) return;
        cover->SwitchNextBg();
        cover->SetVisible(true);
      });
    }
    setCover(false);
    pages->OpenPage(page, WindowPageManager::ParentType::Main);
    // A page destroyed without closing would otherwise hold the sequence forever.
    while (!*closed && page != nullptr) co_yield nullptr;
    // A page destroyed without closing leaves the instruction at None, so the run goes on with the
    // following sheet.
    const std::optional<std::size_t> next = NextIndex(index, list.size(), *instruction);
    if (!next.has_value()) break;
    index = *next;
  }
  // Reached after the last sheet, after Break, and for an empty list alike, so complete runs once
  // on each of these ways out.
  if (backCover != nullptr) {
    backCover->SetVisible(false);
    backCover->Close();
  }
  if (complete) complete();
}

// Runs on a fresh instance before OpenPage, since the callbacks it registers must be in place when
// the page opens and closes. It fills the static parts, creates the stamps, then picks the
// character who speaks.
void WindowLoginBonusPage::Setup(const cLoginBonus& table, const cLoginBonusCellList& cells, int count,
                                 const TemplateCache& stampCache, CloseCallback onCloseCallback, bool isPreview,
                                 std::optional<int> orderInLayer, bool enableNavigation) {
  m_preview = isPreview;
  m_orderInLayer = orderInLayer;
  if (orderInLayer.has_value() && m_sortingOrderController != nullptr) m_sortingOrderController->SetValue(*orderInLayer);
  // Stays hidden until the reward popup linked to this page starts to close. Preview popups are
  // not linked, so they leave it hidden.
  SetShown(m_touchButton, false);
  SetShown(m_skipButton, !isPreview);
  SetShown(m_closeButton, isPreview);
  SetShown(m_prevButton, isPreview && enableNavigation);
  SetShown(m_nextButton, isPreview && enableNavigation);
  // Closing a navigable preview ends it; the other closes go on with the next sheet.
  if (enableNavigation) m_nextInstruction = eNextInstruction::Break;

  m_table = table;
  m_onCloseCallback = std::move(onCloseCallback);
  SetupBg(table.bg_resources);
  SetupTitleLogo(table.title_logo_resources);
  SetupGridLayout(table.line_value);
  SetupPeriodRoot(table.start_dt, table.end_dt);

  engine::Ref<WindowLoginBonusPage> self(this);
  // A day whose template or component is missing is left out and the rest are still built. The
  // slot follows the day's position in the list, so later days do not move up.
  for (std::size_t i = 0; i < cells.dayData.size(); ++i) {
    const cLoginBonusCell& row = cells.dayData[i];
    const auto found = stampCache.find(row.layout_id);
    if (found == stampCache.end() || found->second == nullptr) {
      engine::Debug::LogError("login bonus " + std::to_string(table.id) + ": no stamp template " +
                              std::to_string(row.layout_id) + " for day " + std::to_string(row.day));
      continue;
    }
    engine::Transform* slot = nullptr;
    // Cells beyond the last slot share it: with 3 slots and 5 cells, the cells at 2, 3 and 4 all
    // go into slot 2.
    if (!m_slots.empty()) slot = (i < m_slots.size() ? m_slots[i] : m_slots.back()).get();
    engine::Ref<engine::GameObject> made = found->second->Instantiate(slot);
    engine::Ref<LoginBonusStamp> stamp = made != nullptr ? made->GetComponent<LoginBonusStamp>() : nullptr;
    if (stamp == nullptr) {
      if (made != nullptr) engine::Destroy(made);
      continue;
    }
    LoginBonusStamp::ClickAction click;
    // In stamp mode the action stays empty, so a click there opens no reward preview.
    if (isPreview) {
      click = [self](engine::Ref<LoginBonusStamp> clicked) {
        if (self != nullptr) self->OnStampClick(clicked);
      };
    }
    stamp->Setup(row, count, isPreview, std::move(click));
    m_stampList.push_back(stamp);
  }

  // Today's stamp supplies the character, voice and line; if no stamp counts as today's, the first
  // one does. With no stamps at all, the ids are 0 and the texts empty.
  engine::Ref<LoginBonusStamp> presenter = TodayStamp();
  if (presenter == nullptr && !m_stampList.empty()) presenter = m_stampList.front();
  const int cardId = presenter != nullptr ? presenter->CharaId() : 0;
  std::shared_ptr<PlayerData> unit;
  if (cardId != 0) {
    // A unit the player owns is built from its own data, any other from the bare card id.
    std::shared_ptr<UnitBasisData> owned = UserData::Instance()->GetPossUnitFromCardId(cardId);
    unit = owned != nullptr ? GameDataBuilders::CreatePlayerData(owned.get(), false)
                            : GameDataBuilders::CreatePlayerData(cardId);
  }
  // Kept in members because they are used later, from the finish-open callback and the animation
  // events.
  m_resourceId = unit != nullptr ? unit->ResourceId() : 0;
  m_unitName = unit != nullptr ? unit->Name() : std::string();
  m_voiceType = presenter != nullptr ? presenter->VoiceId() : 0;
  m_speechText = presenter != nullptr ? presenter->SpeechText() : std::string();

  SetBackAction([] { return true; });
  // SetupUnit comes before the trigger because it sets m_isOpenText, which PhasePlayVoice reads
  // once the animation runs. The page may be destroyed before a callback fires, hence the null
  // tests on self.
  AddFinishOpenFunction([self] {
    if (self == nullptr) return;
    self->SetupUnit(self->m_resourceId);
    if (self->m_animation != nullptr) self->m_animation->SetTrigger("Play");
  });
  // Reports at the start of closing, so the sequence can move on without waiting for the close to
  // end. The instruction is read at that moment and has to be set before Close.
  AddStartCloseFunction([self] {
    if (self != nullptr && self->m_onCloseCallback) self->m_onCloseCallback(self->m_nextInstruction);
  });
  // Triggers the speech frame again whenever the page is enabled. Before SetupUnit has run,
  // m_isOpenText is false and this triggers "Hide".
  AddOnEnableFunction([self] {
    if (self != nullptr) self->OpenSpeechText(self->m_isOpenText);
  });
}

// Returns the first match in cell order, passing over stamps that no longer exist, or null if none
// is today's.
engine::Ref<LoginBonusStamp> WindowLoginBonusPage::TodayStamp() const {
  for (const auto& stamp : m_stampList) {
    if (stamp != nullptr && stamp->IsTodayContent()) return stamp;
  }
  return nullptr;
}

void WindowLoginBonusPage::SetupBg(const std::string& name) {
  // Repeating the current name does not load again. On a fresh page m_bgResources is empty, so an
  // empty name leaves the template's picture in place.
  if (m_bg == nullptr || name == m_bgResources) return;
  m_bgResources = name;
  cImageUtl::LoadStockOfImageSprite(m_bg, LoginBonusDataBase::GetBgPath(name), nullptr, false);
}

void WindowLoginBonusPage::SetupTitleLogo(const std::string& name) {
  if (m_titleLogo == nullptr) return;
  std::string path;
  if (name.empty()) {
    // Without a logo of its own, the sheet takes the base logo for the month of the date computed
    // here from the client time.
    const engine::DateTime month = ClientTime::GetPrevBeginningOfMonth(ClientTime::Now(), 1);
    path = LoginBonusDataBase::GetBaseTitleLogoImagePath(month.Month());
  } else {
    path = LoginBonusDataBase::GetTitleLogoImagePath(name);
  }
  // Compares the finished path rather than the name, so the monthly logo is also recognised as
  // already loaded.
  if (path == m_titleLogoResources) return;
  m_titleLogoResources = path;
  cImageUtl::LoadStockOfImageSprite(m_titleLogo, path, nullptr, false);
}

void WindowLoginBonusPage::SetupGridLayout(int columns) {
  // A column count of 0 keeps the one set on the template.
  if (columns != 0 && m_gridLayout != nullptr) m_gridLayout->SetConstraintCount(columns);
}

void WindowLoginBonusPage::SetupPeriodRoot(const std::string& start, const std::string& end) {
  // The period is shown only when both ends are given; a start without an end hides the whole
  // block.
  const bool shown = !start.empty() && !end.empty();
  if (m_periodRoot != nullptr) m_periodRoot->SetActive(shown);
  if (!shown) return;
  const std::optional<engine::DateTime> from = ClientTime::Parse(start);
  const std::optional<engine::DateTime> to = ClientTime::Parse(end);
  // Both dates must parse before either text is written, so a half-updated period cannot appear.
  if (!from.has_value() || !to.has_value()) return;
  if (m_startDt != nullptr) m_startDt->SetText(ExtraDefine::ToShortDatePattern(*from));
  if (m_endDt != nullptr) m_endDt->SetText(ExtraDefine::ToShortDatePattern(*to));
}

void WindowLoginBonusPage::SetupUnit(int resourceId) {
  // The result is remembered so that later enables and the voice event show the speech frame only
  // when there is a line to read.
  m_isOpenText = SetSpeechText(m_unitName, m_speechText);
  SetupStandUnit(resourceId, m_skinType);
}

void WindowLoginBonusPage::SetupStandUnit(int resourceId, int skinType) {
  if (m_standingPicture == nullptr || m_resourceId == 0) return;
  // The picture goes one below the given order, so 700 gives 699; without an order it uses 619,
  // which is under the stamp-mode reward popup at 630.
  m_standingPicture->Setup(resourceId, skinType, m_orderInLayer.has_value() ? *m_orderInLayer - 1 : DefaultStandingOrder);
  engine::Ref<StandingPicture> picture = m_standingPicture;
  // The new character is created from the callback passed to DestroyObject, so the old one is
  // dealt with first.
  m_standingPicture->DestroyObject([picture] {
    if (picture != nullptr) picture->CreateCharacter(eStandPictureAnimType::In, nullptr);
  });
}

bool WindowLoginBonusPage::SetSpeechText(const std::string& unitName, const std::string& speechText) {
  if (speechText.empty()) return false;
  if (m_nameLabel != nullptr) m_nameLabel->SetText(unitName);
  if (m_speechLabel != nullptr) m_speechLabel->SetText(speechText);
  return true;
}

void WindowLoginBonusPage::OpenSpeechText(bool open) {
  if (m_speechFrameAnimation != nullptr) m_speechFrameAnimation->SetTrigger(open ? "Show" : "Hide");
}

void WindowLoginBonusPage::PhaseSePlay(int seId) {
  if (engine::Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySe(seId);
}

// Opens the speech frame even when there is no voice. The previous player is stopped and released
// first, so voices do not overlap and no old handle remains when m_voiceType is 0.
void WindowLoginBonusPage::PhasePlayVoice() {
  OpenSpeechText(m_isOpenText);
  if (m_player != nullptr) m_player->StopOrCancel();
  m_player.reset();
  if (m_voiceType == 0) return;
  if (engine::Ref<SoundManager> sound = SoundManager::Instance())
    m_player = sound->PlayVoice(m_resourceId, m_skinType, m_voiceType);
}

// The preview plays the same animation with the same events, so the preview test here is what
// keeps it from stamping.
void WindowLoginBonusPage::PhaseStamp() {
  if (m_preview) return;
  if (engine::Ref<LoginBonusStamp> today = TodayStamp()) today->Stamp();
}

void WindowLoginBonusPage::PhaseShowPopup() {
  if (m_preview) return;
  engine::Ref<LoginBonusStamp> today = TodayStamp();
  if (today == nullptr) return;
  // The popup is linked to the page: its close reveals the touch button, and the page's close
  // takes the popup with it.
  OpenRewardPopup(*today, eMessage::GET_REWARD_PRESENT_ITEM_TEXT, RewardPopupOrder, true);
}

// Builds icon and count pairs from the stamp's daily rewards and opens the popup. Linking is done
// in the callback because the popup is handed over there and not returned by Open.
void WindowLoginBonusPage::OpenRewardPopup(const LoginBonusStamp& stamp, eMessage message, int sortingOrder,
                                           bool linkToPage) {
  const cLoginBonusCell* day = stamp.DailyData();
  if (day == nullptr) return;
  WindowPageRewardItemViewBase::Rewards rewards;
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  for (const cReward& reward : day->rewards.Rewards()) {
    // Without a wallet manager the icon is null, but the entry and its count are kept.
    rewards.emplace_back(
        wallets != nullptr ? WalletIcons::CreateIconData(*wallets, reward.Category(), reward.Name()) : nullptr,
        reward.Count());
  }
  engine::Ref<WindowLoginBonusPage> self(this);
  WindowPageRewardItemViewBase::Open(std::move(rewards), cMessageExpand::GetMessage(message),
                                     WindowPageRewardItemViewBase::ParentType::Main, sortingOrder,
                                     [self, linkToPage](engine::Ref<WindowPageRewardItemViewBase> popup) {
                                       if (popup == nullptr || !linkToPage || self == nullptr) return;
                                       // Each side holds a reference to the other and tests it for
                                       // null, as either may be gone by the time the other closes.
                                       self->AddStartCloseFunction([popup] {
                                         if (popup != nullptr) popup->Close();
                                       });
                                       popup->AddStartCloseFunction([self] {
                                         if (self != nullptr) SetShown(self->m_touchButton, true);
                                       });
                                     });
}

// The animation's last step goes through Close like the buttons do, so the voice is stopped and
// the next sheet follows.
void WindowLoginBonusPage::PhaseCloseLoginBonus() { Close(); }

void WindowLoginBonusPage::Close() {
  // Stops every voice, not just m_player, before the base class starts closing, so that no line
  // runs on into the next sheet.
  if (engine::Ref<SoundManager> sound = SoundManager::Instance()) sound->StopAll(eSoundPlayerType::Voice);
  WindowCreatePage::Close();
}

// Leaves m_nextInstruction alone. In stamp mode it is None, so skipping the first of two sheets
// leads to the second and does not end the run.
void WindowLoginBonusPage::OnSkip() {
  if (m_onSkipCallback) m_onSkipCallback();
  Close();
}

void WindowLoginBonusPage::OnPrevClick() {
  // Replaces the Break put there by Setup, and must do so before Close, whose start-close callback
  // passes the value on.
  m_nextInstruction = eNextInstruction::Prev;
  Close();
}

void WindowLoginBonusPage::OnNextClick() {
  m_nextInstruction = eNextInstruction::Next;
  Close();
}

void WindowLoginBonusPage::OnStampClick(engine::Ref<LoginBonusStamp> stamp) {
  if (!m_preview || stamp == nullptr) return;
  // Puts the popup 50 above the page, so 700 gives 750; a page without an order counts as 0 and
  // gives 50.
  const int order = (GetSortingOrderOpt().has_value() ? *GetSortingOrderOpt() : 0) + 50;
  OpenRewardPopup(*stamp, eMessage::LOGIN_BONUS_REWARD_PREVIEW_POPUP, order, false);
}

namespace {

// Describes one template field by its name and a setter that moves the value into the member.
// Owner is deduced apart from T because a pointer to an inherited member has the base class as its
// owner type.
template <class T, class V, class Owner>
engine::FieldSpec Field(const char* name, V Owner::*member) {
  return engine::FieldsOf<T>::template Value<V>(name, [member](T& c, V v) { c.*member = std::move(v); });
}

// The same for a list of references, which replaces the member's whole vector.
template <class T, class V, class Owner>
engine::FieldSpec FieldList(const char* name, std::vector<engine::Ref<V>> Owner::*member) {
  return engine::FieldsOf<T>::template List<engine::Ref<V>>(
      name, [member](T& c, std::vector<engine::Ref<V>> v) { c.*member = std::move(v); });
}

// The component of the template copy above the sender.
template <class T, class F>
void Allow(const char* name, F f) {
  // Looks up the component from the sender at call time, so one registration serves every
  // instance. A sender with no such component above it is ignored.
  engine::TemplateHandlers::Allow(name, [f](const engine::EventCall& call) {
    if (call.sender == nullptr) return;
    if (auto c = call.sender->template GetComponentInParent<T>(true)) f(*c);
  });
}

}  // namespace

// Has to run before a template or animation that uses these names is needed. The strings are the
// link to the template data: a C++ member can be renamed freely, but a changed string no longer
// matches.
void RegisterLoginBonusTemplateTypes() {
  {
    using T = WindowLoginBonusPage;
    engine::ComponentRegistry::Register<T>(
        "WindowLoginBonusPage",
        {Field<T>("animation", &T::m_animation), Field<T>("startDt", &T::m_startDt), Field<T>("endDt", &T::m_endDt),
         FieldList<T>("slots", &T::m_slots), Field<T>("skinType", &T::m_skinType),
         Field<T>("standingPicture", &T::m_standingPicture), Field<T>("speechFrameAnimation", &T::m_speechFrameAnimation),
         Field<T>("speechLabel", &T::m_speechLabel), Field<T>("nameLabel", &T::m_nameLabel), Field<T>("bg", &T::m_bg),
         Field<T>("titleLogo", &T::m_titleLogo), Field<T>("gridLayout", &T::m_gridLayout),
         Field<T>("touchButton", &T::m_touchButton), Field<T>("periodRoot", &T::m_periodRoot),
         Field<T>("skipButton", &T::m_skipButton), Field<T>("closeButton", &T::m_closeButton),
         Field<T>("prevButton", &T::m_prevButton), Field<T>("nextButton", &T::m_nextButton),
         Field<T>("sortingOrderController", &T::m_sortingOrderController)});
    Allow<T>("LoginBonus.Page.OnSkip", [](T& c) { c.OnSkip(); });
    Allow<T>("LoginBonus.Page.OnClose", [](T& c) { c.Close(); });
    Allow<T>("LoginBonus.Page.OnPrevClick", [](T& c) { c.OnPrevClick(); });
    Allow<T>("LoginBonus.Page.OnNextClick", [](T& c) { c.OnNextClick(); });
    // These names are called from the "Play" animation; PhaseSePlay also takes the sound id from
    // its event.
    engine::AnimationEventRegistry::Register<T>("PhaseSePlay", &T::PhaseSePlay);
    engine::AnimationEventRegistry::Register<T>("PhasePlayVoice", &T::PhasePlayVoice);
    engine::AnimationEventRegistry::Register<T>("PhaseStamp", &T::PhaseStamp);
    engine::AnimationEventRegistry::Register<T>("PhaseShowPopup", &T::PhaseShowPopup);
    engine::AnimationEventRegistry::Register<T>("PhaseCloseLoginBonus", &T::PhaseCloseLoginBonus);
  }
  {
    using T = LoginBonusStamp;
    // Stamps are separate templates instantiated into the page's slots, so they need their own
    // component registration.
    engine::ComponentRegistry::Register<T>(
        "LoginBonusStamp", {Field<T>("canvasGroup", &T::m_canvasGroup), Field<T>("stampAnimation", &T::m_stampAnimation),
                            Field<T>("icon", &T::m_icon), Field<T>("stamp", &T::m_stamp), Field<T>("day", &T::m_day),
                            Field<T>("num", &T::m_num)});
    Allow<T>("LoginBonus.Stamp.OnClick", [](T& c) { c.OnClick(); });
  }
  {
    using T = WindowLoginBonusBackCoverPage;
    // The previewOnly value set here decides whether the stamp-mode sequence keeps or destroys the
    // cover.
    engine::ComponentRegistry::Register<T>(
        "WindowLoginBonusBackCoverPage",
        {Field<T>("canvas", &T::m_canvas), Field<T>("orderInLayerOffset", &T::m_orderInLayerOffset),
         Field<T>("bgBuffer1", &T::m_bgBuffer1), Field<T>("bgBuffer2", &T::m_bgBuffer2),
         Field<T>("previewOnly", &T::m_previewOnly)});
  }
}
