#pragma once

#include <memory>

namespace engine {

// Base of everything the engine can destroy while others still point at it
// (scene objects and components). Each object carries a life token; a Ref
// watches the token, so a reference to a destroyed object reads as empty instead
// of dangling.
class Object {
 public:
  Object() : life_(std::make_shared<char>(0)) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // The token that expires when this object is deleted.
  std::weak_ptr<const void> Life() const { return life_; }

 private:
  std::shared_ptr<const void> life_;
};

}  // namespace engine
