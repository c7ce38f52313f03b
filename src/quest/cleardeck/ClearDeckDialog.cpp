/*
 * Opens a window listing other players' decks for one quest and leads from a row to the deck
 * screen. Open gets the logs from the cache, creates the window and calls Setup, which turns each
 * log into a node; the scroll list then makes rows from a template and binds nodes to them. Each
 * binding also queues the row's icons, and the window's Update drives that queue until closing
 * clears it. The quest id kept by Setup is what later leads back from the deck screen.
 */
#include "quest/cleardeck/ClearDeckDialog.h"

#include <algorithm>

#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "home/HomeScene.h"
#include "home/states/DeckStateCmd.h"
#include "quest/cleardeck/ClearDeckInfo.h"
#include "quest/state/QuestStateController.h"
#include "ui/pages/WindowPageManager.h"

void ClearDeckDialog::Open(int questId, ClearDeckCache& cache) {
  cache.LoadInfoAsync(
      [questId](const ClearDeckCache::Logs& logs) {
        WindowPageManager::CreateWindowAsync<ClearDeckDialog>(
            PrefabPath,
            [logs, questId](engine::Ref<ClearDeckDialog> dialog) {
              if (dialog == nullptr) return;
              dialog->Setup(logs, questId);
              if (auto manager = WindowPageManager::Instance()) {
                manager->OpenPage(engine::Ref<WindowPage>(dialog.get()), WindowPageManager::Adjunct::PanelBack,
                                  WindowPageManager::ParentType::Main);
              }
            },
            CanvasCoverManager::Type::LoadingText);
      },
      questId);
}

void ClearDeckDialog::Setup(const ClearDeckCache::Logs& teamLogs, int questId) {
  m_questId = questId;
  // The template is active while its size is read and rows are cloned from it, and is hidden at
  // the end so that it does not stand in the list as a row itself.
  if (m_contentOrigin != nullptr) m_contentOrigin->gameObject()->SetActive(true);
  m_battleLoaderQueue = std::make_shared<BannerLoaderQueue>();
  const auto& friends = UserData::Instance()->FriendState;
  const auto following = friends.FollowingFriends();
  const auto followers = friends.FollowerFriends();
  // Matches by player code and passes over null friends. It scans the whole list for each log.
  auto has = [](const auto& list, const std::string& code) {
    return std::any_of(list.begin(), list.end(), [&code](const auto& f) { return f != nullptr && f->UserCode == code; });
  };
  // The row size comes from the template's rectangle and stays zero when there is no template or
  // no such rectangle.
  engine::Vector2 size{};
  if (m_contentOrigin != nullptr) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(m_contentOrigin->transform())) size = rect->sizeDelta();
  }
  m_scrollNodes.clear();
  for (const auto& log : teamLogs) {
    auto info =
        std::make_shared<ClearDeckInfo>(log, has(following, log.player_code), has(followers, log.player_code), questId);
    m_scrollNodes.push_back(std::make_shared<ClearDeckBannerNode>(std::move(info), size));
  }
  SetupContent();
  if (m_contentOrigin != nullptr) m_contentOrigin->gameObject()->SetActive(false);
}

void ClearDeckDialog::SetupContent() {
  if (m_scroll == nullptr || m_contentOrigin == nullptr) {
    engine::Debug::LogError("clear decks: the dialog has no list or row template");
    return;
  }
  // The two functions below live in the scroll list, so they hold a reference that can be tested
  // instead of a bare this.
  engine::Ref<ClearDeckDialog> self(this);
  m_scroll->ContentCreateFunc = [self]() -> cPoolingScroll::ContentRef {
    if (self == nullptr || self->m_contentOrigin == nullptr) return nullptr;
    engine::Ref<engine::RectTransform> content = self->m_scroll->GetContent();
    // Rows go under the list's content object, or beside the template when the list has none.
    engine::Transform* parent = content != nullptr ? content.get() : self->m_contentOrigin->transform()->parent();
    engine::Ref<ClearDeckBanner> row = engine::Instantiate(self->m_contentOrigin, parent);
    if (row == nullptr) return nullptr;
    row->gameObject()->SetActive(true);
    // Rows are added on creation only; a recycled row keeps its place here and just gets another
    // node.
    self->m_rows.push_back(row);
    return cPoolingScroll::ContentRef(row.get());
  };
  m_scroll->SetupContentFunc = [self](cPoolingScroll::ContentRef content, const IRecycleScrollNodePtr& node) {
    auto row = engine::RefCast<ClearDeckBanner>(content);
    auto entry = std::dynamic_pointer_cast<ClearDeckBannerNode>(node);
    if (self == nullptr || row == nullptr || entry == nullptr) return;
    // Setup has to precede Enqueue, because it builds the icon list from which the slots are
    // filled once loading is done.
    row->Setup(entry, [self](std::shared_ptr<ClearDeckInfo> info) {
      if (self != nullptr) self->ChangeDeckState(std::move(info));
    });
    if (self->m_battleLoaderQueue != nullptr) self->m_battleLoaderQueue->Enqueue(row, entry, self);
  };
  m_scroll->Setup(m_scrollNodes);
}

void ClearDeckDialog::Update() {
  if (m_battleLoaderQueue != nullptr) m_battleLoaderQueue->Update();
}

void ClearDeckDialog::ActFinishCloseFunction() {
  // Rows still waiting must not start loading after the window has closed.
  if (m_battleLoaderQueue != nullptr) m_battleLoaderQueue->Clear();
  WindowCreatePage::ActFinishCloseFunction();
}

void ClearDeckDialog::ChangeDeckState(std::shared_ptr<ClearDeckInfo> info) {
  auto back = std::make_shared<QuestStateController::StateCmd>(m_questId, false);
  // The way back is a command for the same quest with its detail shown, attached before the state
  // change so that the deck screen has it from the start.
  back->SetShowDetail(true);
  auto cmd = std::make_shared<DeckStateCmd>(std::move(info));
  cmd->SetBackCmd(back);
  HomeScene::ChangeHomeState(cmd);
}
