#pragma once
// The machine as one JSON document: profile, drive table, the whole registry
// and the pending moves. Objects are sorted by their keys (names keep their
// stored case), so two exports compare line by line.

#include <nlohmann/json.hpp>
#include <string>

#include "runtime/win32/machine.h"

// {"HKEY_LOCAL_MACHINE\\Software\\...": {"value name": {"type": "REG_SZ", "data": ...}}}
// with "" for a default value and {} for a key without values. Strings are
// given without their zero, numbers as numbers, bytes as hexadecimal text,
// multi-strings as arrays.
nlohmann::json ExportRegistry(rt::Registry& registry);
nlohmann::json ExportMachine(rt::Machine& machine);

// The text `show` prints: the profile and the drive table.
std::string DescribeMachine(rt::Machine& machine);
