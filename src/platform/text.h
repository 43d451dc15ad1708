#pragma once
// Text in one of the game's fonts ("Bromine", "Komika Jam"), UTF-8, coloured by
// its fill colour. With a box width it wraps and aligns inside the box; '\n'
// always breaks a line. Its size is measured, also without a window.
#include <string>

#include "platform/node.h"
#include "platform/text_layout.h"

namespace platform {

enum class TextAlign { left, center, right };

class Text : public Node {
public:
    Text(std::string text_, std::string font_, double size_, double boxWidth_ = 0, TextAlign align_ = TextAlign::left)
        : text(std::move(text_)), font(std::move(font_)), size(size_), boxWidth(boxWidth_), align(align_) {
        fill = {0, 0, 0, 1};
    }

    std::string text;
    std::string font;
    double size;
    double boxWidth;  // 0: no box
    TextAlign align;

    double width() const { return layout().width; }
    double height() const { return layout().height; }
    // Measured again whenever text, font, size or box width changed.
    const TextLayout& layout() const;

    std::optional<Bounds> localBounds() const override;

protected:
    void drawSelf(DrawPass& pass, const Transform& toContent, double alpha) const override;

private:
    struct LayoutKey {
        std::string text;
        std::string font;
        double size = -1;
        double boxWidth = -1;
    };
    mutable LayoutKey layoutKey_;
    mutable TextLayout layout_;
};

}  // namespace platform
