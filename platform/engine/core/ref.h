#pragma once
// Handles that know when their target has been destroyed.
//
// Everything a scene can refer to (objects, components, assets) derives from Lifetime. A Ref
// keeps a shared "alive" flag next to the raw pointer, so testing a handle is one pointer load
// and one flag load, and a handle outlives its target safely. Main loop only.

#include <memory>
#include <string>
#include <type_traits>

#include "platform/engine/core/errors.h"

namespace engine {

class Lifetime {
 public:
  Lifetime() : alive_(std::make_shared<bool>(true)) {}
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  virtual ~Lifetime() { *alive_ = false; }

  /// False from the moment the target is destroyed, even before its memory goes.
  bool IsAlive() const { return *alive_; }
  const std::shared_ptr<bool>& AliveFlag() const { return alive_; }

  /// Called by the owner only, when the target is torn down; handles test false from then on.
  void MarkDestroyed() { *alive_ = false; }

 private:
  std::shared_ptr<bool> alive_;
};

[[noreturn]] void ThrowNullReference(const char* what);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: an empty handle converts implicitly, as null does
  Ref(T* target)          // NOLINT: as a pointer would
      : target_(target), alive_(target ? target->AliveFlag() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other)  // NOLINT: upcast, as a pointer would
      : target_(other.target_), alive_(other.alive_) {}

  /// False when the handle is empty or its target has been destroyed.
  explicit operator bool() const { return target_ != nullptr && *alive_; }
  bool IsEmpty() const { return target_ == nullptr; }
  bool IsDestroyed() const { return target_ != nullptr && !*alive_; }

  /// The target; throws NullReferenceError when the handle tests false.
  T& Get() const {
    if (!*this) ThrowNullReference(target_ ? "destroyed reference" : "empty reference");
    return *target_;
  }
  T* operator->() const { return &Get(); }
  T& operator*() const { return Get(); }

  /// The raw pointer whatever its state; for identity only, never for use.
  T* Peek() const { return target_; }

  template <class U>
  Ref<U> As() const {
    Ref<U> r;
    if (auto* p = dynamic_cast<U*>(target_)) {
      r.target_ = p;
      r.alive_ = alive_;
    }
    return r;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.target_ == b.target_; }

 private:
  template <class U>
  friend class Ref;
  T* target_ = nullptr;
  std::shared_ptr<bool> alive_;
};

/// A shared handle to an object that lives outside the scene (an SDK's ad, a load operation).
/// Testing it is false while it is empty; using an empty one throws NullReferenceError, so code
/// that checks nothing stops at that step, as with Ref.
template <class T>
class SharedRef {
 public:
  SharedRef() = default;
  SharedRef(std::nullptr_t) {}          // NOLINT: as a pointer would
  SharedRef(std::shared_ptr<T> target)  // NOLINT: as a pointer would
      : target_(std::move(target)) {}

  explicit operator bool() const { return target_ != nullptr; }
  T& Get() const {
    if (!target_) ThrowNullReference("empty reference");
    return *target_;
  }
  T* operator->() const { return &Get(); }
  const std::shared_ptr<T>& shared() const { return target_; }

 private:
  std::shared_ptr<T> target_;
};

}  // namespace engine
