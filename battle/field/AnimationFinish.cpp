/*
 * Destroys its own game object as soon as the animation reports its end.
 */
#include "battle/field/AnimationFinish.h"

#include "engine/scene/GameObject.h"

void AnimationFinish::OnAnimationFinish() { engine::Destroy(GetGameObject()); }
