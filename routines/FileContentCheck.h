#pragma once

#include <string>

#include "platform/Platform.h"

namespace xuhopsi {

// The file test of the level load: 1 when the named file exists and holds a byte, else 0;
// an empty file is deleted.
float EXIST(Platform& p, const std::string& fileName);

}  // namespace xuhopsi
