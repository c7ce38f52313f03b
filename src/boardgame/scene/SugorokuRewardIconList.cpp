/*
 * Turns reward records into icon keys and shows those keys in a pooled scroll. CreateIconData ties
 * each key to its record through CommonObjectData, and Setup gives the scroll one function that
 * builds an unfilled cell and one that fills a cell from a key. The count on an item icon travels
 * over that tie, so the keys passed to Setup must carry a cRewardData there, or nothing.
 */
#include "boardgame/scene/SugorokuRewardIconList.h"

#include <algorithm>

#include "account/possessions/cWalletManager.h"
#include "account/possessions/icons/RidComparer.h"
#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/parts/eIconPartsEnums.h"
#include "ui/icons/views/OtherIcons.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/lists/cPoolingScroll.h"

std::vector<cIconKeysDataPtr> SugorokuRewardIconList::CreateIconData(const std::vector<cRewardDataPtr>& rewards,
                                                                     engine::Vector2 iconSize, bool sortByRid) {
  std::vector<cIconKeysDataPtr> icons;
  const auto wallets = cWalletManager::Instance();
  for (const cRewardDataPtr& reward : rewards) {
    // Null records are skipped, and without a wallet manager the result is an empty list, so the
    // list can be shorter than the rewards.
    if (reward == nullptr || wallets == nullptr) continue;
    cIconKeysDataPtr icon = WalletIcons::CreateIconData(*wallets, reward->Category, reward->Name);
    if (icon == nullptr) {
      engine::Debug::LogError("board game: no icon for the reward " + reward->Category + "." + reward->Name);
      continue;
    }
    icon->CommonObjectData = reward;
    icons.push_back(std::move(icon));
  }
  if (sortByRid) {
    // Records whose rids compare equal keep the order they were given in.
    std::stable_sort(icons.begin(), icons.end(), [](const cIconKeysDataPtr& a, const cIconKeysDataPtr& b) {
      return RidComparer::Instance().Compare(WalletIcons::CreateRid(a.get()), WalletIcons::CreateRid(b.get())) < 0;
    });
  }
  for (const cIconKeysDataPtr& icon : icons) icon->SetNodeSize(iconSize);
  return icons;
}

void SugorokuRewardIconList::Setup(cPoolingScroll& scroll, std::vector<cIconKeysDataPtr> icons, IconAction onSelect,
                                   IconAction onLongSelect) {
  // The function is stored in the scroll itself, so it holds a Ref and checks it again on each
  // call.
  engine::Ref<cPoolingScroll> held(&scroll);
  scroll.ContentCreateFunc = [held, onSelect, onLongSelect]() -> cPoolingScroll::ContentRef {
    const engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
    const auto stock = loader != nullptr ? loader->LoadAssetFromCache<engine::Template>(IconSlotPath) : nullptr;
    if (stock == nullptr) {
      engine::Debug::LogError(std::string("board game: the icon slot is not in the stock: ") + IconSlotPath);
      return {};
    }
    engine::Ref<engine::GameObject> obj = stock->Instantiate();
    engine::Ref<cIconBase> cell = obj != nullptr ? obj->GetComponent<cIconBase>() : nullptr;
    if (cell == nullptr) return {};
    cell->OnIconSelectAction = onSelect;
    cell->OnIconLongSelectAction = onLongSelect;
    if (held != nullptr && held->ScrollRect() != nullptr && held->ScrollRect()->content() != nullptr) {
      cell->transform()->SetParent(held->ScrollRect()->content().get(), false);
    }
    return cell;
  };
  scroll.SetupContentFunc = [](cPoolingScroll::ContentRef content, const IRecycleScrollNodePtr& node) {
    // Cells are reused for different keys, so whatever depends on the record has to be set here
    // and not when the cell is created.
    engine::Ref<cIconBase> cell = engine::RefCast<cIconBase>(content);
    auto key = std::dynamic_pointer_cast<cIconKeysData>(node);
    if (cell == nullptr || key == nullptr) return;
    cell->Setup(key, nullptr, nullptr, true);
    if (engine::Ref<ItemIcon> item = engine::RefCast<ItemIcon>(cell->GetIcon())) {
      // The static cast checks no type: it relies on CreateIconData having stored a cRewardData. A
      // key without a record shows 0.
      auto reward = std::static_pointer_cast<const cRewardData>(key->CommonObjectData);
      const std::int64_t count = reward != nullptr ? reward->Count : 0;
      item->SetItemCount(eItemIconFaceType::Count, eItemCountFormat::Count, count, 0);
    }
  };
  scroll.gameObject()->SetActive(true);
  // Comes last, since the scroll needs both functions in place before it receives nodes.
  scroll.Setup(std::vector<IRecycleScrollNodePtr>(icons.begin(), icons.end()));
}

void SugorokuRewardIconList::OpenDetail(const std::shared_ptr<cIconKeysData>& icon) {
  if (icon != nullptr) icon->OpenSimpleDetailPage(0, nullptr);
}
