#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/core/Singleton.h"
#include "masterdata/shop/cPaymentDataTable.h"

// The payment catalogue: which store SKU sells a shop product or a gacha. Only this build's
// rows (SKU ids with the platform suffix) are ever answered.
class PaymentDataRepository : public Singleton<PaymentDataRepository> {
 public:
  void Init();
  // The first such row of that type ("shop", "gacha") and product id; none otherwise.
  const cPaymentData* GetData(std::string_view type, std::string_view productId) const;
  std::vector<const cPaymentData*> GetWholePaymentData() const;

  void SetTable(std::shared_ptr<const cPaymentDataTable> table) { m_paymentDataTable = std::move(table); }

 private:
  std::shared_ptr<const cPaymentDataTable> m_paymentDataTable;
};
