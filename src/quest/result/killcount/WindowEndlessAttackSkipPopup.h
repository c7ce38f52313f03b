#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/screen/CanvasOrderController.h"
#include "masterdata/messages/MessageData.h"
#include "masterdata/quest/QuestData.h"
#include "ui/lists/IRecycleScrollNode.h"
#include "ui/lists/ScrollContentBase.h"
#include "ui/lists/cPoolingScroll.h"
#include "ui/pages/WindowCreatePage.h"

// One start point of an endless quest: a passed checkpoint's kill count, or 0 for the beginning.
class cTargetCheckPointNode : public IRecycleScrollNode {
 public:
  cTargetCheckPointNode(int skipNum, engine::Vector2 nodeSize) : SkipTargetNum(skipNum), m_nodeSize(nodeSize) {}
  engine::Vector2 GetNodeSize() const override { return m_nodeSize; }
  int GetLineSize() const override { return 1; }
  bool IsExclude() const override { return false; }
  int SkipTargetNum = 0;

 private:
  engine::Vector2 m_nodeSize;
};

// The row of one start point.
class cTargetCheckPointContent
    : public engine::Cloneable<cTargetCheckPointContent, ScrollContentBase<cTargetCheckPointNode>> {
 public:
  void Setup(std::shared_ptr<cTargetCheckPointNode> node);
  void OnPushButton();

  engine::Ref<engine::Text> m_text;
  std::string m_firstSprite;
  std::string m_sprite;
  engine::Ref<engine::Image> m_image;
  std::function<void(std::shared_ptr<cTargetCheckPointNode>)> OnPushButtonCallback;
  const std::shared_ptr<cTargetCheckPointNode>& Node() const { return m_node; }

  bool IsVisible() const override { return gameObject()->activeSelf(); }
  void Show() override { gameObject()->SetActive(true); }
  void Hide() override { gameObject()->SetActive(false); }
  void SetPosition(engine::Vector2) override {}

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::shared_ptr<cTargetCheckPointNode> m_node;
};

// The popup before the sortie of an endless quest with a passed checkpoint: start from the
// beginning or from one of the passed checkpoints, largest first.
class WindowEndlessAttackSkipPopup : public engine::Cloneable<WindowEndlessAttackSkipPopup, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Quest/Endless_CheckPoint_MessagePopup.prefab";
  struct ContentsScroll {
    engine::Ref<cPoolingScroll> RecycleScroll;
    engine::Ref<engine::GameObject> ContentRoot;
    engine::Ref<cTargetCheckPointContent> ContentPrefab;
  };

  // The callback gets none when the popup cannot be made.
  static void Open(int order, const MessageData& message, const QuestData& quest,
                   std::function<void(engine::Ref<WindowEndlessAttackSkipPopup>)> callback);
  void Setup(const MessageData& message, const QuestData& quest);
  // Rows are copies of the row template under the content root; a pooling scroll, when the
  // template has one, makes and fills them as they come into view.
  void SetupRecycleScroll(ContentsScroll& contentsScroll);
  void SetupContentData(const QuestData& quest);
  void OnContentsButton(std::shared_ptr<cTargetCheckPointNode> node);
  // The start points of a quest: 0, then the passed checkpoints from the largest down.
  static std::vector<int> StartPoints(const QuestData& quest);

  const std::vector<std::shared_ptr<cTargetCheckPointNode>>& TargetCheckPointList() const { return m_TargetCheckPointList; }
  const std::vector<engine::Ref<cTargetCheckPointContent>>& Rows() const { return m_rows; }

  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_messageText;
  ContentsScroll m_contentScroll;
  engine::Ref<CanvasOrderController> m_canvasOrderController;
  std::function<void(std::shared_ptr<cTargetCheckPointNode>)> OnContentsButtonCallback;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::vector<std::shared_ptr<cTargetCheckPointNode>> m_TargetCheckPointList;
  engine::Ref<cTargetCheckPointContent> MakeRow();
  void FillRow(const engine::Ref<cTargetCheckPointContent>& row, std::shared_ptr<cTargetCheckPointNode> node);

  std::vector<engine::Ref<cTargetCheckPointContent>> m_rows;
};
