/*
 * Stores object builders under full resource paths and hands out copies, so registering a path
 * again leaves templates loaded earlier unchanged.
 */
#include "engine/scene/Template.h"

#include <map>
#include <utility>

namespace engine {

namespace {
// Created on first use, so static initialisers in other files may register templates in any order.
std::map<std::string, Template>& Registry() {
  static std::map<std::string, Template> registry;
  return registry;
}

std::string LastPart(const std::string& path) {
  const auto slash = path.find_last_of('/');
  // "Prefabs/Tiger" has its slash at 7, so the text from 8 on, "Tiger", is the name; a path ending
  // in a slash gives an empty one.
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

Template::Template(std::string name, Builder builder) : name_(LastPart(name)), builder_(std::move(builder)) {}

void Template::Build(GameObject& root) const {
  if (builder_) builder_(root);
}

void Template::Register(const std::string& path, Builder builder) {
  Registry()[path] = Template(path, std::move(builder));
}

Template Template::Load(const std::string& path) {
  auto it = Registry().find(path);
  return it == Registry().end() ? Template() : it->second;
}

bool Template::Exists(const std::string& path) { return Registry().count(path) != 0; }

std::vector<std::string> Template::RegisteredPaths() {
  std::vector<std::string> out;
  for (const auto& [path, tmpl] : Registry()) out.push_back(path);
  return out;
}

void Template::ClearRegistry() { Registry().clear(); }

}  // namespace engine
