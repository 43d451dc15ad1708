// The player's own cell: the four-men cell "cell1", the two-men cell "cell2"
// and the private cell "cell3", with the cellmates, the pets, the ghosts of
// dead cellmates, the cell's front layers, its row and the arrival's greeting.
#include <array>
#include <optional>

#include "game/bar/dispatcher.h"
#include "game/core/contains.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/rules/logic/cell_mates.h"
#include "game/rules/logic/checks.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/shell/sounds.h"
#include "game/stage/figure_kit.h"
#include "game/stage/location_helpers.h"
#include "game/stage/location_table.h"
#include "game/stage/locations/own_cell.h"
#include "game/stage/locations/pet_gifts.h"
#include "game/bar/action_bar.h"
#include "platform/image.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kCellWidth = 320;
constexpr double kCellHeight = 205;
constexpr double kCellBelowCentre = 10;
constexpr double kPetSize = 55;
// The bars start this far above their place and slide down over kBarsDropMs.
constexpr double kBarsDrop = 170;
constexpr double kBarsDropMs = 2000;
constexpr double kFloorHeight = 137.5;
// Gap between the top edge of the content and the upper floor strip, whose centre is therefore at
// 15 + 68.75 = 83.75.
constexpr double kFloorTopGap = 15;
constexpr double kCoverBelowBorder = 5;
constexpr int kMorning = 6;
constexpr const char* kFourMenTunnel = "cell1ToStoreRoom";

const ButtonRow kCellRow = {"sleep", "trainSkills", "crafting", "digTunnel", "diy"};
const ButtonRow kCellRowTunnelDug = {"trainSkills", "diy", "sleep", "storeRoom", "crafting"};
const std::vector<std::string> kCellMateRow = {"deselect", "social"};

// A figure's spot relative to the content centre (cy) or the cell picture's (by).
struct Spot {
    double x = 0;
    double y = 0;
    // The picture's centre lies kCellBelowCentre under the content's, so the same y lands 10 units
    // lower when this is set.
    bool fromPicture = false;  // y from the cell picture's centre instead of cy
    bool lying = false;
    // Both ends of the figure's strolling range in x; left empty for the lying mates of the
    // four-men cell.
    std::optional<double> wanderFrom, wanderTo;
};

// A cellmate's spot: the entry of the cell's list who takes it.
struct MateSpot {
    // Number of the entry in the cell's list, not the prisoner's number; the list holds that.
    int entry = 1;
    Spot spot;
};

// Everything that differs between the three cells, so that buildOwnCell can serve them all.
struct OwnCell {
    const char* id;
    const char* routeLabel;  // the cell's node on the escape route
    Spot player;
    // A pointer to member, so this constant table names the list while placeCellMates reads it
    // from the current game's data.
    OneList<int> GameData::*cellMates;  // null: nobody shares it
    std::vector<MateSpot> mates;        // in drawing order: the lower bunk in front of the upper
};

const std::array<OwnCell, 3> kOwnCells = {{
    {"cell1", "4 MEN CELL", {160, 60, false, false, 160, 200}, &GameData::cellMate1,
     {{2, {110, -35, true, true}}, {1, {80, 5, true, true}}, {3, {250, 80, false, false, 180, 250}}}},
    {"cell2", "2 MEN CELL", {120, 60, false, false, 120, 160}, &GameData::cellMate2, {{1, {60, 80, false, false, 60, 230}}}},
    {"cell3", "PRIVATE CELL", {70, 80, false, false, 70, 250}, nullptr, {}},
}};

// Where a pet sits, as offsets from the cell picture's centre.
struct PetSpot {
    double dx = 0;
    double dy = 0;
    bool mirrored = false;
};

// The moment at which a pet is drawn. Later pictures cover earlier ones, so the pass decides
// whether the pet is hidden by figures or by the floor strips.
enum class PetLayer { behindFigures, frontOfFigures, frontOfFloor };

// A pet's offsets in each cell and the pass that draws it. An empty optional means the four-men
// offsets hold there too.
struct PetPlace {
    const char* pet;
    PetSpot fourMen;
    std::optional<PetSpot> twoMen;   // none: as in the four-men cell
    std::optional<PetSpot> private_;
    PetLayer layer = PetLayer::behindFigures;
};

