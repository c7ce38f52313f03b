/*
 * Loads the payment table from the cache in Init and hands lookups on to it. While no table is
 * held, a single lookup answers null and the full list is empty.
 */
#include "masterdata/shop/PaymentDataRepository.h"

#include "masterdata/tables/cLookupTableLoad.h"

void PaymentDataRepository::Init() {
  m_paymentDataTable = cLookupTableLoad::FromCache<cPaymentDataTable>(
      "PaymentDataRepository", pav::database::DataBaseManager::FILE_NAME_PAYMENT_DATA);
}

const cPaymentData* PaymentDataRepository::GetData(std::string_view type, std::string_view productId) const {
  return m_paymentDataTable == nullptr ? nullptr : m_paymentDataTable->GetData(type, productId);
}

std::vector<const cPaymentData*> PaymentDataRepository::GetWholePaymentData() const {
  return m_paymentDataTable == nullptr ? std::vector<const cPaymentData*>{} : m_paymentDataTable->GetWholePaymentData();
}
