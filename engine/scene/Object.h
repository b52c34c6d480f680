#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Vector3.h"

namespace engine {

class GameObject;
class Transform;
class Template;
template <class T>
class Handle;

// Base of everything the engine creates for the game: GameObject and
// Component. An Object is owned by the engine (a scene object by the scene,
// a component by its object); game code holds Handle<T> to keep references
// across frames. Objects cannot be copied.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // A number unique to this object for the whole run (never reused).
  std::uint64_t GetInstanceID() const { return instanceId_; }
  // Name of the object (a component answers with its object's name).
  virtual const std::string& GetName() const = 0;
  // Text form for the debug log: "Name (Kind)", e.g. "TankSound(Clone) (GameObject)".
  std::string ToString() const;
  // True once Destroy has been called; the object stays usable until the end of the frame.
  bool IsDestroyRequested() const { return destroyRequested_; }

  // Asks for `object` (a GameObject with its children, or one Component) to
  // be deleted at the end of the frame, or `delay` seconds of game time later.
  // Until then it stays readable and keeps getting its hooks; OnDisable and
  // OnDestroy run just before it goes. Null, or a second request, is ignored.
  // A Transform cannot be destroyed on its own (reported, ignored).
  static void Destroy(Object* object, float delay = 0.0f);
  template <class T>
  static void Destroy(const Handle<T>& handle, float delay = 0.0f) {
    Destroy(static_cast<Object*>(handle.Get()), delay);
  }

  // Creates an object from a template: the template's builder runs on a new
  // object named template name + "(Clone)"; then the object is placed at
  // `position` with world rotation `rotationZ` (degrees), under `parent` if
  // given. Awake (and OnEnable) of all its components run after the builder
  // has finished, before this returns; Start runs later, before their first
  // Update. An empty template gives nullptr (reported).
  static GameObject* Instantiate(const Template& tmpl, const Vector3& position, float rotationZ,
                                 Transform* parent = nullptr);
  // As above, keeping the position and rotation the builder gave.
  static GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr);
  // As above at `position`, keeping the builder's rotation.
  static GameObject* Instantiate(const Template& tmpl, const Vector3& position);

  // Keeps the root of `object` (and so its whole tree) alive across scene loads.
  static void DontDestroyOnLoad(GameObject* object);

  // Every component of type T (subclasses included) in creation order. By
  // default only those whose object is active in the hierarchy; objects
  // awaiting destruction are included until they are deleted.
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
  // The first of FindObjectsOfType<T>(), or nullptr.
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false);

  // Engine-internal: the handle slot of this object.
  std::uint32_t HandleIndex() const { return handleIndex_; }
  std::uint32_t HandleGeneration() const { return handleGeneration_; }

 protected:
  Object();
  // Short kind name used by ToString ("GameObject", "Transform", or the component's kind).
  virtual std::string KindName() const = 0;

 private:
  friend struct World;
  std::uint64_t instanceId_ = 0;
  std::uint32_t handleIndex_ = 0;
  std::uint32_t handleGeneration_ = 0;
  bool destroyRequested_ = false;
  bool deleting_ = false;  // picked for deletion in the current batch
};

// The same operations for code outside components.
inline void Destroy(Object* object, float delay = 0.0f) { Object::Destroy(object, delay); }
template <class T>
inline void Destroy(const Handle<T>& handle, float delay = 0.0f) {
  Object::Destroy(handle, delay);
}
GameObject* Instantiate(const Template& tmpl, const Vector3& position, float rotationZ, Transform* parent = nullptr);
GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr);
GameObject* Instantiate(const Template& tmpl, const Vector3& position);
inline void DontDestroyOnLoad(GameObject* object) { Object::DontDestroyOnLoad(object); }
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return Object::FindObjectsOfType<T>(includeInactive);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return Object::FindObjectOfType<T>(includeInactive);
}

}  // namespace engine