// In the two-men cell petParrot moves from dx 68 to -68 and is mirrored; in the private cell it
// has no entry of its own and stays at 68.
const std::array<PetPlace, 10> kPetPlaces = {{
    {"petParrot", {68, -29}, PetSpot{-68, -29, true}, {}},
    {"petRoachKing", {120, -65}, {}, {}},
    {"petMouse", {0, 23}, {}, {}},
    {"petBunny", {-118, 53}, PetSpot{78, 13, true}, PetSpot{-85, 13}},
    {"petSpider", {-98, -59}, {}, {}},
    {"petLizzard", {-8, -33}, {}, PetSpot{-63, -33}},
    {"petLadyBug", {25, -65}, {}, {}},
    {"petRat", {108, 43}, {}, {}},
    {"petSkinnyCat", {-28, 63}, {}, {}, PetLayer::frontOfFigures},
    {"petCreeper", {88, 83}, {}, {}, PetLayer::frontOfFloor},
}};

double contentCentreY() { return kContentHeight / 2; }
double pictureY() { return contentCentreY() + kCellBelowCentre; }

PetSpot petSpot(const PetPlace& place, const std::string& cell) {
    if (cell == "cell2" && place.twoMen) return *place.twoMen;
    if (cell == "cell3" && place.private_) return *place.private_;
    return place.fourMen;
}

// Adds the picture at the end of the scene's layer, so the order of the calls is the order from
// back to front.
std::shared_ptr<platform::Image> addPicture(Game& game, const std::string& name, double width, double height, double x,
                                            double y) {
    auto picture = std::make_shared<platform::Image>(name, width, height);
    picture->x = x;
    picture->y = y;
    game.sceneGrp.layer->insert(picture);
    return picture;
}

// Called once for each PetLayer value while the cell is built; a pet whose layer differs or that
// checkPets turns down is passed over.
void drawPets(Game& game, const std::string& cell, PetLayer layer) {
    for (const PetPlace& place : kPetPlaces) {
        if (place.layer != layer || !checkPets(game, place.pet, true)) continue;
        const PetSpot spot = petSpot(place, cell);
        auto picture = addPicture(game, std::string(place.pet) + ".png", kPetSize, kPetSize,
                                  kContentWidth / 2 + spot.dx, pictureY() + spot.dy);
        if (spot.mirrored) picture->xScale = -1;
    }
}

// Turns a Spot into content coordinates. For a lying mate with y 5 the result is the content
// centre + 10 + 5. Lying figures face right, which goes with the -90 degree turn placeCellMates
// gives them.
CharPlacement placementOf(const Spot& spot) {
    return {.x = spot.x,
            .y = (spot.fromPicture ? pictureY() : contentCentreY()) + spot.y,
            .wanderFrom = spot.wanderFrom,
            .wanderTo = spot.wanderTo,
            .facing = spot.lying ? std::optional<std::string>("right") : std::nullopt};
}

void placeCellMates(Game& game, const OwnCell& cell) {
    // The private cell has no list, and reading through a null member pointer would be undefined.
    if (!cell.cellMates) return;
    const OneList<int>& mates = game.data.*cell.cellMates;
    for (const auto& [entry, spot] : cell.mates) {
        // A cell need not be full: a spot whose entry is absent from the list stays empty.
        if (!mates.has(entry)) continue;
        CharFigurePtr mate = createChar(game, CharWho::inmate(mates[entry]), placementOf(spot));
        if (!mate) continue;
        mate->charSkillArray = kCellMateRow;
        if (spot.lying) {
            mate->lieDown = true;
            mate->rotation = -90;
        }
    }
}

// A dead prisoner drawn among the cellmates stays as a ghost.
void makeGhosts(Game& game) {
    // Has to run after placeCellMates, as it looks through the figures already in the scene.
    for (const CharFigurePtr& figure : game.sceneGrp.allCharArray) {
        if (!figure->isPlayer && !figure->isGuard && isDead(game, figure->charNum)) makeGhost(game, *figure);
    }
}

// Drawn after the figures, so in front of them.
void drawFrontLayers(Game& game, const std::string& cell) {
    const double centreX = kContentWidth / 2;
    // Hangs one full picture height above the cell picture, so its lower edge meets the picture's
    // upper edge.
    addPicture(game, "cell_cloth.png", kCellWidth, kCellHeight, centreX, pictureY() - kCellHeight);
    auto bars = addPicture(game, "cell_bar.png", kCellWidth, kCellHeight, centreX, pictureY() - kBarsDrop);
    game.runtime.transitions().to(bars, {.y = pictureY(), .time = kBarsDropMs, .easing = platform::Easing::outQuad});
    // The two floor strips come after the bars and cover them wherever they overlap; drawn
    // earlier, they would lie under the sliding bars.
    addPicture(game, "cell_floor.png", kCellWidth, kFloorHeight, centreX, kContentHeight - kFloorHeight / 2);
    addPicture(game, "cell_floor.png", kCellWidth, kFloorHeight, centreX, kFloorTopGap + kFloorHeight / 2);
    drawPets(game, cell, PetLayer::frontOfFloor);
    // The border and the cover span the whole content and come last, in front of the pets and the
    // floor.
    addPicture(game, "cell_border2.png", kContentWidth, kContentHeight, centreX, contentCentreY());
    addPicture(game, "cellCover2.png", kContentWidth, kContentHeight, centreX, contentCentreY() + kCoverBelowBorder);
}

}  // namespace

