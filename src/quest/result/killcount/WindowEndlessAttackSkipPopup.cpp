#include "quest/result/killcount/WindowEndlessAttackSkipPopup.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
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
  const bool checkpoint = m_node->SkipTargetNum != 0;
  if (m_text != nullptr) {
    m_text->SetText(checkpoint
                        ? cMessageExpand::GetMessage(eMessage::ENDLESS_QUEST_START_CONTINUE, {m_node->SkipTargetNum}).message()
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
  m_contentScroll.ContentRoot = map(m_contentScroll.ContentRoot);
  m_contentScroll.ContentPrefab = map(m_contentScroll.ContentPrefab);
  m_canvasOrderController = map(m_canvasOrderController);
}

void WindowEndlessAttackSkipPopup::Open(int order, const MessageData& message, const QuestData& quest,
                                        std::function<void(engine::Ref<WindowEndlessAttackSkipPopup>)> callback) {
  WindowPageManager::CreateWindowAsync<WindowEndlessAttackSkipPopup>(
      PrefabPath, [order, message, quest, callback](engine::Ref<WindowEndlessAttackSkipPopup> popup) {
        if (popup == nullptr) return;
        popup->Setup(message, quest);
        if (popup->m_canvasOrderController != nullptr) popup->m_canvasOrderController->SetupUICanvas(order);
        if (callback) callback(popup);
      });
}

std::vector<int> WindowEndlessAttackSkipPopup::StartPoints(const QuestData& quest) {
  std::vector<int> points = quest.GetPassedCheckPointTargetList();
  std::sort(points.begin(), points.end());
  std::reverse(points.begin(), points.end());
  points.insert(points.begin(), 0);
  return points;
}

void WindowEndlessAttackSkipPopup::Setup(const MessageData& message, const QuestData& quest) {
  if (m_titleText != nullptr) m_titleText->SetText(message.title());
  if (m_messageText != nullptr) m_messageText->SetText(message.message());
  engine::Ref<cTargetCheckPointContent> prefab = m_contentScroll.ContentPrefab;
  if (prefab != nullptr) prefab->gameObject()->SetActive(false);
  for (const auto& row : m_rows) {
    if (row != nullptr) engine::Destroy(row->gameObject());
  }
  m_rows.clear();
  m_TargetCheckPointList.clear();
  engine::Vector2 size{};
  if (prefab != nullptr) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(prefab->transform())) size = rect->sizeDelta();
  }
  for (int point : StartPoints(quest)) m_TargetCheckPointList.push_back(std::make_shared<cTargetCheckPointNode>(point, size));
  if (prefab == nullptr || m_contentScroll.ContentRoot == nullptr) return;
  engine::Ref<WindowEndlessAttackSkipPopup> self(this);
  for (const auto& node : m_TargetCheckPointList) {
    engine::Ref<cTargetCheckPointContent> row = engine::Instantiate(prefab, m_contentScroll.ContentRoot->transform());
    if (row == nullptr) continue;
    row->gameObject()->SetActive(true);
    row->Setup(node);
    row->OnPushButtonCallback = [self](std::shared_ptr<cTargetCheckPointNode> chosen) {
      if (self != nullptr) self->OnContentsButton(std::move(chosen));
    };
    m_rows.push_back(row);
  }
}

void WindowEndlessAttackSkipPopup::OnContentsButton(std::shared_ptr<cTargetCheckPointNode> node) {
  if (OnContentsButtonCallback) OnContentsButtonCallback(std::move(node));
}
