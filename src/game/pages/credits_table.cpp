/*
 * Holds the text of the credits pages as one constant table that creditPages hands out. The table
 * is built on the first call and lives until the program ends, so callers share one copy and the
 * returned reference stays valid. The small helpers above it pair an address with the icon its
 * link shows, which keeps the rows short. The six pages match kCreditsPages in the header, a
 * separate constant that does not follow the table, so adding or removing a page means changing
 * both.
 */
#include "game/pages/credits_page.h"

namespace game {

namespace {

// Takes the address by value and moves it into the link, so the literal is turned into a string
// once.
CreditLink profile(std::string address) { return {"b_all_twitter2", std::move(address)}; }
CreditLink website(std::string address) { return {"b_all_website", std::move(address)}; }

// The trailing space belongs to the prefix, so that it can stand straight before the name.
constexpr const char* kInmate = "INMATE ";
constexpr const char* kGuard = "GUARD ";

}  // namespace

// The project's own people and the free software it is built on, with their licences.
const std::vector<CreditPage>& creditPages() {
    // The rows are filled by position, in the order prefix, name, textKey, textIndex, fixedText,
    // links; a new field in CreditEntry must go at the end or shift every row. An entry with a
    // textKey leaves fixedText empty, and one with a fixedText leaves the key empty and the index
    // 0.
    static const std::vector<CreditPage> pages = {
        {"t_credits.png", 19,
         {{kInmate, "SDL2", "menuPage", 21, "",
           {profile("https://github.com/libsdl-org/SDL"), website("https://www.libsdl.org")}},
          {kGuard, "nlohmann-json", "menuPage", 22, "", {profile("https://github.com/nlohmann/json")}},
          {"", "", "gadrine", 2, "", {}}}},
        {"t_credits.png", 19,
         {{kGuard, "SDL2_image", "menuPage", 23, "", {profile("https://github.com/libsdl-org/SDL_image")}},
          {kGuard, "SDL2_ttf", "menuPage", 23, "", {profile("https://github.com/libsdl-org/SDL_ttf")}},
          {kInmate, "SDL2_mixer", "menuPage", 23, "", {}},
          {kInmate, "GoogleTest", "", 0, "Found the bugs the guards missed. BSD 3-Clause License.", {}}}},
        {"t_credits.png", 19,
         {{"", "DejaVu fonts", "", 0, "Every letter on the walls. Bitstream Vera License, public domain changes.", {}},
          {"", "Comic Neue", "", 0, "The hand-lettered signs. SIL Open Font License 1.1.", {}},
          {"", "Game-icons.net", "", 0,
           "Lorc, Delapouite and friends drew the icons; we recoloured them. CC BY 3.0.",
           {website("https://game-icons.net")}}}},
        {"t_prisonerOfTheMonth.png", 20,
         {{kInmate, "WenQuanYi Micro Hei", "", 0, "Every Chinese character. Apache License 2.0 or GPLv3.", {}},
          {kInmate, "FreeType", "", 0, "Shapes every letter for SDL2_ttf. FreeType License.",
           {profile("https://gitlab.freedesktop.org/freetype/freetype"), website("https://freetype.org")}},
          {kInmate, "libpng", "", 0, "Opens every picture for SDL2_image. libpng License.", {}}}},
        {"t_prisonerOfTheMonth.png", 20,
         {{kInmate, "CMake", "", 0, "Builds the whole prison, brick by brick. BSD 3-Clause License.",
           {profile("https://github.com/Kitware/CMake")}},
          {kInmate, "Ninja", "", 0, "Builds it fast. Apache License 2.0.", {}},
          {kInmate, "GCC", "", 0, "Turns every line into the game. GPLv3 with the runtime exception.", {}},
          {kInmate, "Google Benchmark", "", 0, "Times every step. Apache License 2.0.", {}}}},
        {"t_prisonerOfTheMonth.png", 20,
         {{kInmate, "Debian", "", 0, "The ground this prison stands on. Free software under many licences.",
           {website("https://www.debian.org")}},
          {kInmate, "FluidR3_GM sound font", "", 0, "Every instrument of the prison band, by Frank Wen. MIT License.",
           {}}}},
    };
    return pages;
}

}  // namespace game
