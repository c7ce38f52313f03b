/*
 * Initialises the online services when the object starts and, in a separate call, creates the
 * purchasing service with callbacks that run its recovery routines on this object. The
 * initialisation task is polled from a routine, and a failure is only logged.
 */
#include "shop/purchasing/GamingServicesBehaviour.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/platform/OnlineServices.h"
#include "shop/purchasing/InAppPurchasingManager.h"

void GamingServicesBehaviour::Start() { StartRoutine(InitializeOnlineServices()); }

engine::Routine GamingServicesBehaviour::InitializeOnlineServices() {
  engine::Task<void> init = engine::platform::OnlineServices::Initialize(environment);
  while (!init.IsCompleted()) co_yield nullptr;
  if (init.IsFaulted()) {
    // Purchases then end with "not initialised"; nothing else depends on it.
    try {
      std::rethrow_exception(init.Exception());
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string("[GamingServicesBehaviour] online services: ") + e.what());
    } catch (...) {
      engine::Debug::LogError("[GamingServicesBehaviour] online services could not be initialised");
    }
  }
  // Set after a failure too, so whoever waits for it is not held up forever; it does not mean that
  // the services are usable.
  m_settled = true;
}

void GamingServicesBehaviour::SetupInAppPurchasing() {
  // The callbacks hold a reference that is tested before use, so a store event arriving after this
  // object is destroyed starts nothing.
  engine::Ref<GamingServicesBehaviour> self(this);
  InAppPurchasingManager::Callbacks callbacks;
  callbacks.onPreviousPurchase = [self](const InAppPurchasingListener::StoreProduct& product) {
    if (self) self->StartRoutine(InAppPurchasingManager::ConfirmPreviousPurchase(product));
  };
  callbacks.onOutsideFailure = [self](const std::string& skuId) {
    if (self) self->StartRoutine(InAppPurchasingManager::RequestCancelPayment(skuId));
  };
  callbacks.onRestored = [self] {
    if (self) self->StartRoutine(InAppPurchasingManager::ConfirmRestoredTransaction());
  };
  // Stored payments are worked through only when this call created the service.
  if (!InAppPurchasingManager::CreateInstance(std::move(callbacks))) return;
  StartRoutine(InAppPurchasingManager::FinishStoredPayments());
}
