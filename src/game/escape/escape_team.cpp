/*
 * Brings the player and the escape team into a scene and sends them out again. On entry the player
 * walks in first, and a chain of timers creates the members one at a time, with
 * sceneGrp.spawnCount as the index of the next. On leaving, a similar chain sends off the figures
 * already there, and the escape map opens when the chosen last walker arrives. Leaving by bus
 * moves the riders together and opens the map by a timer instead.
 */
#include "game/escape/escape_team.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "game/bar/action_bar.h"
#include "game/escape/escape_map.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/interface/emote_faces.h"
#include "game/stage/stage_hooks.h"
#include "game/rules/tables/game_table.h"
#include "game/stage/create_char.h"
#include "game/stage/location_helpers.h"
#include "game/stage/schedule.h"
#include "game/stage/walking.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kEntryRight = 340;
constexpr double kEntryLeft = -20;
constexpr double kWalkLength = 180;
constexpr double kMemberPitch = 30;
constexpr double kExitMargin = 30;
constexpr double kBusRide = 330;
constexpr double kBusRideMs = 2000;
// Leaves 300 ms after the ride's 2000 ms before the map opens.
constexpr double kBusMapMs = 2300;

// The next member follows after 101 to 200 ms.
double memberDelay(Game& game) { return 100 + game.random.random(1, 100); }

void after(Game& game, double ms, std::function<void()> fn) {
    game.runtime.timers().after(ms, std::move(fn), 1, game.sceneGrp.layer);
}

void setFastest(CharFigure& figure) { figure.doubleSpd = figure.tripleSpd = true; }

void bringSceneryToFront(const EscaptistOptions& options) {
    for (const auto& node : {options.toFront, options.toFront2})
        if (node) node->toFront();
}

// Where the party starts and which way it walks: members line up behind the
// player on the side it came from (side 1: from the right).
struct Entrance {
    // The defaults describe a party that enters from the right and walks left.
    double x0 = kEntryRight;
    double y0 = 0;
    double walk = kWalkLength;  // signed: positive walks left
    double side = 1;
    bool rainCoat = false;
};

Entrance entranceOf(const Game& game, const EscaptistOptions& options) {
    Entrance entrance;
    const double walk = options.moveY.value_or(kWalkLength);
    // The sign carries the direction, so x0 - walk is the end point either way. By default that is
    // 340 - 180 = 160 from the right and -20 + 180 = 160 from the left.
    entrance.walk = options.oppDir ? -walk : walk;
    entrance.side = options.oppDir ? -1 : 1;
    entrance.x0 = options.x.value_or(options.oppDir ? kEntryLeft : kEntryRight);
    entrance.y0 = options.y.value_or(kContentHeight + (game.layout.layoutHeight - kContentHeight) * 0.5 - 100);
    // The coat is worn if this scene asks for it or if changeCloth still holds it from before.
    entrance.rainCoat = options.wearRainCoat || game.table.changeCloth == "rainCoat";
    return entrance;
}

const char* facingOf(const Entrance& entrance) { return entrance.side > 0 ? "left" : "right"; }

// Member `index` (from 1) of the escape team, standing `shift` short of his
// start point; null when the roster has no such prisoner.
CharFigurePtr makeMember(Game& game, const Entrance& entrance, int index, double shift) {
    const double spread = game.random.random(1, 10);
    // Members queue outwards from the entrance. With index 2 and a spread of 5, the offset is 65:
    // x is 405 from the right and -85 from the left, before the shift.
    const double x = entrance.x0 + (kMemberPitch * index + spread) * entrance.side - shift;
    CharFigurePtr member =
        createChar(game, CharWho::inmate(game.data.escapeTeam[index]), {.x = x, .y = entrance.y0, .facing = facingOf(entrance)});
    if (!member) return nullptr;
    setFastest(*member);
    if (entrance.rainCoat) wearRainCoat(*member);
    return member;
}

// Replaces whatever destinations the figure had with this single one.
void walkTo(Game& game, CharFigure& figure, double x, double y) {
    figure.destinationArray = {{x, y}};
    walkToDestination(game, figure, true);
}

void arrivalDone(Game& game, const EscaptistOptions& options) {
    if (options.delayTalk) options.delayTalk(game);
    showLocationRow(game);
}

// The next member comes in and walks his distance; the one after follows.
void spawnNextMember(Game& game, Entrance entrance, EscaptistOptions options) {
    SceneGrp& scene = game.sceneGrp;
    // The index is read from the scene at each turn, while the entrance and options travel by
    // value, since the timers outlive the call that started them.
    const int index = scene.spawnCount;
    if (!game.data.escapeTeam.has(index)) return;
    if (CharFigurePtr member = makeMember(game, entrance, index, 0)) walkTo(game, *member, member->x - entrance.walk, entrance.y0);
    // Counts on even when no figure could be made, so a missing prisoner is passed over and the
    // chain continues.
    ++scene.spawnCount;
    bringSceneryToFront(options);
    if (game.data.escapeTeam.has(scene.spawnCount))
        after(game, memberDelay(game), [&game, entrance, options] { spawnNextMember(game, entrance, options); });
}

