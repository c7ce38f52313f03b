#pragma once

#include "home/open/IEventPages.h"

// The bingo and bonus-pass pages behind IEventPages.
class EventHomePages : public IEventPages {
 public:
  void OpenBingoPage(std::shared_ptr<const BingoData> bingo, int orderInLayer, std::function<void()> opened) override;
  bool CloseBingoPage() override;
  void OpenBonusPassPage(int passId, int orderInLayer) override;
};
