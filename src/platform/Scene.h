#pragma once
// Screen objects and their components: the tree every screen is made of.
//
// A screen object has a name, a tag, a shown/hidden state, a parent and children, a local
// transform (position, rotation about z in degrees, scale) and optional visual parts: a world
// sprite, a layout rectangle (interface elements), an image, a text label, a button. Behaviour
// lives in components attached to objects. Objects are owned by their parent (or by the
// runtime for roots); every reference that crosses frames is an ObjectRef or a
// ComponentRef<T>, which reads as empty once its target has gone.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Affine.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Texture.h"

namespace rps {

class ScreenObject;
class Component;

using ObjectRef = std::weak_ptr<ScreenObject>;
template <class T>
using ComponentRef = std::weak_ptr<T>;

// A world-space picture ("sprite renderer"). `color` is the material tint.
struct SpritePart {
  SpriteRef sprite;
  Color color;
  bool flipX = false;
};

// Anchored placement inside the parent's rectangle, in layout units. The object's local
// position is the pivot's place in the parent's space; the anchored position is that place
// relative to the anchor point of the parent's rectangle.
struct RectLayout {
  Vec2 anchor{0.5f, 0.5f};  // fraction of the parent's rectangle
  Vec2 pivot{0.5f, 0.5f};   // fraction of this rectangle
  Vec2 size{100, 100};
  bool stretch = false;  // fills the parent's rectangle whatever `size` says
};

struct ImagePart {
  SpriteRef sprite;
  Color color;
  bool preserveAspect = false;
  bool catchesPointer = true;
  // On a screen wider than the game's column the picture is also drawn across the sides, over
  // everything, its rows stretched to them: for a background whose rows each have one colour.
  bool carriedToSides = false;
};

enum class FontFace { Headline, Body };
enum class TextAlign { Left, Center, Right };

struct TextPart {
  std::string text;
  FontFace font = FontFace::Body;
  float size = 26;  // layout units
  Color color = Color::rgb(0xFFFFFF);
  TextAlign align = TextAlign::Center;
  Color outlineColor = Color::rgb(0x17324D);
  float outline = 0;  // outline width in layout units; 0 for none
  // A text wider than its label shrinks to fit, down to this part of its size (0: no floor);
  // a longer one is cut and ends with an ellipsis.
  float smallest = 0;
};

struct ButtonPart {
  bool interactable = true;
  std::function<void()> onClick;
};

// Pointer events for components. Press goes to the handler on the topmost object hit (or
// its nearest ancestor with a handler); release goes to the pressed handler, with the object
// that lies under the pointer at release (or nullptr).
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void onPointerDown() {}
  virtual void onPointerUp(ScreenObject* underPointer) { (void)underPointer; }
};

class Component : public std::enable_shared_from_this<Component> {
 public:
  virtual ~Component();
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  ScreenObject& object() const { return *object_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; }
  // Enabled and on a shown object.
  bool active() const;

  // Called once, after every object of its screen exists (or at once for objects made later).
  virtual void created() {}
  // Called once before the component's first frame.
  virtual void start() {}
  // Called once per frame while active.
  virtual void update() {}
  // Called on created components when the screen's size has changed, after the camera and the
  // screen measures follow it: whatever a component placed or scaled by the screen, it places
  // again (one that has not started yet may also be started later, by the new measures).
  virtual void screenResized() {}
  // Called on created components when the app goes to the background (another app covers it,
  // its window is minimised or loses the focus) and when it is back. The game clock stands
  // still and the playing sounds are paused in between.
  virtual void appBackground() {}
  virtual void appForeground() {}

  // Delayed calls by name, on the game clock; they end silently with the component.
  void schedule(std::string name, float delaySeconds, std::function<void()> call);
  void cancelScheduled(std::string_view name);
  bool isScheduled(std::string_view name) const;

  // Timed routines owned by this component; they end silently with it.
  void startRoutine(Routine routine);
  void stopRoutines();

  template <class T>
  ComponentRef<T> ref() {
    return std::static_pointer_cast<T>(shared_from_this());
  }

