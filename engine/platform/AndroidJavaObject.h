#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::platform {

// What the Java side raises: unknown class, field or method, a mistyped answer, a call on a null
// or released object, or a failure injected by a test.
class AndroidJavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class eAndroidCallKind : int { GetStatic, CallStatic, Get, Call };

struct AndroidCall {
  eAndroidCallKind kind = eAndroidCallKind::Call;
  std::string className;
  std::string objectId;  // empty for static access
  std::string member;
  nlohmann::json args = nlohmann::json::array();  // a bridge object travels as {"object": id}
  bool failed = false;
  std::string error;
};

// A reference to a Java object of the stand-in, answered from the settings under
// "platform.android": "classes" {name: {"staticFields": {...}, "staticMethods": {...}}} and
// "objects" {id: {"class": name, "fields": {...}, "methods": {...}}}. An answer is a JSON scalar,
// {"object": id}, or {"cases": [{"args": [...], "returns": answer}], "default": answer}.
// A reference is released by Dispose() or its destructor; AndroidBridge counts live ones.
class AndroidJavaObject {
 public:
  AndroidJavaObject() = default;  // the null reference
  ~AndroidJavaObject();
  AndroidJavaObject(const AndroidJavaObject&) = delete;
  AndroidJavaObject& operator=(const AndroidJavaObject&) = delete;
  AndroidJavaObject(AndroidJavaObject&& other) noexcept;
  AndroidJavaObject& operator=(AndroidJavaObject&& other) noexcept;

  // Result types: void, bool, int, int64_t, float, double, std::string (a null string reads as
  // ""), std::optional<std::string>, AndroidJavaObject (null answers give the null reference).
  template <class R = void, class... A>
  R Call(const std::string& method, const A&... args) {
    return Convert<R>(Invoke(eAndroidCallKind::Call, method, Args(args...)), method);
  }
  template <class R>
  R Get(const std::string& field) {
    return Convert<R>(Invoke(eAndroidCallKind::Get, field, nlohmann::json::array()), field);
  }
  template <class R = void, class... A>
  R CallStatic(const std::string& method, const A&... args) {
    return Convert<R>(Invoke(eAndroidCallKind::CallStatic, method, Args(args...)), method);
  }
  template <class R>
  R GetStatic(const std::string& field) {
    return Convert<R>(Invoke(eAndroidCallKind::GetStatic, field, nlohmann::json::array()), field);
  }

  void Dispose();
  bool IsNull() const { return className_.empty(); }
  bool IsDisposed() const { return disposed_; }
  const std::string& ClassName() const { return className_; }
  const std::string& ObjectId() const { return objectId_; }

 protected:
  AndroidJavaObject(std::string className, std::string objectId);

 private:
  template <class... A>
  static nlohmann::json Args(const A&... args) {
    nlohmann::json list = nlohmann::json::array();
    (list.push_back(Arg(args)), ...);
    return list;
  }
  template <class A>
  static nlohmann::json Arg(const A& a) {
    if constexpr (std::is_base_of_v<AndroidJavaObject, A>) {
      return a.IsNull() ? nlohmann::json(nullptr) : nlohmann::json{{"object", a.objectId_}};
    } else if constexpr (std::is_same_v<A, bool>) {
      return a;
    } else if constexpr (std::is_integral_v<A>) {
      static_assert(sizeof(A) <= sizeof(std::int64_t) && (std::is_signed_v<A> || sizeof(A) < sizeof(std::int64_t)),
                    "Java has no unsigned 64-bit type");
      return static_cast<std::int64_t>(a);
    } else if constexpr (std::is_floating_point_v<A>) {
      return static_cast<double>(a);
    } else {
      static_assert(std::is_convertible_v<const A&, std::string_view>, "unsupported argument type");
      return std::string(std::string_view(a));
    }
  }

  template <class R>
  static R Convert(const nlohmann::json& answer, const std::string& member) {
    if constexpr (std::is_void_v<R>) {
      (void)answer;
      (void)member;
    } else if constexpr (std::is_same_v<R, bool>) {
      return AsBool(answer, member);
    } else if constexpr (std::is_same_v<R, int>) {
      return AsInt(answer, member);
    } else if constexpr (std::is_same_v<R, std::int64_t>) {
      return AsInt64(answer, member);
    } else if constexpr (std::is_same_v<R, float>) {
      return static_cast<float>(AsDouble(answer, member));
    } else if constexpr (std::is_same_v<R, double>) {
      return AsDouble(answer, member);
    } else if constexpr (std::is_same_v<R, std::string>) {
      return AsString(answer, member).value_or(std::string());
    } else if constexpr (std::is_same_v<R, std::optional<std::string>>) {
      return AsString(answer, member);
    } else {
      static_assert(std::is_same_v<R, AndroidJavaObject>, "unsupported result type");
      return AsObject(answer, member);
    }
  }

  static bool AsBool(const nlohmann::json& answer, const std::string& member);
  static int AsInt(const nlohmann::json& answer, const std::string& member);
  static std::int64_t AsInt64(const nlohmann::json& answer, const std::string& member);
  static double AsDouble(const nlohmann::json& answer, const std::string& member);
  static std::optional<std::string> AsString(const nlohmann::json& answer, const std::string& member);
  static AndroidJavaObject AsObject(const nlohmann::json& answer, const std::string& member);

  nlohmann::json Invoke(eAndroidCallKind kind, const std::string& member, nlohmann::json args) const;
  void Release();

  std::string className_;
  std::string objectId_;
  std::uint64_t generation_ = 0;
  bool disposed_ = false;
};

// A class reference: static fields and methods. Throws AndroidJavaException for a class that is
// neither configured nor served by a handler.
class AndroidJavaClass : public AndroidJavaObject {
 public:
  explicit AndroidJavaClass(const std::string& className);
};

// Test and stand-in controls of the bridge. All of it returns to its start on a static reset.
class AndroidBridge {
 public:
  // Serves a method of a class (static calls and calls on its objects) by code rather than by
  // settings, e.g. a platform library's entry point. Gets the arguments, returns an answer in the
  // settings form; may throw AndroidJavaException.
  using Handler = std::function<nlohmann::json(const nlohmann::json& args)>;
  static void SetHandler(const std::string& className, const std::string& method, Handler handler);

  // The next field read or call of any member fails with `message`.
  static void FailNextCall(std::string message = "java.lang.RuntimeException: injected failure");
  // Reads or calls of `member` (on `className` only, when given) fail; `times` < 0: until cleared.
  static void FailCalls(std::string member, std::string message = "java.lang.RuntimeException: injected failure",
                        int times = -1, std::string className = "");
  static void ClearFailures();

  static const std::vector<AndroidCall>& Calls();
  // References (classes and objects) not yet released.
  static int LiveObjectCount();
};

}  // namespace engine::platform
