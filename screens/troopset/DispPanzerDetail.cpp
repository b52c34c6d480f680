/*
 * Takes the back button's press to the owned-tank list.
 */
#include "screens/troopset/DispPanzerDetail.h"

void DispPanzerDetail::ExitButton() { LoadScenes(PanzerScene); }
