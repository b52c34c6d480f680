#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A recipe for objects: a name and a builder that fills in a freshly made
// object (adds components, sets fields, makes children). Instantiate runs
// the builder on a new object named name + "(Clone)". A Template is a small
// value: copy it into fields (a tank's shell, its explosion effect).
// Templates can also be registered under a resource path ("TankSound",
// "Prefabs/Enemy/Tiger") and looked up by it.
class Template {
 public:
  using Builder = std::function<void(GameObject& root)>;

  Template() = default;
  // A template called `name` (the last part of a path is used for the
  // clone's name: "Prefabs/Tiger" makes "Tiger(Clone)").
  Template(std::string name, Builder builder);

  const std::string& GetName() const { return name_; }
  // True when the template can build something.
  bool IsValid() const { return static_cast<bool>(builder_); }
  explicit operator bool() const { return IsValid(); }
  // Engine-internal: runs the builder on `root`.
  void Build(GameObject& root) const;

  // Registers `builder` under `path` (replacing one of the same path).
  static void Register(const std::string& path, Builder builder);
  // The template registered under `path`, or an empty template.
  static Template Load(const std::string& path);
  static bool Exists(const std::string& path);
  // Paths registered so far, sorted.
  static std::vector<std::string> RegisteredPaths();
  // Forgets every registered template (tests).
  static void ClearRegistry();

 private:
  std::string name_;
  Builder builder_;
};

}  // namespace engine
