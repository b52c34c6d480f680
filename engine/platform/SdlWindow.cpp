// SDL side of Window: the window, the renderer that shows the canvas, and the
// event pump (keyboard, game controllers, touch and mouse).

#include <SDL.h>

#include <map>
#include <memory>

#include "engine/base/Log.h"
#include "engine/input/InputRouter.h"
#include "engine/platform/GpuDrawer.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowLayout.h"
#include "engine/render/Bitmap.h"

namespace engine {
namespace {

struct WindowState {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int textureW = 0, textureH = 0;
  std::unique_ptr<GpuDrawer> gpu;  // set while the frames' lists are drawn on the graphics card
  bool background = false;
  std::map<SDL_GameController*, SDL_JoystickID> controllers;
  InputRouter router;
};

WindowState& W() {
  static WindowState state;
  return state;
}

std::string KeyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (name == "keypad enter") return "enter";
  return name;
}

void OpenController(int index) {
  if (!SDL_IsGameController(index)) return;
  if (SDL_GameController* pad = SDL_GameControllerOpen(index))
    W().controllers[pad] = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
}

void CloseController(SDL_JoystickID id) {
  for (auto it = W().controllers.begin(); it != W().controllers.end(); ++it) {
    if (it->second == id) {
      SDL_GameControllerClose(it->first);
      W().controllers.erase(it);
      return;
    }
  }
}

int ControllerButton(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return 0;
    case SDL_CONTROLLER_BUTTON_B:
      return 1;
    case SDL_CONTROLLER_BUTTON_X:
      return 2;
    case SDL_CONTROLLER_BUTTON_Y:
      return 3;
    default:
      return 4 + button;
  }
}

}  // namespace

bool Window::IsKeyName(const std::string& name) {
  // The keypad's enter is reported as "enter", which no key names itself.
  if (name == "enter") return true;
  const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
  if (key != SDLK_UNKNOWN && KeyName(key) == name) return true;
  const std::string prefix = "joystick button ";
  if (name.rfind(prefix, 0) != 0 || name.size() == prefix.size() || name.size() > prefix.size() + 2) return false;
  int number = 0;
  for (size_t i = prefix.size(); i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return false;
    number = number * 10 + (name[i] - '0');
  }
  if (std::to_string(number) != name.substr(prefix.size())) return false;  // no leading zeros
  for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button)
    if (ControllerButton(static_cast<Uint8>(button)) == number) return true;
  return false;
}

bool Window::Open(const std::string& title, int width, int height, bool drawOnGpu) {
  WindowState& s = W();
  if (s.window) return true;
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  // A touch must not come back as a mouse click as well.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Write(std::string("Window: no video (") + SDL_GetError() + ")");
    return false;
  }
  s.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!s.window) {
    Log::Write(std::string("Window: cannot open (") + SDL_GetError() + ")");
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    return false;
  }
  // Consecutive sprites of one sheet become one call to the card.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (drawOnGpu) {
    if (s.renderer) {
      s.gpu = std::make_unique<GpuDrawer>(s.renderer);
      SDL_RendererInfo info;
      if (SDL_GetRendererInfo(s.renderer, &info) == 0)
        Log::Write(std::string("Window: drawing through the graphics card (") + info.name + ")");
    } else {
      Log::Write(std::string("Window: no accelerated renderer (") + SDL_GetError() +
                 "); drawing with the software rasteriser");
    }
  }
  if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
  if (!s.renderer) {
    Log::Write(std::string("Window: no renderer (") + SDL_GetError() + ")");
    Close();
    return false;
  }
  for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenController(i);
  return true;
}

