#pragma once

#include <functional>
#include <memory>

// The permission request an analytics implementation makes before it starts.
class TrackingRequest {
 public:
  class NoTrackingRequest;

  virtual ~TrackingRequest() = default;
  virtual void Request(std::function<void()> onComplete) = 0;

  static std::unique_ptr<TrackingRequest> Instantiate();
};

// Asks nothing: completes at once.
class TrackingRequest::NoTrackingRequest : public TrackingRequest {
 public:
  void Request(std::function<void()> onComplete) override {
    if (onComplete) onComplete();
  }
};

inline std::unique_ptr<TrackingRequest> TrackingRequest::Instantiate() { return std::make_unique<NoTrackingRequest>(); }
