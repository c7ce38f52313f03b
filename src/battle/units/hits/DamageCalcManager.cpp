#include "battle/units/hits/DamageCalcManager.h"

void DamageCalcManager::Add(std::shared_ptr<DamageCalculater> data) {
  if (data != nullptr) mAssaultDataList.push_back(std::move(data));
}

void DamageCalcManager::Action() {
  // The length is read again each step: records appended during the walk run in it.
  for (size_t i = 0; i < mAssaultDataList.size(); ++i) {
    const std::shared_ptr<DamageCalculater> data = mAssaultDataList[i];
    if (data != nullptr) data->Action();
  }
  std::erase_if(mAssaultDataList,
                [](const std::shared_ptr<DamageCalculater>& d) { return d == nullptr || !d->IsWaiting(); });
}

void DamageCalcManager::ActClear() {
  for (auto& data : mAssaultDataList) data = nullptr;
  mAssaultDataList.clear();
  mAssaultDataList.shrink_to_fit();
}
