/*
 * Later siblings are drawn last and hit first, so enabling moves this object to the end.
 */
#include "engine/ui/ModalDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void ModalDialog::OnEnable() { GetTransform()->SetAsLastSibling(); }

}  // namespace engine
