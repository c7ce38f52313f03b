#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "server/access/sdk/OsapiResult.h"

namespace Zuv::Games::Store {

// The scene object the Android side answers on later: the initialisation result and the payment
// dialog's result arrive as calls of named methods with one text.
class ZuvSdkReceiveObject : public engine::Behaviour {
 public:
  static constexpr const char* ObjectName = "ZuvSdkReceiveObject";
  static constexpr const char* InitializeMethod = "OnInitializeCallback";
  static constexpr const char* PaymentMethod = "OnPaymentCallback";

  // The live receiver, made (with its object) when missing.
  static engine::Ref<ZuvSdkReceiveObject> FindOrCreate();
  // Delivers an answer by method name; an unknown name is logged and dropped.
  static void SendMessage(const std::string& objectName, const std::string& methodName, const std::string& text);

  void SetInitializeHandler(std::function<void(const InitializeData&)> handler) { m_initialize = std::move(handler); }
  // One stored handler and payment id: a second dialog replaces the first one's.
  void SetPaymentHandler(std::function<void(const OpenTransactionDialogData&)> handler, std::string paymentId);

  // "true" anywhere in the text: Success; otherwise Error with the text as its message.
  void OnInitializeCallback(const std::string& text);
  // {"ResponseCode": text, "Cancel": bool}: Cancel when Cancel is true, Success for "ok", else Error.
  void OnPaymentCallback(const std::string& text);

 private:
  std::function<void(const InitializeData&)> m_initialize;
  std::function<void(const OpenTransactionDialogData&)> m_payment;
  std::string m_paymentId;
};

}  // namespace Zuv::Games::Store
