/*
 * Holds the one current services pointer, null until Set is called and not owned here.
 */
#include "game/savedata/ISaveDataServices.h"

namespace varnholt {

namespace {
ISaveDataServices* g_services = nullptr;
}

void SaveDataServices::Set(ISaveDataServices* services) { g_services = services; }
ISaveDataServices* SaveDataServices::current() { return g_services; }

}  // namespace varnholt
