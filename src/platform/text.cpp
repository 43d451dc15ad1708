/*
 * Measures a text lazily: size queries and drawing go through one cached layout, which is redone
 * only when an input that shapes it has changed.
 */
#include "platform/text.h"

#include "platform/painter.h"

namespace platform {

const TextLayout& Text::layout() const {
    const LayoutKey& k = layoutKey_;
    // Alignment and colour are not compared, since neither is passed to layoutText.
    if (k.text != text || k.font != font || k.size != size || k.boxWidth != boxWidth) {
        layout_ = layoutText(font, size, text, boxWidth);
        layoutKey_ = {text, font, size, boxWidth};
    }
    return layout_;
}

std::optional<Bounds> Text::localBounds() const {
    const TextLayout& l = layout();
    return anchoredBox(l.width, l.height, anchorX, anchorY);
}

void Text::drawSelf(DrawPass& pass, const Transform& toContent, double alpha) const {
    Color color = fill;
    color.a *= alpha;
    pass.painter.drawText(toContent, *localBounds(), *this, color);
}

}  // namespace platform
