#pragma once
// Object: the base of everything a weak handle can point at (scene objects and components).
// Ref<T>: a weak handle. It reads as empty once its target has been destroyed, so a stale reference
// is detectable and never dangles. Copying a Ref is cheap (one shared counter); reading it costs a
// test of the shared token, no cast: the handle keeps its target's address as a T.
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint64_t instanceId() const { return id_; }
  // True from the moment destruction is requested until the end of the frame, when it happens.
  bool destroyPending() const { return destroyPending_; }

  struct Token {
    Object* target;
  };
  const std::shared_ptr<Token>& token() const { return token_; }

 protected:
  // Called by the owner right before the object goes: from here on every Ref reads as empty.
  void expireHandles() { token_->target = nullptr; }

 private:
  friend class World;
  friend class SceneObject;
  std::shared_ptr<Token> token_;
  std::uint64_t id_;
  bool destroyPending_ = false;  // asked for itself, or (scene objects, components) through its object or a parent
  bool destroyAsked_ = false;    // asked for itself
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : token_(target ? static_cast<const Object*>(target)->token() : nullptr), target_(target) {}
  Ref(T& target) : token_(static_cast<const Object&>(target).token()), target_(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : token_(other.token_), target_(other.get()) {}

  T* get() const { return token_ && token_->target ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool empty() const { return get() == nullptr; }
  void reset() {
    token_.reset();
    target_ = nullptr;
  }

  // Two handles are equal when they name the same target, or are both empty.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return static_cast<const void*>(rawTarget()) == static_cast<const void*>(other.rawTarget());
  }
  bool operator==(std::nullptr_t) const { return empty(); }
  bool operator==(const T* p) const { return get() == p; }

  template <class U>
  Ref<U> as() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  const Object* rawTarget() const { return token_ ? token_->target : nullptr; }

 private:
  template <class U>
  friend class Ref;
  std::shared_ptr<Object::Token> token_;
  T* target_ = nullptr;  // valid while the token's target lives
};

}  // namespace engine
