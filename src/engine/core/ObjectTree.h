#pragma once
// The roots of the object tree and the walks over it: components' start and per-frame calls,
// the notices they hear, and the removal of destroyed objects.
//
// The list of live components is kept between walks and made again only after the tree's
// shape changed (an object made, moved or destroyed, a component attached): most frames
// change nothing, and several walks run each frame.
#include <cstdint>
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
  using ComponentList = std::vector<std::shared_ptr<Component>>;
  // The components of every object that is not destroyed, parents before children. The list
  // stays as it is while it is held: a walk that changes the tree gets a new one next time.
  std::shared_ptr<const ComponentList> liveComponents() const;
  // Every change to the shape of any tree is reported here (ScreenObject does); a tree walks
  // again after any of them, as an object does not know which tree holds it.
  static void noteChanged() { ++shape_; }
  static void noteDestroyed() {
    ++shape_;
    ++destroys_;
  }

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
  void clear() {
    walk_.reset();
    roots_.clear();
    noteChanged();
  }

 private:
  static void tellCreatedOnce(Component& component);

  std::vector<ScreenObject::Ptr> roots_;
  static inline std::uint64_t shape_ = 1;
  static inline std::uint64_t destroys_ = 0;
  std::uint64_t destroysRemoved_ = 0;
  mutable std::shared_ptr<ComponentList> walk_;
  mutable std::uint64_t walkShape_ = 0;
  std::vector<ScreenObject*> removalWalk_;
};

}  // namespace rps