void Window::Close() {
  WindowState& s = W();
  for (auto& [pad, id] : s.controllers) SDL_GameControllerClose(pad);
  s.controllers.clear();
  s.gpu.reset();  // its textures go before their renderer
  if (s.texture) SDL_DestroyTexture(s.texture);
  if (s.renderer) SDL_DestroyRenderer(s.renderer);
  if (s.window) {
    SDL_DestroyWindow(s.window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
  }
  s = WindowState{};
}

bool Window::IsOpen() { return W().window != nullptr; }

bool Window::InBackground() { return W().background; }

bool Window::DrawsOnGpu() { return W().gpu != nullptr; }

bool Window::PollEvents(const PointerSink& pointers) {
  WindowState& s = W();
  bool keepRunning = true;
  int w = 0, h = 0;
  SDL_GetWindowSize(s.window, &w, &h);
  using Kind = PlatformEvent::Kind;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    PlatformEvent p;
    bool route = true;
    switch (e.type) {
      case SDL_QUIT:
        keepRunning = false;
        route = false;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERBACKGROUND:
        s.background = true;
        route = false;
        break;
      case SDL_APP_WILLENTERFOREGROUND:
      case SDL_APP_DIDENTERFOREGROUND:
        s.background = false;
        route = false;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) s.background = true;
        if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) s.background = false;
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SDL_GetWindowSize(s.window, &w, &h);
        route = false;
        break;
      case SDL_RENDER_DEVICE_RESET:
        // The card lost every texture (a phone's graphics context went with the background).
        if (s.gpu) s.gpu->DeviceLost();
        route = false;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        route = !e.key.repeat;
        p.kind = Kind::Key;
        p.key = KeyName(e.key.keysym.sym);
        p.down = e.type == SDL_KEYDOWN;
        break;
      case SDL_CONTROLLERDEVICEADDED:
        OpenController(e.cdevice.which);
        route = false;
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        CloseController(e.cdevice.which);
        route = false;
        break;
      case SDL_CONTROLLERAXISMOTION:
        route = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY;
        p.kind = Kind::ControllerAxis;
        p.axis = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 1;
        p.value = static_cast<float>(e.caxis.value) / 32767.0f;
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        p.kind = Kind::ControllerButton;
        p.button = ControllerButton(e.cbutton.button);
        p.down = e.type == SDL_CONTROLLERBUTTONDOWN;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        route = e.button.button == SDL_BUTTON_LEFT;
        p.kind = e.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp;
        p.x = static_cast<float>(e.button.x);
        p.y = static_cast<float>(e.button.y);
        p.fromTouch = e.button.which == SDL_TOUCH_MOUSEID;
        break;
      case SDL_MOUSEMOTION:
        p.kind = Kind::MouseMove;
        p.x = static_cast<float>(e.motion.x);
        p.y = static_cast<float>(e.motion.y);
        p.fromTouch = e.motion.which == SDL_TOUCH_MOUSEID;
        break;
      case SDL_MOUSEWHEEL:
        p.kind = Kind::MouseWheel;
        p.x = static_cast<float>(e.wheel.mouseX);
        p.y = static_cast<float>(e.wheel.mouseY);
        // Some systems report a "natural" wheel with the sign turned round.
        p.value = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
        p.fromTouch = e.wheel.which == SDL_TOUCH_MOUSEID;
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        p.kind = e.type == SDL_FINGERDOWN ? Kind::FingerDown
                 : e.type == SDL_FINGERUP ? Kind::FingerUp
                                          : Kind::FingerMove;
        // Touch positions come as fractions of the window.
        p.x = e.tfinger.x * static_cast<float>(w);
        p.y = e.tfinger.y * static_cast<float>(h);
        p.finger = static_cast<int64_t>(e.tfinger.fingerId);
        break;
      default:
        route = false;
        break;
    }
    if (route) s.router.Handle(p, w, h, pointers);
  }
  return keepRunning;
}

void Window::ForgetPointers() { W().router.Forget(); }

void Window::Present(const Bitmap& canvas) {
  WindowState& s = W();
  if (!s.renderer || canvas.Empty()) return;
  if (!s.texture || s.textureW != canvas.Width() || s.textureH != canvas.Height()) {
    if (s.texture) SDL_DestroyTexture(s.texture);
    s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, canvas.Width(),
                                  canvas.Height());
    s.textureW = canvas.Width();
    s.textureH = canvas.Height();
    if (!s.texture) return;
    SDL_SetTextureScaleMode(s.texture, SDL_ScaleModeLinear);
  }
  SDL_UpdateTexture(s.texture, nullptr, canvas.Bytes().data(), canvas.Width() * 4);
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(s.renderer, &ow, &oh);
  const WindowLayout layout(ow, oh, canvas.Width(), canvas.Height());
  const SDL_Rect dst{layout.X(), layout.Y(), layout.Width(), layout.Height()};
  SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
  SDL_RenderClear(s.renderer);
  SDL_RenderCopy(s.renderer, s.texture, nullptr, &dst);
  SDL_RenderPresent(s.renderer);
}

void Window::Present(const DrawList& frame) {
  WindowState& s = W();
  if (!s.renderer || !s.gpu) return;
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(s.renderer, &ow, &oh);
  const WindowLayout layout(ow, oh, frame.Width(), frame.Height());
  SDL_RenderSetClipRect(s.renderer, nullptr);
  SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
  SDL_RenderClear(s.renderer);
  s.gpu->Draw(frame, layout.X(), layout.Y(), layout.Width(), layout.Height());
  SDL_RenderPresent(s.renderer);
}

uint64_t Window::Counter() { return SDL_GetPerformanceCounter(); }
uint64_t Window::CounterFrequency() { return SDL_GetPerformanceFrequency(); }
void Window::Sleep(int milliseconds) { SDL_Delay(static_cast<Uint32>(milliseconds)); }

}  // namespace engine
