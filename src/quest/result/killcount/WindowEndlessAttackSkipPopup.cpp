/*
 * Builds the popup on which the player chooses where an endless quest starts. Open loads the
 * prefab asynchronously, and Setup fills the texts and turns the quest's start points into nodes,
 * each shown by a row. Rows come from MakeRow and FillRow in two ways: a pooling scroll calls them
 * through the functions that SetupRecycleScroll installs, and without a scroll SetupContentData
 * makes a row per node at once. A press goes from the row through OnContentsButton to
 * OnContentsButtonCallback with the chosen node.
 */
#include "quest/result/killcount/WindowEndlessAttackSkipPopup.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "foundation/routines/CoroutineRunner.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/pages/WindowPageManager.h"

void cTargetCheckPointContent::OnCloned(const engine::CloneMap& map) {
  ScrollContentBase<cTargetCheckPointNode>::OnCloned(map);
  m_text = map(m_text);
  m_image = map(m_image);
}

void cTargetCheckPointContent::Setup(std::shared_ptr<cTargetCheckPointNode> node) {
  m_node = std::move(node);
  if (m_node == nullptr) return;
  // The number 0 stands for the beginning, so it gets the beginning text and m_firstSprite; a node
  // with 300 gets the continue text with 300 filled in and m_sprite.
  const bool checkpoint = m_node->SkipTargetNum != 0;
  if (m_text != nullptr) {
    m_text->SetText(
        checkpoint ? cMessageExpand::GetMessage(eMessage::ENDLESS_QUEST_START_CONTINUE, {m_node->SkipTargetNum}).message()
                   : cMessageExpand::GetMessage(eMessage::ENDLESS_QUEST_START_FROM_BEGINING).message());
  }
  if (m_image != nullptr) m_image->SetSprite(checkpoint ? m_sprite : m_firstSprite);
}

void cTargetCheckPointContent::OnPushButton() {
  if (OnPushButtonCallback) OnPushButtonCallback(m_node);
}

void WindowEndlessAttackSkipPopup::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  m_titleText = map(m_titleText);
  m_messageText = map(m_messageText);
  m_contentScroll.RecycleScroll = map(m_contentScroll.RecycleScroll);
  m_contentScroll.ContentRoot = map(m_contentScroll.ContentRoot);
  m_contentScroll.ContentPrefab = map(m_contentScroll.ContentPrefab);
  m_canvasOrderController = map(m_canvasOrderController);
}

void WindowEndlessAttackSkipPopup::Open(int order, const MessageData& message, const QuestData& quest,
                                        std::function<void(engine::Ref<WindowEndlessAttackSkipPopup>)> callback) {
  // The caller waits on the popup, so it also hears (with none) when no popup came.
  auto delivered = std::make_shared<bool>(false);
  std::shared_ptr<CoroutineRunner> loading = WindowPageManager::CreateWindowAsync<WindowEndlessAttackSkipPopup>(
      PrefabPath, [order, message, quest, callback, delivered](engine::Ref<WindowEndlessAttackSkipPopup> popup) {
        *delivered = true;
        if (popup != nullptr) {
          popup->Setup(message, quest);
          if (popup->m_canvasOrderController != nullptr) popup->m_canvasOrderController->SetupUICanvas(order);
        }
        if (callback) callback(popup);
      });
  // The load can finish inside CreateWindowAsync itself; the callback has then already run, and
  // waiting as well would serve no purpose.
  if (*delivered) return;
  // No popup came and there is no load to wait for, so the caller is told at once.
  if (loading == nullptr) {
    if (callback) callback(nullptr);
    return;
  }
  // The lambda captures nothing and takes its state as parameters: a coroutine keeps copies of its
  // parameters in its frame, while captures would die with this temporary lambda at the first
  // suspension.
  CoroutineRunner::Run([](std::shared_ptr<CoroutineRunner> load, std::shared_ptr<bool> came,
                          std::function<void(engine::Ref<WindowEndlessAttackSkipPopup>)> done) -> engine::Routine {
    while (load->IsRunning()) co_yield nullptr;
    // The flag says that the load's own callback ran, even if it brought a null popup, so the
    // caller hears exactly once on this path.
    if (!*came && done) done(nullptr);
  }(loading, delivered, callback));
}

std::vector<int> WindowEndlessAttackSkipPopup::StartPoints(const QuestData& quest) {
  std::vector<int> points = quest.GetPassedCheckPointTargetList();
  // Passed checkpoints 100, 300, 200 become 300, 200, 100, and then 0 goes in front: 0, 300, 200,
  // 100. The 0 is inserted after the sorting because it would otherwise end up last. With no
  // passed checkpoint the list is just 0.
  std::sort(points.begin(), points.end());
  std::reverse(points.begin(), points.end());
  points.insert(points.begin(), 0);
  return points;
}

