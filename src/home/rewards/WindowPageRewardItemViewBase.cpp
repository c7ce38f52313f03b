/*
 * Builds and opens the popup that shows granted rewards, and registers the popup types with their
 * template fields. The record and pair overloads of Open choose a prefab path, then both hand over
 * to the path overload, which creates the window and fills it before opening the page. Filling
 * runs through the virtual SetupItems and SetupItem: the single popup writes straight into its
 * widgets, while the list popup collects nodes and gives them to a pooling scroll.
 */
#include "home/rewards/WindowPageRewardItemViewBase.h"

#include "account/possessions/cWalletManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/pages/WindowPageManager.h"

std::string eRewardItemViewPopupPrefabDataExpand::GetPrefabPath(eRewardItemViewPopupWindowType param, bool hasMessage) {
  switch (param) {
    case eRewardItemViewPopupWindowType::Single:
      return hasMessage ? "UI/Common/RewardItemViewPopup.prefab" : "UI/Common/RewardItemViewPopup_NoMsg.prefab";
    case eRewardItemViewPopupWindowType::Multi:
      return hasMessage ? "UI/Common/RewardItemsViewPopup.prefab" : "UI/Common/RewardItemsViewPopup_NoMsg.prefab";
    default: return "";
  }
}

namespace {

// An explicit type wins; otherwise the count decides: 0 or 1 gives Single, 2 or more gives Multi.
eRewardItemViewPopupWindowType KindFor(std::size_t count, eRewardItemViewPopupWindowType given) {
  if (given != eRewardItemViewPopupWindowType::None) return given;
  return count < 2 ? eRewardItemViewPopupWindowType::Single : eRewardItemViewPopupWindowType::Multi;
}

}  // namespace

// Zero and negative counts are dropped: counts 3, 0, -1 leave just the 3.
WindowPageRewardItemViewBase::Rewards WindowPageRewardItemViewBase::PositiveOnly(const Rewards& rewards) {
  Rewards kept;
  for (const auto& reward : rewards) {
    if (reward.second > 0) kept.push_back(reward);
  }
  return kept;
}

std::shared_ptr<CoroutineRunner> WindowPageRewardItemViewBase::Open(const std::vector<ServerData::ResultItemData>& rewards,
                                                                    ParentType parentType, int sortingOrder,
                                                                    Callback callback,
                                                                    eRewardItemViewPopupWindowType windowType) {
  bool anyInbox = false;
  for (const auto& record : rewards) anyInbox = anyInbox || record.inbox > 0;
  MessageData message =
      cMessageExpand::GetMessage(anyInbox ? eMessage::GET_REWARD_ITEM_TEXT : eMessage::GET_REWARD_PRESENT_ITEM_TEXT);
  Rewards pairs;
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  for (const auto& record : rewards) {
    // Without a wallet manager the icon is null, but the pair is still added with its count.
    pairs.emplace_back(wallets != nullptr ? WalletIcons::CreateIconData(*wallets, record) : nullptr, record.count);
  }
  // Counted before zero counts are dropped.
  const eRewardItemViewPopupWindowType kind = KindFor(rewards.size(), windowType);
  // Passing a path selects the overload that does the creating, so the kind isn't worked out again
  // from the filtered list.
  return Open(std::move(pairs), std::move(message), parentType, sortingOrder,
              eRewardItemViewPopupPrefabDataExpand::GetPrefabPath(kind, true), std::move(callback));
}

std::shared_ptr<CoroutineRunner> WindowPageRewardItemViewBase::Open(Rewards rewards, std::optional<MessageData> message,
                                                                    ParentType parentType, int sortingOrder,
                                                                    Callback callback,
                                                                    eRewardItemViewPopupWindowType windowType) {
  // Counts just the entries that will be shown, so counts 5 and 0 pick Single. The full list is
  // passed on and filtered again when the page is filled.
  const eRewardItemViewPopupWindowType kind = KindFor(PositiveOnly(rewards).size(), windowType);
  // A message with an empty base text counts as none when the template is chosen.
  const bool hasMessage = message.has_value() && !message->messageBase().empty();
  const std::string path = eRewardItemViewPopupPrefabDataExpand::GetPrefabPath(kind, hasMessage);
  return Open(std::move(rewards), std::move(message), parentType, sortingOrder, path, std::move(callback));
}

