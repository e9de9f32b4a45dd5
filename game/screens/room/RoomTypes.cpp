/*
 * Registers the room screen, its count bar, its username label and its showcase with the engine,
 * so that all four are known by their reflected descriptions.
 */
#include "game/screens/room/RoomTypes.h"

#include "engine/assets/reflection.h"
#include "game/screens/room/ScreenFindUsers.h"
#include "game/screens/room/ScreenFindUsersShowcase.h"
#include "game/screens/room/ScreenFindUsersUICountBar.h"
#include "game/screens/room/ScreenFindUsersUIUsername.h"

namespace varnholt {

void RegisterRoomTypes() {
    engine::RegisterType<ScreenFindUsers>();
    engine::RegisterType<ScreenFindUsersUICountBar>();
    engine::RegisterType<ScreenFindUsersUIUsername>();
    engine::RegisterType<ScreenFindUsersShowcase>();
}

}  // namespace varnholt
