/*
 * Scales by the smaller axis ratio, so that the whole design space fits, and centres it in
 * whatever surplus remains.
 */
#include "platform/content_area.h"

#include <algorithm>

namespace platform {

ContentArea contentAreaFor(int pixelWidth, int pixelHeight) {
    pixelWidth = std::max(pixelWidth, 1);
    pixelHeight = std::max(pixelHeight, 1);
    ContentArea area;
    // 640 x 1200 pixels give min(2, 2.5) = 2, hence a 320 x 600 area with originY at -60.
    area.scale = std::min(pixelWidth / kDesignWidth, pixelHeight / kDesignHeight);
    area.width = pixelWidth / area.scale;
    area.height = pixelHeight / area.scale;
    area.originX = -(area.width - kDesignWidth) / 2;
    area.originY = -(area.height - kDesignHeight) / 2;
    area.pixelWidth = pixelWidth;
    area.pixelHeight = pixelHeight;
    return area;
}

}  // namespace platform
