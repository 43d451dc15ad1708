#pragma once
// The nick-name gallery: every title of the title table, twenty a page; the
// titles never earned in any game at half opacity.
#include <optional>
#include <string_view>

namespace game {

class Game;

inline constexpr int kGalleryTitlesPerPage = 20;

void createtitlesPage(Game& game, std::optional<int> page = std::nullopt, std::string_view direction = {});

}  // namespace game
