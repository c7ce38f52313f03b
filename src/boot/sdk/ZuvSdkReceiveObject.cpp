#include "boot/sdk/ZuvSdkReceiveObject.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"

namespace Zuv::Games::Store {

engine::Ref<ZuvSdkReceiveObject> ZuvSdkReceiveObject::FindOrCreate() {
  if (engine::Ref<engine::GameObject> found = engine::GameObject::Find(ObjectName)) {
    if (engine::Ref<ZuvSdkReceiveObject> receiver = found->GetComponent<ZuvSdkReceiveObject>()) return receiver;
    return found->AddComponent<ZuvSdkReceiveObject>();
  }
  engine::Ref<engine::GameObject> obj = engine::GameObject::Create(ObjectName);
  engine::DontDestroyOnLoad(obj);
  return obj->AddComponent<ZuvSdkReceiveObject>();
}

void ZuvSdkReceiveObject::SendMessage(const std::string& objectName, const std::string& methodName,
                                      const std::string& text) {
  engine::Ref<engine::GameObject> obj = engine::GameObject::Find(objectName);
  engine::Ref<ZuvSdkReceiveObject> receiver = obj != nullptr ? obj->GetComponent<ZuvSdkReceiveObject>() : nullptr;
  if (receiver == nullptr) {
    engine::Debug::LogError("platform answer for a missing receiver object: " + objectName);
    return;
  }
  if (methodName == InitializeMethod) {
    receiver->OnInitializeCallback(text);
  } else if (methodName == PaymentMethod) {
    receiver->OnPaymentCallback(text);
  } else {
    engine::Debug::LogError("platform answer for an unknown method: " + methodName);
  }
}

void ZuvSdkReceiveObject::SetPaymentHandler(std::function<void(const OpenTransactionDialogData&)> handler,
                                            std::string paymentId) {
  m_payment = std::move(handler);
  m_paymentId = std::move(paymentId);
}

void ZuvSdkReceiveObject::OnInitializeCallback(const std::string& text) {
  InitializeData data;
  if (text.find("true") != std::string::npos) {
    data.Status = InitializeResult::Success;
  } else {
    data.Status = InitializeResult::Error;
    data.Error = Store::Error{text, "", {}, nullptr};
  }
  auto handler = std::move(m_initialize);
  m_initialize = nullptr;
  if (handler) handler(data);
}

void ZuvSdkReceiveObject::OnPaymentCallback(const std::string& text) {
  engine::Debug::Log(text);
  engine::Debug::Log("OpenTransactionDialog finish");
  OpenTransactionDialogData data;
  data.PaymentId = m_paymentId;
  auto parsed = engine::json::Parse(text);
  const nlohmann::json answer = parsed.ok() ? std::move(*parsed.value) : nlohmann::json();
  const bool isObject = answer.is_object();
  const auto cancel = isObject ? answer.find("Cancel") : answer.end();
  const auto code = isObject ? answer.find("ResponseCode") : answer.end();
  if (isObject && cancel != answer.end() && cancel->is_boolean() && cancel->get<bool>()) {
    data.Status = OpenTransactionDialogResult::Cancel;
  } else if (isObject && code != answer.end() && code->is_string() && code->get<std::string>() == "ok") {
    data.Status = OpenTransactionDialogResult::Success;
  } else {
    data.Status = OpenTransactionDialogResult::Error;
    data.Error = Store::Error{text, "", {}, nullptr};
  }
  auto handler = std::move(m_payment);
  m_payment = nullptr;
  if (handler) handler(data);
}

}  // namespace Zuv::Games::Store
