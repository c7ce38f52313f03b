#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine::di {

// Raised when a type cannot be resolved: not registered, a dependency cycle, a factory that made
// nothing, or a scope that has already ended.
class ResolveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Lifetime : int {
  Singleton,  // one instance, owned by the scope that registered it (shared with its children)
  Scoped,     // one instance per scope that resolves it
  Transient,  // a new instance on every resolve
};

// A lifetime scope. Register types, Build() once (creates entry points and runs their
// Initialize()), Resolve() by type. Instances whose type has Initialize() get it called once,
// right after construction (during Build: after every entry point is constructed). Instances
// whose type has Dispose() get it called when the scope that made them ends, newest first.
// Child scopes see their ancestors' registrations and end before their parent.
class Container {
 public:
  Container();
  ~Container();
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  // Factory: callable (Container&) -> std::shared_ptr<U>, U* convertible to T*. The hooks are
  // looked up on U, so a registration under an interface still initialises and disposes the
  // concrete object.
  template <class T, class Factory>
  void Register(Lifetime lifetime, Factory factory, bool entryPoint = false);

  template <class T, class Factory>
  void RegisterSingleton(Factory factory) {
    Register<T>(Lifetime::Singleton, std::move(factory));
  }
  template <class T, class Factory>
  void RegisterScoped(Factory factory) {
    Register<T>(Lifetime::Scoped, std::move(factory));
  }
  template <class T, class Factory>
  void RegisterTransient(Factory factory) {
    Register<T>(Lifetime::Transient, std::move(factory));
  }
  // A singleton made by Build() instead of on first resolve.
  template <class T, class Factory>
  void RegisterEntryPoint(Factory factory) {
    Register<T>(Lifetime::Singleton, std::move(factory), true);
  }

  // Forms without a factory: Impl is built from (Container&) when it has such a constructor,
  // else default-constructed.
  template <class T, class Impl = T>
  void RegisterSingleton() {
    Register<T>(Lifetime::Singleton, DefaultFactory<Impl>());
  }
  template <class T, class Impl = T>
  void RegisterScoped() {
    Register<T>(Lifetime::Scoped, DefaultFactory<Impl>());
  }
  template <class T, class Impl = T>
  void RegisterTransient() {
    Register<T>(Lifetime::Transient, DefaultFactory<Impl>());
  }
  template <class T, class Impl = T>
  void RegisterEntryPoint() {
    Register<T>(Lifetime::Singleton, DefaultFactory<Impl>(), true);
  }

  // An object made elsewhere: handed out as is, never initialised or disposed by the container.
  template <class T>
  void RegisterInstance(std::shared_ptr<T> instance);

  // Creates the entry points of this scope, then runs the pending Initialize() hooks in
  // creation order. Once only; registering afterwards is an error.
  void Build();
  bool IsBuilt() const { return built_; }

  template <class T>
  std::shared_ptr<T> Resolve() {
    return std::static_pointer_cast<T>(ResolveRaw(std::type_index(typeid(T))));
  }
  // Empty pointer when T is registered nowhere up the scope chain.
  template <class T>
  std::shared_ptr<T> TryResolve() {
    return IsRegistered<T>() ? Resolve<T>() : nullptr;
  }
  template <class T>
  bool IsRegistered() const {
    return FindRegistration(std::type_index(typeid(T))).second != nullptr;
  }

  // A child scope; it ends (is disposed) at the latest when this scope ends.
  std::unique_ptr<Container> CreateScope();

  // Ends the scope: child scopes first, then Dispose() of every instance this scope made, newest
  // first. All hooks run even when one throws; the first failure is rethrown afterwards.
  // Idempotent; the destructor calls it and swallows failures.
  void Dispose();
  bool IsDisposed() const { return disposed_; }

 private:
  struct Made {
    std::shared_ptr<void> service;
    std::function<void()> initialize;
    std::function<void()> dispose;
  };
  struct Registration {
    Lifetime lifetime = Lifetime::Transient;
    std::function<Made(Container&)> make;
    std::string typeName;
  };
  struct Hook {
    std::shared_ptr<void> keepAlive;
    std::function<void()> run;
  };

  explicit Container(Container* parent);

  template <class Impl>
  static auto DefaultFactory() {
    return [](Container& c) {
      if constexpr (std::is_constructible_v<Impl, Container&>) {
        return std::make_shared<Impl>(c);
      } else {
        return std::make_shared<Impl>();
      }
    };
  }

  static std::string TypeName(const std::type_info& type) { return TypeName(type.name()); }
  static std::string TypeName(const char* mangledName);
  void AddRegistration(std::type_index type, Registration registration, bool entryPoint);
  std::pair<Container*, const Registration*> FindRegistration(std::type_index type) const;
  std::shared_ptr<void> ResolveRaw(std::type_index type);
  std::shared_ptr<void> Shared(std::type_index type, const Registration& registration);
  std::shared_ptr<void> Create(std::type_index type, const Registration& registration);
  Container& Root();

  Container* parent_ = nullptr;
  std::vector<Container*> children_;
  std::unordered_map<std::type_index, Registration> registrations_;
  std::vector<std::type_index> entryPoints_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> instances_;
  std::vector<Hook> disposers_;
  std::vector<Hook> pendingInitialize_;
  // Kept on the root: (scope, type) pairs being built, to report cycles instead of recursing.
  std::vector<std::pair<const Container*, std::type_index>> building_;
  bool built_ = false;
  bool buildingEntryPoints_ = false;
  bool disposed_ = false;
};

template <class T, class Factory>
void Container::Register(Lifetime lifetime, Factory factory, bool entryPoint) {
  using Result = std::invoke_result_t<Factory&, Container&>;
  using U = typename Result::element_type;
  static_assert(std::is_same_v<Result, std::shared_ptr<U>>, "a factory returns std::shared_ptr of the implementation");
  static_assert(std::is_convertible_v<U*, T*>, "the implementation must be a T");
  Registration registration;
  registration.lifetime = lifetime;
  registration.typeName = TypeName(typeid(T));
  registration.make = [f = std::move(factory), name = registration.typeName](Container& c) {
    std::shared_ptr<U> impl = f(c);
    if (!impl) throw ResolveError("di: the factory of " + name + " made no instance");
    Made made;
    made.service = std::static_pointer_cast<void>(std::shared_ptr<T>(impl));
    if constexpr (requires(U & u) { u.Initialize(); }) {
      made.initialize = [raw = impl.get()] { raw->Initialize(); };
    }
    if constexpr (requires(U & u) { u.Dispose(); }) {
      made.dispose = [raw = impl.get()] { raw->Dispose(); };
    }
    return made;
  };
  AddRegistration(std::type_index(typeid(T)), std::move(registration), entryPoint);
}

template <class T>
void Container::RegisterInstance(std::shared_ptr<T> instance) {
  if (!instance) throw ResolveError("di: RegisterInstance of " + TypeName(typeid(T)) + " with no object");
  Registration registration;
  registration.lifetime = Lifetime::Singleton;
  registration.typeName = TypeName(typeid(T));
  registration.make = [instance](Container&) {
    Made made;
    made.service = std::static_pointer_cast<void>(instance);
    return made;
  };
  AddRegistration(std::type_index(typeid(T)), std::move(registration), false);
}

}  // namespace engine::di