void WindowEndlessAttackSkipPopup::Setup(const MessageData& message, const QuestData& quest) {
  if (m_titleText != nullptr) m_titleText->SetText(message.title());
  if (m_messageText != nullptr) m_messageText->SetText(message.message());
  // The scroll needs its create and fill functions before SetupContentData hands it the nodes, so
  // these two calls keep this order.
  SetupRecycleScroll(m_contentScroll);
  SetupContentData(quest);
}

void WindowEndlessAttackSkipPopup::SetupRecycleScroll(ContentsScroll& contentsScroll) {
  // The template is hidden so that only its copies show; MakeRow switches each copy on again for
  // the same reason.
  if (contentsScroll.ContentPrefab != nullptr) contentsScroll.ContentPrefab->gameObject()->SetActive(false);
  if (contentsScroll.RecycleScroll == nullptr) return;
  // The functions are stored in the scroll and hold the popup through a reference they test, so a
  // call after the popup is gone does nothing.
  engine::Ref<WindowEndlessAttackSkipPopup> self(this);
  contentsScroll.RecycleScroll->ContentCreateFunc = [self]() -> cPoolingScroll::ContentRef {
    if (self == nullptr) return nullptr;
    engine::Ref<cTargetCheckPointContent> row = self->MakeRow();
    return row != nullptr ? cPoolingScroll::ContentRef(row.get()) : nullptr;
  };
  contentsScroll.RecycleScroll->SetupContentFunc = [self](cPoolingScroll::ContentRef content,
                                                          const IRecycleScrollNodePtr& node) {
    auto row = engine::RefCast<cTargetCheckPointContent>(content);
    // A node of another type becomes null in the cast; the row's Setup accepts that and leaves its
    // text and image as they were.
    if (self != nullptr && row != nullptr) self->FillRow(row, std::dynamic_pointer_cast<cTargetCheckPointNode>(node));
  };
}

engine::Ref<cTargetCheckPointContent> WindowEndlessAttackSkipPopup::MakeRow() {
  if (m_contentScroll.ContentPrefab == nullptr || m_contentScroll.ContentRoot == nullptr) return nullptr;
  engine::Ref<cTargetCheckPointContent> row =
      engine::Instantiate(m_contentScroll.ContentPrefab, m_contentScroll.ContentRoot->transform());
  if (row == nullptr) return nullptr;
  row->gameObject()->SetActive(true);
  // Rows are recorded for both ways of making them, so Rows() also covers those the scroll asked
  // for.
  m_rows.push_back(row);
  return row;
}

void WindowEndlessAttackSkipPopup::FillRow(const engine::Ref<cTargetCheckPointContent>& row,
                                           std::shared_ptr<cTargetCheckPointNode> node) {
  row->Setup(std::move(node));
  engine::Ref<WindowEndlessAttackSkipPopup> self(this);
  // The callback is assigned and not added, so a row filled again still has one handler. The row
  // passes the node it holds when pressed, which is the one it shows then.
  row->OnPushButtonCallback = [self](std::shared_ptr<cTargetCheckPointNode> chosen) {
    if (self != nullptr) self->OnContentsButton(std::move(chosen));
  };
}

void WindowEndlessAttackSkipPopup::SetupContentData(const QuestData& quest) {
  m_TargetCheckPointList.clear();
  // The size stays zero when there is no template or its transform is not a RectTransform.
  engine::Vector2 size{};
  if (m_contentScroll.ContentPrefab != nullptr) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(m_contentScroll.ContentPrefab->transform()))
      size = rect->sizeDelta();
  }
  for (int point : StartPoints(quest))
    m_TargetCheckPointList.push_back(std::make_shared<cTargetCheckPointNode>(point, size));
  if (m_contentScroll.RecycleScroll != nullptr) {
    m_contentScroll.RecycleScroll->Setup(
        std::vector<IRecycleScrollNodePtr>(m_TargetCheckPointList.begin(), m_TargetCheckPointList.end()));
    return;
  }
  // Without a scroll, the rows of an earlier call have to go first, or they would stand beside the
  // new ones.
  for (const auto& row : m_rows) {
    if (row != nullptr) engine::Destroy(row->gameObject());
  }
  m_rows.clear();
  for (const auto& node : m_TargetCheckPointList) {
    // MakeRow gives null when the template or the content root is missing; the node list is then
    // filled all the same, but no row appears.
    if (engine::Ref<cTargetCheckPointContent> row = MakeRow()) FillRow(row, node);
  }
}

void WindowEndlessAttackSkipPopup::OnContentsButton(std::shared_ptr<cTargetCheckPointNode> node) {
  if (OnContentsButtonCallback) OnContentsButtonCallback(std::move(node));
}
