#include "engine/core/ObjectTree.h"

#include <algorithm>

namespace rps {
namespace {
void collect(ScreenObject* o, std::vector<ScreenObject*>& out) {
  if (o->destroyed()) return;
  out.push_back(o);
  for (const auto& c : o->children()) collect(c.get(), out);
}

// The components of the objects in the same order as collect() lists the objects.
void collectComponents(const ScreenObject* o, std::vector<std::shared_ptr<Component>>& out) {
  if (o->destroyed()) return;
  out.insert(out.end(), o->components().begin(), o->components().end());
  for (const auto& c : o->children()) collectComponents(c.get(), out);
}
}  // namespace

void ObjectTree::tellCreatedOnce(Component& component) {
  if (component.createdCalled_) return;
  component.createdCalled_ = true;
  component.created();
}

void ObjectTree::add(ScreenObject::Ptr root) {
  roots_.push_back(std::move(root));
  noteChanged();
}

void ObjectTree::detach(const ScreenObject* root) {
  std::erase_if(roots_, [&](const ScreenObject::Ptr& r) { return r.get() == root; });
  noteChanged();
}

std::vector<ScreenObject*> ObjectTree::roots() const {
  std::vector<ScreenObject*> out;
  for (const auto& r : roots_)
    if (!r->destroyed()) out.push_back(r.get());
  return out;
}

std::shared_ptr<const ObjectTree::ComponentList> ObjectTree::liveComponents() const {
  if (walk_ && walkShape_ == shape_) return walk_;
  // A list still held by a walk under way stays as it is; otherwise its room is used again.
  if (!walk_ || walk_.use_count() > 1) walk_ = std::make_shared<ComponentList>();
  walk_->clear();
  for (const auto& r : roots_) collectComponents(r.get(), *walk_);
  walkShape_ = shape_;
  return walk_;
}

void ObjectTree::runStarts() const {
  const auto walk = liveComponents();
  for (const auto& c : *walk) {
    if (c->startCalled_ || !c->createdCalled_ || !c->active() || c->object().destroyed()) continue;
    c->startCalled_ = true;
    c->start();
  }
}

void ObjectTree::runUpdates() const {
  const auto walk = liveComponents();
  for (const auto& c : *walk) {
    if (!c->startCalled_ || !c->active() || c->object().destroyed()) continue;
    c->update();
  }
}

void ObjectTree::tellComponents(void (Component::*call)()) const {
  const auto walk = liveComponents();
  for (const auto& c : *walk)
    if (c->createdCalled_ && !c->object().destroyed()) ((*c).*call)();
}

void ObjectTree::tellCreated(const std::vector<std::weak_ptr<ScreenObject>>& made) const {
  // Every object of the screen exists before any component hears of it.
  for (const auto& weak : made) {
    auto object = weak.lock();
    if (!object || object->destroyed()) continue;
    for (const auto& c : object->components()) tellCreatedOnce(*c);
  }
  const auto walk = liveComponents();
  for (const auto& c : *walk) tellCreatedOnce(*c);
}

void ObjectTree::removeDestroyed() {
  if (destroysRemoved_ == destroys_) return;
  destroysRemoved_ = destroys_;
  // Components go with their objects, as they would without the kept list.
  walk_.reset();
  std::erase_if(roots_, [](const ScreenObject::Ptr& r) { return r->destroyed(); });
  // Kept between removals, so that this walk allocates nothing.
  removalWalk_.clear();
  for (const auto& r : roots_) collect(r.get(), removalWalk_);
  for (ScreenObject* o : removalWalk_)
    std::erase_if(o->children_, [](const ScreenObject::Ptr& c) { return c->destroyed(); });
  removalWalk_.clear();
  noteChanged();
}

void ObjectTree::removeUnkept() {
  for (const auto& r : roots_)
    if (!r->keptAcrossScreens()) r->destroy();
  removeDestroyed();
}

}  // namespace rps