 private:
  friend class ScreenObject;
  friend class ObjectTree;
  friend class Scheduler;
  ScreenObject* object_ = nullptr;
  bool enabled_ = true;
  bool createdCalled_ = false;
  bool startCalled_ = false;
  std::vector<std::unique_ptr<Routine>> routines_;
};

// A controller others reach as T::live(): T derives from Component and from Published<T>, and
// publishes itself when it is created. The reference reads as empty once its object has gone.
template <class T>
class Published {
 public:
  static T* live() { return instance.lock().get(); }

 protected:
  // The first one published stays live until it goes; a later one takes over only then.
  void publishUnlessLive() {
    if (!live()) publishReplacing();
  }
  // This one is live from now on, in place of any earlier one.
  void publishReplacing() { instance = static_cast<T*>(this)->template ref<T>(); }

  static inline ComponentRef<T> instance;
};

class ScreenObject : public std::enable_shared_from_this<ScreenObject> {
 public:
  using Ptr = std::shared_ptr<ScreenObject>;

  // A new object under `parent`, or a new root when `parent` is null.
  static ScreenObject& create(std::string name, ScreenObject* parent = nullptr);
  // A deep copy of `original`'s tree (parts, names, tags, transforms; no components).
  static ScreenObject& clone(const ScreenObject& original, ScreenObject* parent);

  ~ScreenObject();
  ScreenObject(const ScreenObject&) = delete;
  ScreenObject& operator=(const ScreenObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }

  bool shownSelf() const { return shown_; }
  bool shown() const;  // this object and every ancestor are shown
  void setShown(bool shown) {
    shown_ = shown;
    forget(&ScreenObject::shownKnown_);
  }

  ScreenObject* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  ScreenObject* child(std::size_t index) const;
  ScreenObject* findChild(std::string_view name) const;
  // A descendant by path "A/B/C" of child names.
  ScreenObject* findPath(std::string_view path) const;
  void setParent(ScreenObject* parent, bool keepWorldPosition = true);

