#include "engine/di/Container.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>

namespace engine::di {

Container::Container() = default;

Container::Container(Container* parent) : parent_(parent) {}

Container::~Container() {
  try {
    Dispose();
  } catch (...) {
    // A destructor must not throw; callers who care end the scope with Dispose() themselves.
  }
}

std::string Container::TypeName(const char* mangledName) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangledName, nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled != nullptr) ? demangled : mangledName;
  std::free(demangled);
  return name;
}

void Container::AddRegistration(std::type_index type, Registration registration, bool entryPoint) {
  if (disposed_) throw ResolveError("di: cannot register " + registration.typeName + " in an ended scope");
  if (built_) throw ResolveError("di: cannot register " + registration.typeName + " after Build()");
  if (registrations_.count(type) != 0) {
    throw ResolveError("di: " + registration.typeName + " is already registered in this scope");
  }
  registrations_.emplace(type, std::move(registration));
  if (entryPoint) entryPoints_.push_back(type);
}

std::pair<Container*, const Container::Registration*> Container::FindRegistration(std::type_index type) const {
  for (const Container* scope = this; scope != nullptr; scope = scope->parent_) {
    auto it = scope->registrations_.find(type);
    if (it != scope->registrations_.end()) return {const_cast<Container*>(scope), &it->second};
  }
  return {nullptr, nullptr};
}

Container& Container::Root() {
  Container* scope = this;
  while (scope->parent_ != nullptr) scope = scope->parent_;
  return *scope;
}

void Container::Build() {
  if (disposed_) throw ResolveError("di: cannot build an ended scope");
  if (built_) throw ResolveError("di: Build() called twice");
  built_ = true;
  buildingEntryPoints_ = true;
  try {
    for (const auto& type : entryPoints_) ResolveRaw(type);
  } catch (...) {
    buildingEntryPoints_ = false;
    pendingInitialize_.clear();
    throw;
  }
  buildingEntryPoints_ = false;
  auto pending = std::move(pendingInitialize_);
  pendingInitialize_.clear();
  for (auto& hook : pending) hook.run();
}

std::shared_ptr<void> Container::ResolveRaw(std::type_index type) {
  auto [owner, registration] = FindRegistration(type);
  if (disposed_) {
    throw ResolveError("di: cannot resolve " + (registration ? registration->typeName : TypeName(type.name())) +
                       " from an ended scope");
  }
  if (registration == nullptr) {
    throw ResolveError("di: no registration for " + TypeName(type.name()));
  }
  switch (registration->lifetime) {
    case Lifetime::Singleton: return owner->Shared(type, *registration);
    case Lifetime::Scoped: return Shared(type, *registration);
    case Lifetime::Transient: break;
  }
  return Create(type, *registration);
}

std::shared_ptr<void> Container::Shared(std::type_index type, const Registration& registration) {
  auto it = instances_.find(type);
  if (it != instances_.end()) return it->second;
  auto instance = Create(type, registration);
  instances_.emplace(type, instance);
  return instance;
}

std::shared_ptr<void> Container::Create(std::type_index type, const Registration& registration) {
  auto& building = Root().building_;
  const std::pair<const Container*, std::type_index> key{this, type};
  if (std::find(building.begin(), building.end(), key) != building.end()) {
    throw ResolveError("di: dependency cycle while building " + registration.typeName);
  }
  building.push_back(key);
  Made made;
  try {
    made = registration.make(*this);
  } catch (...) {
    building.pop_back();
    throw;
  }
  building.pop_back();
  if (made.dispose) disposers_.push_back({made.service, std::move(made.dispose)});
  if (made.initialize) {
    // While entry points are being built, every Initialize waits until all of them exist.
    Container* scope = this;
    while (scope != nullptr && !scope->buildingEntryPoints_) scope = scope->parent_;
    if (scope != nullptr) {
      scope->pendingInitialize_.push_back({made.service, std::move(made.initialize)});
    } else {
      made.initialize();
    }
  }
  return made.service;
}

std::unique_ptr<Container> Container::CreateScope() {
  if (disposed_) throw ResolveError("di: cannot open a child of an ended scope");
  std::unique_ptr<Container> child(new Container(this));
  children_.push_back(child.get());
  return child;
}

void Container::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  std::exception_ptr first;
  auto children = children_;
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    try {
      (*it)->Dispose();
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  children_.clear();
  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
  }
  auto disposers = std::move(disposers_);
  disposers_.clear();
  for (auto it = disposers.rbegin(); it != disposers.rend(); ++it) {
    try {
      it->run();
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  disposers.clear();
  pendingInitialize_.clear();
  instances_.clear();
  registrations_.clear();
  entryPoints_.clear();
  if (first) std::rethrow_exception(first);
}

}  // namespace engine::di
