#pragma once
// The calculation log lives with the rules, which write it too; the engine's sources keep
// including it from here.
#include "rules/utils/CalculateLog.h"