  // Local transform.
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) {
    localPosition_ = p;
    forget(&ScreenObject::worldKnown_);
  }
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees) {
    localRotation_ = degrees;
    forget(&ScreenObject::worldKnown_);
  }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    forget(&ScreenObject::worldKnown_);
  }

  // World transform (the camera's world, origin at the centre of the view).
  Vec3 position() const;
  void setPosition(Vec3 world);
  float rotation() const;
  void setRotation(float worldDegrees);
  Vec2 worldScale() const;  // product of the local scales up the tree
  Vec2 localToWorld(Vec2 local) const;
  Vec2 worldToLocal(Vec2 world) const;
  // What localToWorld applies, for one who converts many points: its inverse is worldToLocal's.
  Affine localToWorldTransform() const;

  // Parts.
  SpritePart* sprite() { return sprite_ ? &*sprite_ : nullptr; }
  const SpritePart* sprite() const { return sprite_ ? &*sprite_ : nullptr; }
  SpritePart& addSprite(SpriteRef sprite);
  // World-space bounds of the sprite (axis-aligned), as {minX, minY, width, height}.
  Rect spriteBounds() const;

  RectLayout* rect() { return rect_ ? &*rect_ : nullptr; }
  const RectLayout* rect() const { return rect_ ? &*rect_ : nullptr; }
  RectLayout& addRect(RectLayout layout = {});
  Vec2 rectSize() const;  // resolved size (stretch included)
  // Gives the layout rectangle a new size; the elements inside keep their anchored positions
  // (those inside a stretched child too), as anchored elements do when their parent resizes.
  void setRectSize(Vec2 size);
  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 p);

  ImagePart* image() { return image_ ? &*image_ : nullptr; }
  const ImagePart* image() const { return image_ ? &*image_ : nullptr; }
  ImagePart& addImage(SpriteRef sprite = nullptr);
  void setNativeSize();  // the rectangle takes the image sprite's own size

  TextPart* text() { return text_ ? &*text_ : nullptr; }
  const TextPart* text() const { return text_ ? &*text_ : nullptr; }
  TextPart& addText(std::string text = {});

  ButtonPart* button() { return button_ ? &*button_ : nullptr; }
  const ButtonPart* button() const { return button_ ? &*button_ : nullptr; }
  ButtonPart& addButton(std::function<void()> onClick = {});

  // Objects drawn later lie on top; an object without its own layer takes its parent's.
  std::optional<int> sortingLayer;
  int effectiveSortingLayer() const;

  // Components.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attach(component);
    return ref;
  }
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  // Removal at the end of the frame, with its children, components, routines and tweens.
  void destroy();
  bool destroyed() const { return destroyed_; }
  // A root that survives screen changes.
  void keepAcrossScreens();
  bool keptAcrossScreens() const { return kept_; }
  // A hidden part the player is likely to open next (the menu's search, the match's result): its
  // pictures are drawn and made ahead before those of the screen's other hidden parts.
  void opensSoon() { opensSoon_ = true; }
  bool willOpenSoon() const { return opensSoon_; }

  ObjectRef ref() { return weak_from_this(); }
  const std::vector<Ptr>& children() const { return children_; }

 private:
  friend class ObjectTree;
  explicit ScreenObject(std::string name);
  void attach(const std::shared_ptr<Component>& component);
  Vec2 parentRectSize() const;
  Vec2 parentRectPivot() const;
  // The world transform, worked out once for as long as neither this object's transform nor an
  // ancestor's changes (many objects ask for their own and their parents' each frame).
  const Affine& worldTransform() const;
  // What this object takes from its ancestors (its world transform, whether it is shown) is
  // worked out again for it and its descendants, by the flag that says it is known. An object
  // that knows it has a parent that knows it: below one that does not, none does.
  void forget(bool ScreenObject::*known);

  std::string name_;
  std::string tag_;
  bool shown_ = true;
  bool destroyed_ = false;
  bool kept_ = false;
  bool opensSoon_ = false;
  ScreenObject* parent_ = nullptr;
  std::vector<Ptr> children_;
  Vec3 localPosition_;
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  mutable Affine world_;
  mutable bool worldKnown_ = false;
  mutable bool shownInTree_ = false;  // shown(), while shownKnown_
  mutable bool shownKnown_ = false;
  std::optional<SpritePart> sprite_;
  std::optional<RectLayout> rect_;
  std::optional<ImagePart> image_;
  std::optional<TextPart> text_;
  std::optional<ButtonPart> button_;
  std::vector<std::shared_ptr<Component>> components_;
};

// Looks up live objects of the current screens.
namespace scene {
// Every live root, in creation order.
std::vector<ScreenObject*> roots();
// The first shown object (depth-first over the roots) whose name or tag is `nameOrTag`;
// a path "OUTER/INNER" picks INNER below OUTER.
ScreenObject* find(std::string_view nameOrTag, bool shownOnly = true);
std::vector<ScreenObject*> findWithTag(std::string_view tag);
// Whether a press could reach `o` now, and if not, why: the centre of what it shows must be on
// the screen (not parked beyond an edge or still sliding in) and a press there must reach `o` or
// one of its children (no open card or panel that catches the pointer lies on top of it).
enum class Reach { Reachable, Hidden, OffScreen, Covered };
Reach reach(const ScreenObject& o);
bool reachable(const ScreenObject& o);
// The topmost object that catches a press at the centre of what `o` shows; null when none does.
ScreenObject* topmostAt(const ScreenObject& o);
// The world-space box {minX, minY, width, height} around what `o` shows (its rectangle, else its
// sprite, else its place).
Rect worldBounds(const ScreenObject& o);
template <class T>
T* findComponent() {
  for (ScreenObject* root : roots()) {
    std::vector<ScreenObject*> stack{root};
    while (!stack.empty()) {
      ScreenObject* o = stack.back();
      stack.pop_back();
      if (o->destroyed()) continue;
      if (T* t = o->getComponent<T>()) return t;
      for (const auto& c : o->children()) stack.push_back(c.get());
    }
  }
  return nullptr;
}
}  // namespace scene

}  // namespace rps
