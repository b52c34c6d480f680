/*
 * Supplies a minimal start scene under the name Host::Run falls back to: a camera plus a canvas
 * with a title and a version label. Register hands SceneManager a builder function, so it has to
 * be called before a host starts that scene.
 */
#include "engine/host/HostBootScene.h"

#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/App.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace engine {

void HostBootScene::Register() {
  // The builder captures nothing and creates its objects afresh on each run.
  SceneManager::RegisterScene(Host::kFirstScene, [] {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor = Color(0.16f, 0.18f, 0.12f, 1.0f);  // dark olive, a field at dusk

    GameObject* canvas = UiFactory::CreateCanvas();
    UiFactory::CreateText(canvas, "TitleText", UiRect::Centered(0, 120, 680, 200), "Tanks", 120,
                          TextAnchor::MiddleCenter, Color(0.93f, 0.89f, 0.74f, 1.0f));
    UiFactory::CreateText(canvas, "VersionText", UiRect::Centered(0, -60, 680, 80), "Version " + App::Version(), 40,
                          TextAnchor::MiddleCenter, Color(0.8f, 0.8f, 0.8f, 1.0f));
  });
}

}  // namespace engine