std::shared_ptr<CoroutineRunner> WindowPageRewardItemViewBase::Open(Rewards rewards, std::optional<MessageData> message,
                                                                    ParentType parentType, int sortingOrder,
                                                                    const std::string& path, Callback callback) {
  // Rewards, message and callback are moved into the lambda because it runs once the window
  // exists, after this function has returned.
  return WindowPageManager::CreateWindowAsyncWithCover<WindowPageRewardItemViewBase>(
      path,
      [rewards = std::move(rewards), message = std::move(message), parentType, sortingOrder,
       callback = std::move(callback)](engine::Ref<WindowPageRewardItemViewBase> page) {
        // If creation fails, the caller's callback isn't invoked either.
        if (page == nullptr) return;
        if (page->m_canvasController != nullptr) page->m_canvasController->SetupUICanvas(sortingOrder);
        page->m_parentType = parentType;
        if (message.has_value() && page->m_textBox != nullptr) page->m_textBox->Setup(message->title(), message->message());
        // Contents are set before OpenPage, so the page is already filled when it opens. The call
        // ends in the SetupItems of the page's actual class.
        page->Setup(PositiveOnly(rewards));
        if (engine::Ref<WindowPageManager> pages = WindowPageManager::Instance()) {
          pages->OpenPage(page, WindowPageManager::Adjunct::PanelBack, parentType);
        }
        // Runs last, on a filled page, and also when there was no page manager to open it.
        if (callback) callback(page);
      },
      true, false, true, false);
}

void WindowPageRewardItemViewBase::SetupItems(const Rewards& rewards) {
  for (const auto& [icon, count] : rewards) SetupItem(icon, count);
}

void WindowPageRewardItemViewBase::ActiveBgParticle(bool isActive) {
  if (m_bgParticleRoot == nullptr) return;
  engine::GameObject* root = m_bgParticleRoot->gameObject();
  // Touches the object only when its own active flag differs, so repeated calls with the same
  // value do nothing.
  if (root->activeSelf() != isActive) root->SetActive(isActive);
}

void WindowPageRewardItemViewPopup::SetupItem(const cIconKeysDataPtr& iconData, std::int64_t count) {
  // A null icon or a count of 0 or less leaves the widgets as they were.
  if (iconData == nullptr || count <= 0) return;
  if (m_iconBase != nullptr) m_iconBase->Setup(iconData, nullptr, nullptr, true);
  if (m_itemNameText != nullptr) m_itemNameText->SetText(iconData->IconName());
  if (m_itemValueText != nullptr) {
    m_itemValueText->SetText(cMessageExpand::GetMessage(eMessage::CROSS_COUNT, {count}).message());
  }
}

void WindowPageRewardItemsViewPopup::SetupItems(const Rewards& rewards) {
  // Starting from an empty list makes a second Setup replace the rows instead of adding to them.
  m_rewardListNodes.clear();
  // The base loop calls this class's SetupItem, which adds one node per reward.
  WindowPageRewardItemViewBase::SetupItems(rewards);
  // The scroll's create and setup functions must be in place before it receives nodes to build
  // rows from.
  SetupRecycleScroll();
  SetupScroll(m_rewardListNodes);
}

void WindowPageRewardItemsViewPopup::SetupItem(const cIconKeysDataPtr& iconData, std::int64_t count) {
  auto node = std::make_shared<ReceivedRewardListNode>(iconData, count);
  // Each node carries its own size, taken from the template's nodeSize field.
  node->NodeSize = m_nodeSize;
  m_rewardListNodes.push_back(std::move(node));
}

