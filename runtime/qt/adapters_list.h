#pragma once
// The adapter tables of the two families of controls, gathered by AdapterOf.

#include <vector>

#include "runtime/qt/adapters.h"

namespace rt {

void AddClassicAdapters(std::vector<ControlAdapter>& adapters);
void AddSetupAdapters(std::vector<ControlAdapter>& adapters);

}  // namespace rt
