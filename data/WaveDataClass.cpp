/*
 * Fills a new wave with the empty-place value, since std::array leaves its ints uninitialised.
 */
#include "data/WaveDataClass.h"

WaveDataClass::WaveDataClass() { PanzerNumber.fill(EmptyPlace); }
