/*
 * Builds a list node from a server lot, resolving its icon through the wallets.
 */
#include "home/stone/ExpiredItemNode.h"

#include "account/possessions/cWalletManager.h"
#include "engine/core/Debug.h"
#include "masterdata/sort/cSortTypeExpand.h"
#include "server/records/client/ItemRecords.h"
#include "ui/icons/wallet/WalletIcons.h"

ExpiredItemNode::ExpiredItemNode(const ServerData::ExpiredItem& expiredItem) {
  // Must come before SetCount, which writes the amount into the icon data created here.
  SetIconData(expiredItem.rid);
  SetCount(expiredItem.count);
  expiredTime = expiredItem.expiredTime;
  ExpiredTime = expiredItem.ExpiredTime;
}

void ExpiredItemNode::SetIconData(const std::string& rid_) {
  rid = rid_;
  auto wallets = cWalletManager::Instance();
  // Icon data is replaced on each call and does not carry the count over, so SetCount has to
  // follow again. Without a wallet manager it is null.
  IconKeyData = wallets != nullptr ? WalletIcons::CreateIconData(*wallets, rid) : nullptr;
}

void ExpiredItemNode::SetCount(std::int32_t count_) {
  count = count_;
  if (IconKeyData != nullptr) IconKeyData->SetNumAtInit(count);
}

SortKey ExpiredItemNode::GetComparison(eSortType sortType, const ISearchContext*) const {
  // When the sort type has no name, its number is logged in its place.
  const char* name = cSortTypeExpand::GetName(sortType);
  engine::Debug::LogError(std::string("ソート条件の文字列が存在しません ") +
                          (name != nullptr ? name : std::to_string(static_cast<int>(sortType))));
  return std::int64_t{0};
}
