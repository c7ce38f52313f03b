/*
 * Plain records holding the arguments of the SDK's platform calls; each call's record derives from
 * a common base with the OAuth choice. A new record has empty texts and lists, zero numbers and a
 * false flag.
 */
#pragma once

#include <string>
#include <vector>

namespace Zuv::Games::Store {

// The request records of the SDK's platform calls.
struct OsapiParameter {
  bool IsTwoLeggedOAuth = false;
};

struct PeopleParameter : OsapiParameter {
  std::string Guid;
  std::string Selector;
  std::vector<std::string> Fields;
  int Count = 0;
  int StartIndex = 0;
};

struct PostData {
  std::string Key;
  std::string Value;
};

struct MakeRequestParameter : OsapiParameter {
  std::string Url;
  // A list instead of a map, so the order is kept and a key may occur twice.
  std::vector<PostData> Parameters;
  // Empty: the settings' OauthSignaturePublicKey.
  std::string SignaturePublicKey;
};

struct PaymentItem {
  std::string ItemId;
  std::string ItemName;
  int UnitPrice = 0;
  int Quantity = 0;
  std::string ImageUrl;
  std::string Description;
};

struct PaymentParameter : OsapiParameter {
  std::string Method;
  std::string Guid;
  std::string AppId;
  std::string PaymentId;
  std::string Selector;
  std::string Message;
  std::string CallbackUrl;
  std::vector<PaymentItem> Items;
};

}  // namespace Zuv::Games::Store
