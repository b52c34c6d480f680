/*
 * Destroys its own game object as soon as the animation reports its end.
 */
#include "battle/field/Hit.h"

#include "engine/scene/GameObject.h"

void Hit::OnAnimationFinish() { engine::Destroy(GetGameObject()); }
