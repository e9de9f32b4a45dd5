#include "game/platform/input/InputVirtualAxis.h"
