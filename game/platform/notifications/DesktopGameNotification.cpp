/*
 * Stores a delivery time, or throws when given none and leaves the earlier time as it was.
 */
#include "game/platform/notifications/DesktopGameNotification.h"

#include <stdexcept>

namespace varnholt {

void DesktopGameNotification::SetDeliveryTime(std::optional<LocalDateTime> deliveryTime) {
    if (!deliveryTime) throw std::invalid_argument("value");
    _deliveryTime = *deliveryTime;
}

}  // namespace varnholt
