#include <algorithm>

#include "engine/core/Runtime.h"
#include "platform/Affine.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/Tween.h"

namespace rps {
namespace {
Affine localMatrix(const ScreenObject& o) {
  return Affine::trs(o.localPosition().xy(), o.localRotation(), {o.localScale().x, o.localScale().y});
}
}  // namespace

// The products run from the root down, as the parents' matrices apply last.
const Affine& ScreenObject::worldTransform() const {
  if (!worldKnown_) {
    world_ = (parent_ ? parent_->worldTransform() : Affine{}) * localMatrix(*this);
    worldKnown_ = true;
  }
  return world_;
}

// Clears one cache flag, picked by the member pointer, here and below. A flag that is already
// clear ends the walk, since working out a child's matrix works out its parents' first, so nothing
// below can still be known. Visibility has one exception: an object hidden by its own flag is
// settled without asking its parent, but then no change above can alter its answer either.
void ScreenObject::forget(bool ScreenObject::*known) {
  if (!(this->*known)) return;
  this->*known = false;
  for (const Ptr& c : children_) c->forget(known);
}

ScreenObject::ScreenObject(std::string name) : name_(std::move(name)) {}
ScreenObject::~ScreenObject() = default;

ScreenObject& ScreenObject::create(std::string name, ScreenObject* parent) {
  Ptr object(new ScreenObject(std::move(name)));
  ScreenObject& ref = *object;
  if (parent) {
    object->parent_ = parent;
    parent->children_.push_back(std::move(object));
    ObjectTree::noteChanged();
  } else {
    Runtime::get().objects().add(std::move(object));
  }
  Runtime::get().screenTable().notifyCreated(ref);
  return ref;
}

// Copies the whole branch with its parts and local placement. Components and the kept and
// destroyed marks are not carried over.
ScreenObject& ScreenObject::clone(const ScreenObject& original, ScreenObject* parent) {
  ScreenObject& copy = create(original.name_, parent);
  copy.tag_ = original.tag_;
  copy.shown_ = original.shown_;
  copy.localPosition_ = original.localPosition_;
  copy.localRotation_ = original.localRotation_;
  copy.localScale_ = original.localScale_;
  // create has already announced the copy, so a matrix or visibility asked for in between would
  // have been cached from the default values.
  copy.forget(&ScreenObject::worldKnown_);
  copy.forget(&ScreenObject::shownKnown_);
  copy.sprite_ = original.sprite_;
  copy.rect_ = original.rect_;
  copy.image_ = original.image_;
  copy.text_ = original.text_;
  copy.button_ = original.button_;
  copy.sortingLayer = original.sortingLayer;
  for (const auto& c : original.children_) clone(*c, &copy);
  return copy;
}

bool ScreenObject::shown() const {
  if (!shownKnown_) {
    shownInTree_ = shown_ && (!parent_ || parent_->shown());
    shownKnown_ = true;
  }
  return shownInTree_;
}

// Destroyed children still count here until they are removed, unlike in findChild.
ScreenObject* ScreenObject::child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

ScreenObject* ScreenObject::findChild(std::string_view name) const {
  for (const auto& c : children_)
    if (!c->destroyed_ && c->name_ == name) return c.get();
  return nullptr;
}

// Each part must name a direct child: "panel/title" goes to the child panel, then to its child
// title. An empty path gives the object itself, and a missing part gives null.
ScreenObject* ScreenObject::findPath(std::string_view path) const {
  const ScreenObject* at = this;
  while (!path.empty() && at) {
    auto slash = path.find('/');
    at = at->findChild(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<ScreenObject*>(at);
}

void ScreenObject::setParent(ScreenObject* parent, bool keepWorldPosition) {
  Vec3 world = position();
  Ptr self = shared_from_this();
  if (parent_) {
    std::erase_if(parent_->children_, [&](const Ptr& c) { return c.get() == this; });
  } else {
    Runtime::get().objects().detach(this);
  }
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(self);
  } else {
    parent_ = nullptr;
    Runtime::get().objects().add(self);
  }
  ObjectTree::noteChanged();
  forget(&ScreenObject::worldKnown_);
  forget(&ScreenObject::shownKnown_);
  if (keepWorldPosition) setPosition(world);
}

// Depth is not inherited: z is the object's own, whatever the parents hold.
Vec3 ScreenObject::position() const {
  Vec2 p = parent_ ? parent_->worldTransform().apply(localPosition_.xy()) : localPosition_.xy();
  return {p.x, p.y, localPosition_.z};
}

void ScreenObject::setPosition(Vec3 world) {
  Vec2 local = parent_ ? parent_->worldTransform().inverse().apply(world.xy()) : world.xy();
  localPosition_ = {local.x, local.y, world.z};
  forget(&ScreenObject::worldKnown_);
}

// Angles add up to the root without wrapping: 270 degrees under a parent at 180 gives 450.
float ScreenObject::rotation() const {
  float r = 0;
  for (const ScreenObject* o = this; o; o = o->parent_) r += o->localRotation_;
  return r;
}

void ScreenObject::setRotation(float worldDegrees) {
  localRotation_ = worldDegrees - (parent_ ? parent_->rotation() : 0.0f);
  forget(&ScreenObject::worldKnown_);
}

Vec2 ScreenObject::worldScale() const {
  Vec2 s{1, 1};
  for (const ScreenObject* o = this; o; o = o->parent_) s = {s.x * o->localScale_.x, s.y * o->localScale_.y};
  return s;
}

Vec2 ScreenObject::localToWorld(Vec2 local) const { return worldTransform().apply(local); }
Vec2 ScreenObject::worldToLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
Affine ScreenObject::localToWorldTransform() const { return worldTransform(); }

SpritePart& ScreenObject::addSprite(SpriteRef sprite) {
  // emplace starts a fresh part, so a second call drops the earlier settings, such as a flip.
  // addImage, addText and addButton do the same.
  sprite_.emplace();
  sprite_->sprite = std::move(sprite);
  return *sprite_;
}

Rect ScreenObject::spriteBounds() const {
  if (!sprite_ || !sprite_->sprite) {
    Vec3 p = position();
    return {p.x, p.y, 0, 0};
  }
  const Sprite& s = *sprite_->sprite;
  float w = s.worldWidth(), h = s.worldHeight();
  // A flip mirrors the pivot: with a pivot of 0.2 and a width of 10, the left edge lies at -8 and
  // the right one at 2, instead of -2 and 8.
  float px = sprite_->flipX ? 1.0f - s.pivotX : s.pivotX;
  Vec2 corners[4] = {{-px * w, -s.pivotY * h},
                     {(1 - px) * w, -s.pivotY * h},
                     {(1 - px) * w, (1 - s.pivotY) * h},
                     {-px * w, (1 - s.pivotY) * h}};
  // A turned sprite has no corner that is surely the lowest or leftmost, so all four are mapped
  // and the box is grown around them.
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (Vec2 c : corners) {
    Vec2 w2 = localToWorld(c);
    minX = std::min(minX, w2.x);
    maxX = std::max(maxX, w2.x);
    minY = std::min(minY, w2.y);
    maxY = std::max(maxY, w2.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

RectLayout& ScreenObject::addRect(RectLayout layout) {
  rect_ = layout;
  return *rect_;
}

Vec2 ScreenObject::parentRectSize() const { return parent_ && parent_->rect_ ? parent_->rectSize() : Vec2{0, 0}; }
Vec2 ScreenObject::parentRectPivot() const {
  return parent_ && parent_->rect_ ? parent_->rect_->pivot : Vec2{0.5f, 0.5f};
}

// A stretched element takes its parent's size, which may itself be stretched, so the question
// climbs to the first one that is not. Its own size counts only when the parent has no rectangle.
Vec2 ScreenObject::rectSize() const {
  if (!rect_) return {0, 0};
  if (rect_->stretch && parent_ && parent_->rect_) return parent_->rectSize();
  return rect_->size;
}

namespace {
// The anchored positions of the elements whose parent's rectangle follows `o`'s.
void collectAnchored(const ScreenObject& o, std::vector<std::pair<ScreenObject*, Vec2>>& out) {
  for (const auto& child : o.children()) {
    if (!child->rect()) continue;
    out.emplace_back(child.get(), child->anchoredPosition());
    // Below an element that does not stretch nothing shifts, as its size stays the same.
    if (child->rect()->stretch) collectAnchored(*child, out);
  }
}
}  // namespace

// Anchored positions are derived from the local position and the parent's size, so they are read
// before the change and written back after it. For a child with anchor x 1 in a parent of pivot
// 0.5 and width 100, the anchor lies at 50, and an anchored x of -10 means local 40. At width 200
// the anchor lies at 100 and local becomes 90.
void ScreenObject::setRectSize(Vec2 size) {
  if (!rect_) return;
  std::vector<std::pair<ScreenObject*, Vec2>> kept;
  collectAnchored(*this, kept);
  rect_->size = size;
  for (auto& [element, anchored] : kept) element->setAnchoredPosition(anchored);
}

// The anchor point is measured from the parent's pivot, where local coordinates start. Without a
// parent rectangle the size is zero, so the anchored and local positions are the same.
Vec2 ScreenObject::anchoredPosition() const {
  if (!rect_) return localPosition_.xy();
  Vec2 size = parentRectSize(), pivot = parentRectPivot();
  Vec2 anchorRef{(rect_->anchor.x - pivot.x) * size.x, (rect_->anchor.y - pivot.y) * size.y};
  return localPosition_.xy() - anchorRef;
}

void ScreenObject::setAnchoredPosition(Vec2 p) {
  if (!rect_) {
    localPosition_ = {p.x, p.y, localPosition_.z};
    forget(&ScreenObject::worldKnown_);
    return;
  }
  Vec2 size = parentRectSize(), pivot = parentRectPivot();
  Vec2 anchorRef{(rect_->anchor.x - pivot.x) * size.x, (rect_->anchor.y - pivot.y) * size.y};
  Vec2 local = anchorRef + p;
  localPosition_ = {local.x, local.y, localPosition_.z};
  forget(&ScreenObject::worldKnown_);
}

ImagePart& ScreenObject::addImage(SpriteRef sprite) {
  if (!rect_) rect_.emplace();
  image_.emplace();
  image_->sprite = std::move(sprite);
  return *image_;
}

void ScreenObject::setNativeSize() {
  if (!image_ || !image_->sprite) return;
  if (!rect_) rect_.emplace();
  // A sprite 2.5 world units wide gives a rectangle 250 wide.
  rect_->size = {image_->sprite->worldWidth() * 100.0f, image_->sprite->worldHeight() * 100.0f};
}

TextPart& ScreenObject::addText(std::string text) {
  if (!rect_) rect_.emplace();
  text_.emplace();
  text_->text = std::move(text);
  return *text_;
}

ButtonPart& ScreenObject::addButton(std::function<void()> onClick) {
  button_.emplace();
  button_->onClick = std::move(onClick);
  return *button_;
}

// The nearest layer set on the way up wins, and a layer explicitly set to 0 counts as set, so it
// overrides a parent's.
int ScreenObject::effectiveSortingLayer() const {
  for (const ScreenObject* o = this; o; o = o->parent_)
    if (o->sortingLayer) return *o->sortingLayer;
  return 0;
}

void ScreenObject::attach(const std::shared_ptr<Component>& component) {
  component->object_ = this;
  components_.push_back(component);
  ObjectTree::noteChanged();
  // Outside a screen's assembly a component hears of its creation at once.
  if (!Runtime::get().screenTable().assembling()) {
    component->createdCalled_ = true;
    component->created();
  }
}

// Nothing is freed here: the object stays in the tree until the frame's removal stage, so code
// still running in this frame can go on using its pointers. The children are marked as well, so
// each answers for itself without looking up the tree.
void ScreenObject::destroy() {
  destroyed_ = true;
  ObjectTree::noteDestroyed();
  for (const auto& c : children_) c->destroy();
}

void ScreenObject::keepAcrossScreens() {
  if (parent_) {
    log::warning("Only a root object can be kept across screens: " + name_);
    return;
  }
  kept_ = true;
}

// ---- components --------------------------------------------------------------------------------

Component::~Component() = default;

bool Component::active() const { return enabled_ && object_ && object_->shown() && !object_->destroyed(); }

void Component::schedule(std::string name, float delaySeconds, std::function<void()> call) {
  Runtime::get().scheduler().schedule(*this, std::move(name), delaySeconds, std::move(call));
}
void Component::cancelScheduled(std::string_view name) { Runtime::get().scheduler().cancel(*this, name); }
bool Component::isScheduled(std::string_view name) const { return Runtime::get().scheduler().scheduled(*this, name); }

void Component::startRoutine(Routine routine) {
  if (routine.done()) return;
  auto owned = std::make_unique<Routine>(std::move(routine));
  // The routine lives on the heap because its first step may start another one and make routines_
  // grow; that moves the owning pointers but not the routine itself. One that finishes at once
  // stays listed until Scheduler::runRoutines clears it.
  Routine* raw = owned.get();
  routines_.push_back(std::move(owned));
  // Like a call: the routine runs at once up to its first wait.
  raw->step();
}

void Component::stopRoutines() {
  // The running routine is only marked by stop. Erasing it here would destroy it under its own
  // step, which still reads its members after the resume.
  for (const auto& routine : routines_) routine->stop();
  // A routine that is running (the one that asked) keeps its place until it yields.
  std::erase_if(routines_, [](const std::unique_ptr<Routine>& r) { return !r->running(); });
}

// ---- lookups -----------------------------------------------------------------------------------

namespace scene {
namespace {
bool matches(const ScreenObject& o, std::string_view key) { return o.name() == key || o.tag() == key; }

// Looks at an object before its children, depth first. With shownOnly a hidden object cuts off its
// whole branch, so checking each object's own flag on the way down is enough.
ScreenObject* findIn(ScreenObject* o, std::string_view key, bool shownOnly) {
  if (o->destroyed() || (shownOnly && !o->shownSelf())) return nullptr;
  if (matches(*o, key)) return o;
  for (const auto& c : o->children())
    if (ScreenObject* hit = findIn(c.get(), key, shownOnly)) return hit;
  return nullptr;
}
// Goes on below a match, so that a namesake nested inside another is collected too.
void everyMatch(ScreenObject* o, std::string_view key, bool shownOnly, std::vector<ScreenObject*>& out) {
  if (o->destroyed() || (shownOnly && !o->shownSelf())) return;
  if (matches(*o, key)) out.push_back(o);
  for (const auto& c : o->children()) everyMatch(c.get(), key, shownOnly, out);
}
// Hidden objects are included; only destroyed branches are left out.
void tagged(ScreenObject* o, std::string_view tag, std::vector<ScreenObject*>& out) {
  if (o->destroyed()) return;
  if (o->tag() == tag) out.push_back(o);
  for (const auto& c : o->children()) tagged(c.get(), tag, out);
}
}  // namespace

std::vector<ScreenObject*> roots() { return Runtime::get().objects().roots(); }

ScreenObject* find(std::string_view nameOrTag, bool shownOnly) {
  auto slash = nameOrTag.find('/');
  std::string_view first = nameOrTag.substr(0, slash);
  if (slash == std::string_view::npos) {
    for (ScreenObject* r : roots())
      if (ScreenObject* hit = findIn(r, first, shownOnly)) return hit;
    return nullptr;
  }
  // Every match of the first part is tried in turn, as two panels may share a name.
  std::vector<ScreenObject*> outers;
  for (ScreenObject* r : roots()) everyMatch(r, first, shownOnly, outers);
  for (ScreenObject* hit : outers) {
    // The rest of the path is searched below the match, by name or tag at any depth.
    std::string_view rest = nameOrTag.substr(slash + 1);
    for (const auto& c : hit->children()) {
      auto inner = rest.find('/');
      std::string_view key = rest.substr(0, inner);
      if (ScreenObject* below = findIn(c.get(), key, shownOnly)) {
        if (inner == std::string_view::npos) return below;
        // From the third part on the path is strict, as findPath takes direct children by name
        // only. For "Shop/Title/Icon", Icon must sit right under the first Title found in that
        // branch; otherwise the search moves on to the next child of Shop, then to the next Shop.
        if (ScreenObject* deeper = below->findPath(rest.substr(inner + 1))) return deeper;
      }
    }
  }
  return nullptr;
}

std::vector<ScreenObject*> findWithTag(std::string_view tag) {
  std::vector<ScreenObject*> out;
  for (ScreenObject* r : roots()) tagged(r, tag, out);
  return out;
}
}  // namespace scene

}  // namespace rps