// Only "cell1" can get the row with "storeRoom", and only if the tunnel is in the table, has an
// entry in the digging data and tunnelOpen accepts its progress.
ButtonRow ownCellRow(const Game& game, const std::string& cell) {
    if (cell != "cell1") return kCellRow;
    const auto dug = game.data.digTunnel.find(kFourMenTunnel);
    const Tunnel* tunnel = findIn(game.table.tunnelInfo, kFourMenTunnel);
    // The order of the tests matters: both lookups must have succeeded before tunnel and dug are
    // dereferenced.
    const bool open = tunnel && dug != game.data.digTunnel.end() && tunnelOpen(*tunnel, dug->second);
    return open ? kCellRowTunnelDug : kCellRow;
}

namespace {

// True for one particular head in the private cell; greet then uses a line of his own.
bool isKelvarAtHome(const Game& game) {
    return game.data.charInfos.head == kSpecialPrisoner && game.sceneGrp.whichScene == "cell3";
}

void sayKelvar(Game& game) {
    if (game.sceneGrp.mainChar)
        sayLine(game, game.texts.text("myDialogue", "kelvar"), *game.sceneGrp.mainChar, {.keepClickable = true});
}

// After a load the player greets the cell; otherwise the pets bring their gifts.
void greet(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    if (game.table.isLoadGame) {
        // Cleared at once, so the greeting after a load is said on one arrival and later arrivals
        // take the pet branch.
        game.table.isLoadGame = false;
        if (isKelvarAtHome(game)) sayKelvar(game);
        else if (scene.mainChar) sayLine(game, game.texts.text("loadgame"), *scene.mainChar, {.keepClickable = true});
        scene.allCharClickable = true;
        return;
    }
    // An empty list is set up for queuePetGifts to fill. If it stays empty it is taken away again
    // below, so that the scene isn't left with a conversation that has no entries.
    scene.conversationArray = std::vector<ConversationEntry>{};
    scene.conversationNum = 1;
    queuePetGifts(game);
    if (scene.conversationArray->empty()) {
        scene.conversationArray.reset();
        scene.conversationNum = 0;
        if (isKelvarAtHome(game)) sayKelvar(game);
        return;
    }
    // With gifts queued, his line has to wait: this last entry ends the conversation, brings the
    // row back and then lets him speak.
    if (isKelvarAtHome(game))
        scene.conversationArray->push_back(ConversationEntry::function([](Game& g) {
            g.sceneGrp.conversationArray.reset();
            g.sceneGrp.conversationNum = 0;
            showLocationRow(g);
            sayKelvar(g);
        }));
    scene.barSettled = true;
    // Starts the queued conversation as if the player had pressed the button.
    pressCommand(game, "continue");
}

// Builds from back to front: cell picture, pets behind, player and mates, pets in front, front
// layers. The row is set before greet, which comes last because it needs the player's figure and
// may start a conversation.
void buildOwnCell(Game& game, const OwnCell& cell) {
    SceneGrp& scene = game.sceneGrp;
    if (!game.table.escapingNow) changeMusic(game, "music_cell");
    // Done before placeCellMates reads the lists.
    keepCellMates(game.data, game.random);
    setLocationName(game, "ownCell");
    addPicture(game, std::string(cell.id) + ".png", kCellWidth, kCellHeight, kContentWidth / 2, pictureY());
    // Raised on a morning arrival, but not during an escape.
    if (game.data.myTime == kMorning && !game.table.escapingNow) scene.checkChangeScene = true;
    drawPets(game, cell.id, PetLayer::behindFigures);
    scene.locationFullName = cell.routeLabel;
    placeMainChar(game, placementOf(cell.player));
    placeCellMates(game, cell);
    makeGhosts(game);
    drawPets(game, cell.id, PetLayer::frontOfFigures);
    drawFrontLayers(game, cell.id);
    scene.skillButtonArrays = ownCellRow(game, cell.id);
    scene.charSkillArray = ButtonRow(kCellMateRow);
    scene.allCharClickable = true;
    greet(game);
}

}  // namespace

void registerOwnCell(LocationTable& table) {
    // The lambda keeps a reference to its table entry, which is sound because kOwnCells has static
    // storage and outlives the location table's use of it.
    for (const OwnCell& cell : kOwnCells) table.add(cell.id, [&cell](Game& game) { buildOwnCell(game, cell); });
}

}  // namespace game
