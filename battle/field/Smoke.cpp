/*
 * Destroys its own game object as soon as the animation reports its end.
 */
#include "battle/field/Smoke.h"

#include "engine/scene/GameObject.h"

void Smoke::OnAnimationFinish() { engine::Destroy(GetGameObject()); }