// The figure standing for team member `number`: a prisoner, never the player
// nor a guard sharing the number, and not one already taken.
CharFigurePtr memberFigure(const Game& game, int number, const std::vector<CharFigurePtr>& taken) {
    for (const CharFigurePtr& figure : game.sceneGrp.allCharArray) {
        if (!figure || figure->isPlayer || figure->isGuard || figure->isRemoved() || figure->charNum != number) continue;
        // Skipping the figures already taken lets two team entries with the same number find two
        // different figures.
        if (std::find(taken.begin(), taken.end(), figure) == taken.end()) return figure;
    }
    return nullptr;
}

void openMapOnArrival(CharFigure& figure) {
    figure.walkFinishFunction = [](Game& g, CharFigure&) { createEscapeMap(g); };
}

void leaveOnFoot(Game& game, CharFigure& figure, double exitX) {
    figure.doubleSpd = true;
    walkTo(game, figure, exitX, figure.y);
}

// Members leave one after another, 101 to 200 ms apart.
void leaveNextMember(Game& game, std::vector<CharFigurePtr> walkers, std::size_t next, double exitX) {
    game.sceneGrp.spawnCount = static_cast<int>(next) + 1;
    leaveOnFoot(game, *walkers[next], exitX);
    // `next` is raised before the test, so the chain stops after the last walker. The list must
    // hold an entry at `next` on every call.
    if (++next < walkers.size())
        after(game, memberDelay(game), [&game, walkers = std::move(walkers), next, exitX] {
            leaveNextMember(game, walkers, next, exitX);
        });
}

void rideOffOnBus(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    std::vector<platform::NodePtr> riders;
    if (scene.myBus) riders.push_back(scene.myBus);
    for (const CharFigurePtr& figure : scene.allCharArray)
        if (figure && (figure->escapeTeam || figure == scene.mainChar)) riders.push_back(figure);
    // All riders get the same distance, time and easing, so they keep their places relative to the
    // bus.
    for (const platform::NodePtr& rider : riders)
        game.runtime.transitions().to(rider, {.x = rider->x - kBusRide, .time = kBusRideMs, .easing = platform::Easing::inQuad});
    after(game, kBusMapMs, [&game] { createEscapeMap(game); });
}

}  // namespace

void createEscaptist(Game& game, const EscaptistOptions& options) {
    SceneGrp& scene = game.sceneGrp;
    const Entrance entrance = entranceOf(game, options);
    CharFigurePtr player = placeMainChar(game, {.x = entrance.x0, .y = entrance.y0, .facing = facingOf(entrance)});
    if (player) {
        setFastest(*player);
        if (entrance.rainCoat) {
            wearRainCoat(*player);
            game.table.changeCloth = "rainCoat";
        }
    }
    const int team = game.data.escapeTeam.size();
    if (options.noMove) {
        // Without a walk, the player and the members are placed straight at the points where their
        // walks would have ended.
        if (player) player->x = entrance.x0 - entrance.walk;
        for (int index = 1; index <= team; ++index) makeMember(game, entrance, index, entrance.walk);
        arrivalDone(game, options);
    } else {
        if (player) {
            // Set before the walk begins, so that it is in place on arrival. Only then do the
            // figures become clickable and the talk and the location row follow.
            player->walkFinishFunction = [options](Game& g, CharFigure& figure) {
                g.sceneGrp.allCharClickable = true;
                figure.walkFinishAction.clear();
                arrivalDone(g, options);
            };
            walkTo(game, *player, entrance.x0 - entrance.walk, entrance.y0);
        }
        // The count must be back at 1 before the first timer fires, or the chain would start at a
        // wrong member.
        scene.spawnCount = 1;
        if (team > 0)
            after(game, memberDelay(game), [&game, entrance, options] { spawnNextMember(game, entrance, options); });
    }
    // Figures added above may stand in front of the scenery, so it is raised once more.
    bringSceneryToFront(options);
}

void escaptistLeave(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    removeAllFaces(game);
    if (scene.escapeAction == "bus") {
        rideOffOnBus(game);
        return;
    }
    // The exit lies 30 units beyond the edge the party walks towards: right when oppDir is set,
    // else left.
    const double exitX = scene.oppDir ? game.runtime.contentArea().width + kExitMargin : -kExitMargin;
    if (scene.escapeAction == "warden" && scene.wardenChar) leaveOnFoot(game, *scene.wardenChar, exitX);

    std::vector<CharFigurePtr> walkers;
    // The list built so far is passed as the figures already taken, so no figure is sent off
    // twice.
    for (const int number : game.data.escapeTeam)
        if (CharFigurePtr figure = memberFigure(game, number, walkers)) walkers.push_back(figure);

    const CharFigurePtr player = scene.mainChar;
    // The map opens on the arrival of whoever starts last: the player when he goes alone, else the
    // last team member. With no player figure to wait for, it opens at once.
    if (walkers.empty() || scene.escapeSolo) {
        if (player) openMapOnArrival(*player);
        else createEscapeMap(game);
    } else {
        openMapOnArrival(*walkers.back());
    }
    if (player) leaveOnFoot(game, *player, exitX);
    scene.spawnCount = 1;
    // The check is needed because leaveNextMember uses its first walker without testing for an
    // empty list.
    if (!walkers.empty())
        after(game, memberDelay(game), [&game, walkers, exitX] { leaveNextMember(game, walkers, 0, exitX); });
}

void setEscapeTeamHooks(Game& game) {
    stageHooks(game).createEscaptist.install(createEscaptist);
    stageHooks(game).escaptistLeave.install(escaptistLeave);
}

}  // namespace game
