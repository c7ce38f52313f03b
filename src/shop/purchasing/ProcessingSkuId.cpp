/*
 * Keeps the state of unfinished store purchases in two save slots, one SKU id and a list of
 * payment ids joined by newlines. Reads go through Load or Values, and writes end in Save, which
 * logs a failed write and does not report it to the caller.
 */
#include "shop/purchasing/ProcessingSkuId.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "foundation/save/cSaveUtl.h"

namespace {

// The default passed in is an empty string, so a slot never written and one emptied by Clear both
// read as no value.
std::optional<std::string> Load(cSaveUtl::SaveKind kind) {
  std::string value = cSaveUtl::Load<std::string>(kind, std::string());
  if (value.empty()) return std::nullopt;
  return value;
}

void Save(const std::string& value, cSaveUtl::SaveKind kind, const char* what) {
  if (!cSaveUtl::Save(value, kind))
    engine::Debug::LogError(std::string("store purchasing: the ") + what + " could not be saved");
}

}  // namespace

// Breaks the build if the enum value moves away from the Key constant in the header.
static_assert(ProcessingSkuId::Key == static_cast<int>(cSaveUtl::SaveKind::StorePurchasingSkuId));

std::optional<std::string> ProcessingSkuId::Value() { return Load(cSaveUtl::SaveKind::StorePurchasingSkuId); }
bool ProcessingSkuId::Exists() { return Value().has_value(); }
void ProcessingSkuId::Store(const std::string& value) {
  Save(value, cSaveUtl::SaveKind::StorePurchasingSkuId, "SKU in progress");
}
void ProcessingSkuId::Clear() { Save(std::string(), cSaveUtl::SaveKind::StorePurchasingSkuId, "SKU in progress"); }

std::vector<std::string> ProcessingPaymentId::Values() {
  std::vector<std::string> ids;
  const std::string text = cSaveUtl::Load<std::string>(cSaveUtl::SaveKind::StorePurchasingPaymentId, std::string());
  size_t begin = 0;
  while (begin < text.size()) {
    // With no newline left, find gives npos and min turns it into the end of the text. For
    // "a\n\nb" the ids are a and b: the blank line has end equal to begin and is skipped.
    const size_t end = std::min(text.find('\n', begin), text.size());
    if (end > begin) ids.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return ids;
}

namespace {
void SaveIds(const std::vector<std::string>& ids) {
  std::string text;
  for (const auto& id : ids) text += (text.empty() ? "" : "\n") + id;
  Save(text, cSaveUtl::SaveKind::StorePurchasingPaymentId, "payments to grant");
}
}  // namespace

void ProcessingPaymentId::Add(const std::string& paymentId) {
  std::vector<std::string> ids = Values();
  // A newline would make one id read back as two, and an empty id would vanish on reading.
  if (paymentId.empty() || paymentId.find('\n') != std::string::npos) {
    engine::Debug::LogError("store purchasing: a payment id that cannot be kept");
    return;
  }
  if (std::find(ids.begin(), ids.end(), paymentId) == ids.end()) ids.push_back(paymentId);
  SaveIds(ids);
}

void ProcessingPaymentId::Remove(const std::string& paymentId) {
  std::vector<std::string> ids = Values();
  ids.erase(std::remove(ids.begin(), ids.end(), paymentId), ids.end());
  SaveIds(ids);
}