void WindowPageRewardItemsViewPopup::SetupRecycleScroll() {
  // The assigned row serves only as a pattern for copies, so it is hidden itself.
  if (m_rewardContent != nullptr) m_rewardContent->gameObject()->SetActive(false);
  if (m_scroll == nullptr) return;
  engine::Ref<WindowPageRewardItemsViewPopup> self(this);
  m_scroll->ContentCreateFunc = [self]() -> cPoolingScroll::ContentRef {
    // Checked at each call, because the scroll may ask for a row long after this setup.
    if (self == nullptr || self->m_rewardContent == nullptr || self->m_scroll == nullptr) return {};
    engine::Ref<engine::RectTransform> content = self->m_scroll->GetContent();
    engine::Ref<ReceivedRewardListItem> row = engine::Instantiate(self->m_rewardContent, content.get());
    // The copy comes from a hidden pattern and has to be switched on.
    if (row != nullptr) row->gameObject()->SetActive(true);
    return row;
  };
  // The scroll deals in general content and node types, so both are cast back; if either cast
  // fails, the row is left untouched.
  m_scroll->SetupContentFunc = [](cPoolingScroll::ContentRef content, const IRecycleScrollNodePtr& node) {
    auto row = engine::RefCast<ReceivedRewardListItem>(content);
    auto reward = std::dynamic_pointer_cast<ReceivedRewardListNode>(node);
    if (row == nullptr || reward == nullptr) return;
    row->Setup(reward->IconData, reward->Count);
  };
}

void WindowPageRewardItemsViewPopup::SetupScroll(const std::vector<std::shared_ptr<ReceivedRewardListNode>>& nodes) {
  if (m_scroll == nullptr) return;
  m_scroll->Setup(nodes);
  m_scroll->ForceUpdateNode();
}

namespace {

// Owner is deduced separately from T because a pointer to an inherited member has the base class's
// type: &T::m_textBox belongs to WindowPageRewardItemViewBase even when T is a derived popup.
template <class T, class V, class Owner>
engine::FieldSpec Field(const char* name, V Owner::*member) {
  return engine::FieldsOf<T>::template Value<V>(name, [member](T& c, V v) { c.*member = std::move(v); });
}

// The three fields both popups inherit, built per T because each setter takes the concrete type.
template <class T>
std::vector<engine::FieldSpec> BaseFields() {
  return {Field<T>("canvasController", &T::m_canvasController), Field<T>("textBox", &T::m_textBox),
          Field<T>("bgParticleRoot", &T::m_bgParticleRoot)};
}

}  // namespace

// Each name string is the key by which a template refers to a type or field, so renaming one
// breaks templates that use it. Members can be renamed freely.
void RegisterRewardPopupTemplateTypes() {
  {
    using T = WindowPageRewardItemViewPopup;
    auto fields = BaseFields<T>();
    fields.push_back(Field<T>("iconBase", &T::m_iconBase));
    fields.push_back(Field<T>("itemNameText", &T::m_itemNameText));
    fields.push_back(Field<T>("itemValueText", &T::m_itemValueText));
    engine::ComponentRegistry::Register<T>("WindowPageRewardItemViewPopup", std::move(fields));
  }
  {
    using T = WindowPageRewardItemsViewPopup;
    auto fields = BaseFields<T>();
    fields.push_back(Field<T>("rewardContent", &T::m_rewardContent));
    fields.push_back(Field<T>("scroll", &T::m_scroll));
    fields.push_back(Field<T>("nodeSize", &T::m_nodeSize));
    engine::ComponentRegistry::Register<T>("WindowPageRewardItemsViewPopup", std::move(fields));
  }
  // TextBox is registered only if no entry exists yet, which leaves an earlier registration in
  // force.
  if (engine::ComponentRegistry::Find("TextBox") == nullptr) {
    using T = TextBox;
    engine::ComponentRegistry::Register<T>("TextBox", {Field<T>("title", &T::m_title), Field<T>("text", &T::m_text)});
  }
}
