#pragma once
// Small builders of page content, in the page's coordinates.
#include <memory>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/image.h"
#include "platform/node.h"
#include "platform/text.h"

namespace game {

class Game;
struct CharStats;

inline constexpr platform::Color kBlack{0, 0, 0, 1};
inline constexpr platform::Color kRed{1, 0, 0, 1};
inline constexpr platform::Color kBlue{0, 0, 1, 1};
inline constexpr platform::Color kGreen{0, 0.5, 0, 1};
inline constexpr platform::Color kDarkBrown{0.4, 0.1, 0, 1};
inline constexpr platform::Color kLightBlue{0, 0.7, 1, 1};

std::shared_ptr<platform::Image> addPicture(platform::Group& page, const std::string& name, double width,
                                            double height, double x, double y);
std::shared_ptr<platform::Text> addText(platform::Group& page, const std::string& text, const std::string& font,
                                        double size, double x, double y, platform::Color colour = kBlack);
// A localised heading picture ("<code>/<name>").
std::shared_ptr<platform::Image> addHeading(Game& game, platform::Group& page, const std::string& name, double x,
                                            double y, double width = 200, double height = 30);

// Places the nodes in rows of `perRow`, from (x, y), dx and dy apart, at a scale;
// the y under the last row.
double placeGrid(platform::Group& page, const std::vector<std::shared_ptr<platform::Group>>& nodes, double x,
                 double y, int perRow, double dx, double dy, double scale);

// A portrait at 1.2 times its size with the name under it.
void addPortrait(Game& game, platform::Group& page, int head, const std::string& name, double x, double y,
                 bool isStaff = false);

// A skill's icon with the glow of what the player makes of it: "b_glow.png"
// when he has it, green "b_glow2.png" while he studies it, none otherwise.
std::shared_ptr<platform::Group> skillIconWithGlow(Game& game, const std::string& skill);

// The stats picture and the five values one a line; a value above the one in
// `start` (when given) shows "value (start)" in light blue.
void addStatLines(Game& game, platform::Group& page, const CharStats& stats, const CharStats* start, double x,
                  double y);

}  // namespace game
