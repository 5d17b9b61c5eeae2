#pragma once
// The roots of the object tree and the walks over it: components' start and per-frame calls,
// the notices they hear, and the removal of destroyed objects.
#include <memory>
#include <vector>

#include "platform/Scene.h"

namespace rps {

class ObjectTree {
 public:
  void add(ScreenObject::Ptr root);
  void detach(const ScreenObject* root);
  // The roots that are not destroyed.
  std::vector<ScreenObject*> roots() const;
  // Every root held, destroyed ones too until their removal.
  const std::vector<ScreenObject::Ptr>& owned() const { return roots_; }
  // The components of every object that is not destroyed, parents before children.
  std::vector<std::shared_ptr<Component>> liveComponents() const;

  // Starts the created, active components that have not started.
  void runStarts() const;
  // The per-frame call of every started, active component.
  void runUpdates() const;
  // Tells every live component that has been told it was created.
  void tellComponents(void (Component::*call)()) const;
  // Tells the components of the objects made, in order, that they were created; then those
  // added elsewhere (to an object that was there before) that have not been told.
  void tellCreated(const std::vector<std::weak_ptr<ScreenObject>>& made) const;

  // Drops the destroyed objects, roots and children.
  void removeDestroyed();
  // Destroys and removes every root that is not kept across screens.
  void removeUnkept();
  // Drops every root at once.
  void clear() { roots_.clear(); }

 private:
  static void tellCreatedOnce(Component& component);

  std::vector<ScreenObject::Ptr> roots_;
  mutable std::size_t lastComponentCount_ = 0;
  std::vector<ScreenObject*> removalWalk_;
};

}  // namespace rps
