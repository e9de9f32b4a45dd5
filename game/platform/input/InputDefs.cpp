#include "game/platform/input/InputDefs.h"
