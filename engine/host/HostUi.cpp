// The host's side that meets the drawing and UI code: clicks through the
// pointer dispatcher, labels and colours, frames drawn by the software
// renderer, and the windowed loop (which draws on the graphics card).

#include "engine/host/Host.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/host/LoopClock.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowLayout.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/DropdownList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

bool Host::Click(const std::string& name) { return PointerDispatcher::ClickObject(name); }
bool Host::Press(const std::string& name) { return PointerDispatcher::PressObject(name); }
bool Host::Release(const std::string& name) { return PointerDispatcher::ReleaseObject(name); }

std::optional<std::string> Host::GetText(const std::string& name) const {
  const GameObject* object = FindAny(name);
  if (!object) return std::nullopt;
  const Text* label = object->GetComponent<Text>();
  if (!label) label = object->GetComponentInChildren<Text>(true);
  if (!label) return std::nullopt;
  return label->text;
}

std::optional<Color> Host::GetColor(const std::string& name) const {
  const GameObject* object = FindAny(name);
  if (!object) return std::nullopt;
  if (const Graphic* graphic = object->GetComponent<Graphic>()) return graphic->color;
  if (const SpriteRenderer* sprite = object->GetComponent<SpriteRenderer>()) return sprite->color;
  return std::nullopt;
}

std::optional<bool> Host::IsEnabled(const std::string& name) const {
  const GameObject* object = FindAny(name);
  if (!object) return std::nullopt;
  if (const Graphic* graphic = object->GetComponent<Graphic>()) return graphic->IsEnabled();
  if (const SpriteRenderer* sprite = object->GetComponent<SpriteRenderer>()) return sprite->IsEnabled();
  return std::nullopt;
}

std::optional<bool> Host::IsInteractable(const std::string& name) const {
  const GameObject* object = FindAny(name);
  if (!object) return std::nullopt;
  const Selectable* control = object->GetComponent<Selectable>();
  if (!control) return std::nullopt;
  return control->IsInteractable();
}

std::optional<float> Host::GetValue(const std::string& name) const {
  const GameObject* object = FindAny(name);
  if (!object) return std::nullopt;
  if (const Toggle* toggle = object->GetComponent<Toggle>()) return toggle->IsOn() ? 1.0f : 0.0f;
  if (const Slider* slider = object->GetComponent<Slider>()) return slider->GetValue();
  if (const Dropdown* dropdown = object->GetComponent<Dropdown>()) return static_cast<float>(dropdown->GetValue());
  return std::nullopt;
}

std::optional<std::string> Host::GetSpriteName(const std::string& name) const {
  const GameObject* object = FindAny(name);
  if (!object) return std::nullopt;
  if (const Image* image = object->GetComponent<Image>()) return image->sprite ? image->sprite->Name() : "";
  if (const SpriteRenderer* sprite = object->GetComponent<SpriteRenderer>())
    return sprite->sprite ? sprite->sprite->Name() : "";
  return std::nullopt;
}

namespace {
// An open dropdown list names only the rows it shows ("Item 12: Japanese");
// scroll every open list to the option an "Item N: ..." name asks for.
void ScrollOpenDropdownsTo(const std::string& name) {
  const std::string prefix = "Item ";
  if (name.rfind(prefix, 0) != 0) return;
  std::size_t at = prefix.size(), end = at;
  while (end < name.size() && name[end] >= '0' && name[end] <= '9') ++end;
  if (end == at || end - at > 6 || name.compare(end, 2, ": ") != 0) return;
  const int index = std::stoi(name.substr(at, end - at));
  for (DropdownList* list : FindObjectsOfType<DropdownList>()) list->ScrollTo(index);
}
}  // namespace

bool Host::ScrollIntoView(const std::string& name) {
  if (!GameObject::Find(name)) ScrollOpenDropdownsTo(name);
  const GameObject* object = GameObject::Find(name);
  if (!object) return false;
  const RectTransform* target = object->GetComponent<RectTransform>();
  if (!target) return false;
  // Innermost list first, so that an outer list then scrolls the inner window into view.
  bool inside = true;
  for (const Transform* t = object->GetTransform()->GetParent(); t != nullptr; t = t->GetParent()) {
    ScrollRect* list = t->GetGameObject()->GetComponent<ScrollRect>();
    if (list && list->IsActiveAndEnabled()) inside = list->ScrollIntoView(*target) && inside;
  }
  return inside;
}

Bitmap Host::RenderFrame() const { return Screenshot::Capture(); }

bool Host::SaveScreenshot(const std::string& file) const { return Screenshot::Save(file); }

int Host::RunWindowed() {
  if (!Window::Open("Tanks", WindowLayout::kDefaultWindowWidth, WindowLayout::kDefaultWindowHeight,
                    options_.renderer == WindowRenderer::Gpu)) {
    Log::Write("Host: no window could be opened; try --headless");
    return 4;
  }
  Audio::OpenDevice();
  // On the graphics card the frame is only built as a list; otherwise our rasteriser draws it.
  const bool gpu = Window::DrawsOnGpu();
  std::unique_ptr<Renderer> renderer = gpu ? Renderer::CreateListOnly() : Renderer::CreateSoftware();
  LoopClock clock(Window::CounterFrequency(), kStepsPerSecond);
  uint64_t last = Window::Counter();
  bool wasBackground = false;
  while (Window::PollEvents(PointerDispatcher::Handle)) {
    if (Window::InBackground()) {
      // Paused: no steps, no drawing, and the time away is not caught up.
      if (!wasBackground) {
        PointerDispatcher::CancelAll();
        Window::ForgetPointers();
        Audio::PauseDevice(true);
      }
      wasBackground = true;
      Window::Sleep(50);
      last = Window::Counter();
      clock.Clear();
      continue;
    }
    if (wasBackground) Audio::PauseDevice(false);
    wasBackground = false;
    const uint64_t now = Window::Counter();
    const int steps = clock.Advance(now - last);
    last = now;
    bool done = false;
    for (int i = 0; i < steps && !done; ++i) {
      StepFrame();
      done = options_.frames && framesRun_ >= *options_.frames;
    }
    if (steps > 0 && renderer) {
      renderer->DrawFrame();
      // Present draws or uploads before it returns, so the renderer's own list and pixels will do.
      if (gpu)
        Window::Present(renderer->List());
      else
        Window::Present(renderer->Pixels());
    } else {
      Window::Sleep(1);
    }
    if (done) break;
  }
  Window::Close();
  return 0;
}

}  // namespace engine
