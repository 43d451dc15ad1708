/*
 * Builds the scrolling map, draws the plan on it and takes it away again. Opening creates one
 * marker for each route node and then calls the refresh, which resets the markers, draws the
 * plan's steps and lines and, outside an escape, the nodes on offer. The view and its group are
 * kept in game.escapeMapScroll and game.escapeMapGrp, and a refresh does nothing unless both are
 * set. game.table.escapingNow chooses between showing a plan being made and one being carried out.
 */
#include "game/escape/escape_map.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/bar/action_bar.h"
#include "game/escape/escape_team.h"
#include "game/escape/mission_popup.h"
#include "game/game.h"
#include "game/pages/pages_hooks.h"
#include "game/interface/command_button.h"
#include "game/interface/outcome_panel.h"
#include "game/interface/speech_bubble.h"
#include "game/rules/logic/escape_plan.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/shell/sounds.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kMapHeight = 410;
constexpr double kMapPictureWidth = 512;
// Three pictures of 512 units make up the 1536 of kEscapeMapWidth, which sets the scroll length;
// these values have to change together.
constexpr int kMapPictures = 3;
constexpr double kMarkerSize = 31;
constexpr double kDotSize = 15;
constexpr double kLineWidth = 3;
constexpr double kFadeMs = 500;
constexpr double kScrollMs = 800;
constexpr double kPanelDelayMs = 350;
constexpr double kPulseMs = 200;
constexpr double kPulseScale = 1.3;
// Has to lie between 1 and kPulseScale, since pulse compares the scale it has reached with this
// value to choose its next direction.
constexpr double kPulseTurn = 1.2;
constexpr int kReleaseHintDays = 20;

// Marker pictures, numbered as their files.
constexpr int kMet = 1;
// During an escape this picture also marks the plan's steps beyond the next one.
constexpr int kOffered = 2;
constexpr int kUnmet = 3;
// For nodes neither planned nor on offer; a tap on one plays a sound and opens no popup.
constexpr int kOther = 4;
constexpr int kNext = 5;

struct LineStyle {
    platform::Color colour;
    const char* dot;
};
// Legs already covered in an escape, and the whole plan outside one.
const LineStyle kGreenLine{{0, 250.0 / 255, 100.0 / 255, 1}, "markerDots_green.png"};
// The leg that leads to the next step of a running escape.
const LineStyle kOrangeLine{{1, 0.5, 0, 1}, "markerDots_yellow.png"};
// Legs further ahead, and the links from the plan's last step to the nodes on offer.
const LineStyle kBlueLine{{0, 0.3, 1, 1}, "markerDots_blue.png"};

// "back" leads both rows because showMapRow changes what the first button does.
const ButtonRow kMapRow = {"back", "escapeHelp"};
const ButtonRow kReadyMapRow = {"back", "escapeHelp", "escapeNow"};

// Gives null when no map is open or no marker has the label, so callers check the result.
std::shared_ptr<MapMarker> markerOf(Game& game, const std::string& label) {
    if (!game.escapeMapGrp) return nullptr;
    for (const auto& marker : game.escapeMapGrp->dotArray)
        if (marker->dotName == label) return marker;
    return nullptr;
}

// Pictures count from 1 but the array from 0: picture 2 shows pictures[1]. The marker itself
// becomes visible too, so a caller that wants it hidden must hide it afterwards.
void showOnly(MapMarker& marker, int picture) {
    for (int k = 0; k < static_cast<int>(marker.pictures.size()); ++k) marker.pictures[k]->isVisible = k + 1 == picture;
    marker.isVisible = true;
}

void addEscapeMapDot(Game& game, const RouteNode& node) {
    auto marker = std::make_shared<MapMarker>();
    // All the pictures are stacked in the marker and start hidden; later changes of state only
    // switch which one is visible.
    for (int k = 0; k < static_cast<int>(marker->pictures.size()); ++k) {
        marker->pictures[k] = marker->insert(std::make_shared<platform::Image>(
            "map_markers" + std::to_string(k + 1) + ".png", kMarkerSize, kMarkerSize));
        marker->pictures[k]->isVisible = false;
    }
    marker->anchorChildren = true;
    marker->anchorX = 0.2;
    marker->anchorY = 0.8;
    marker->x = node.x;
    marker->y = node.y;
    marker->isVisible = false;
    marker->dotName = std::string(node.label);
    // The listener belongs to the marker, so it holds a plain pointer; a shared one would make the
    // marker keep itself alive.
    MapMarker* raw = marker.get();
    marker->addTouchListener([&game, raw](platform::TouchEvent& event) {
        if (event.phase != platform::TouchPhase::ended) return true;
        // The visible picture serves as the marker's state, so no separate flag has to be kept in
        // step with it.
        if (raw->pictures[kOther - 1]->isVisible) {
            playSound(game, "wrong");
            return true;
        }
        playSound(game, "mouseUp");
        createMissionGrp(game, raw->dotName);
        return true;
    });
    game.escapeMapGrp->insert(marker);
    game.escapeMapGrp->dotArray.push_back(std::move(marker));
}

// The dot runs from the line's start to its end, again and again while it exists.
void runDot(Game& game, const std::shared_ptr<platform::Image>& dot, platform::Point from, platform::Point to,
            double ms) {
    dot->x = from.x;
    dot->y = from.y;
    game.runtime.transitions().to(dot, {.x = to.x, .y = to.y, .time = ms,
                                        .onComplete = [&game, from, to, ms](const platform::NodePtr& node) {
                                            runDot(game, std::static_pointer_cast<platform::Image>(node), from, to, ms);
                                        }});
}

void drawRouteLine(Game& game, const MapMarker& from, const MapMarker& to, const LineStyle& style) {
    EscapeMapGrp& map = *game.escapeMapGrp;
    const platform::Point a{from.x, from.y};
    const platform::Point b{to.x, to.y};
    RouteLine route;
    route.line = map.insert(std::make_shared<platform::Line>(std::vector<platform::Point>{a, b}, kLineWidth, style.colour));
    route.dot = map.insert(std::make_shared<platform::Image>(style.dot, kDotSize, kDotSize));
    // Turns the dot to face along its leg. A leg going right from (0, 0) to (100, 0) gives 180 -
    // 90 = 90 degrees, and one going straight up gives 90 - 90 = 0.
    route.dot->rotation = std::atan2(a.y - b.y, a.x - b.x) * 180 / std::numbers::pi - 90;
    const double distance = std::hypot(b.x - a.x, b.y - a.y);
    // Longer legs take more time, but not in proportion: 100 units take 500 ms and 300 units take
    // 900 ms.
    runDot(game, route.dot, a, b, 300 + 2 * distance);
    map.lineArray.push_back(route);
    // The line and dot were inserted after the markers and would cover them, so the markers are
    // raised again.
    for (const auto& marker : map.dotArray) marker->toFront();
}

// Each half starts the other when it ends. Growing stops at 1.3, which is not below 1.2, so
// shrinking follows; that stops at 1, and growing follows.
void pulse(Game& game, const platform::NodePtr& marker, bool grow) {
    const double scale = grow ? kPulseScale : 1;
    game.runtime.transitions().to(
        marker, {.xScale = scale, .yScale = scale, .time = kPulseMs,
                 .easing = grow ? platform::Easing::outQuad : platform::Easing::inQuad,
                 .onComplete = [&game](const platform::NodePtr& node) { pulse(game, node, node->xScale < kPulseTurn); }});
}

// The map's bar: "back" carrying "closeEscapePlan", the help, and the start when ready.
void showMapRow(Game& game, bool ready) {
    showActionButtons(game, ready ? kReadyMapRow : kMapRow);
    auto& buttons = game.btmNavGrp.buttonGrp;
    if (!buttons.empty()) buttons[0]->whichButton = "closeEscapePlan";
}

// A one-line outcome panel after the map has settled; the bar follows its close.
void tellAfterSettling(Game& game, std::string icon, std::string text, bool ready) {
    // The strings are moved into the closure because the timer fires after this function has
    // returned.
    game.runtime.timers().after(
        kPanelDelayMs,
        [&game, icon = std::move(icon), text = std::move(text), ready] {
            createOutCome(game, icon);
            addOutComeText(game, text, "blue");
            addOutCome(game, "nothing", 0, true, [ready](Game& g) { showMapRow(g, ready); });
        },
        1, game.escapeMapScroll);
}

// Both day counts must be 20 or less, and a prisoner on death row never qualifies.
bool releaseIsNear(const Game& game) {
    const GameData& data = game.data;
    return data.sentenceDay <= kReleaseHintDays && !data.charInfos.deathRow &&
           data.charInfos.daysToRelease <= kReleaseHintDays;
}

// The nodes are taken off the map one by one, since clearing the list alone would leave them in
// the map group.
void removeLines(EscapeMapGrp& map) {
    for (RouteLine& route : map.lineArray) {
        route.line->removeSelf();
        route.dot->removeSelf();
    }
    map.lineArray.clear();
}

// The plan's steps: during an escape by how far it has come, else by what they need.
void drawPlan(Game& game) {
    const auto& plans = game.data.escapePlans;
    const bool escaping = game.table.escapingNow;
    const int progress = game.table.escapeProgress;
    std::shared_ptr<MapMarker> previous;
    for (int index = 1; index <= plans.size(); ++index) {
        const auto marker = markerOf(game, plans[index].label);
        // A step without a marker is passed over and `previous` stays as it was, so the next line
        // joins the steps on either side of it.
        if (!marker) continue;
        marker->isVisible = true;
        if (previous && index >= 2) {
            // With a progress of 2, the leg to step 2 is green, the one to step 3 orange and the
            // one to step 4 blue.
            const LineStyle& style = !escaping || index <= progress ? kGreenLine
                                     : index == progress + 1   ? kOrangeLine
                                                               : kBlueLine;
            drawRouteLine(game, *previous, *marker, style);
        }
        previous = marker;
        if (escaping) {
            const int picture = index == progress + 1 ? kNext : index <= progress ? kMet : kOffered;
            showOnly(*marker, picture);
            // The pulse restarts itself without end, so the flag keeps a later refresh from
            // starting a second one on the same marker.
            if (picture == kNext && !marker->pulsing) {
                marker->pulsing = true;
                pulse(game, marker, true);
            }
        } else {
            showOnly(*marker, isPlanStepMet(game, index) ? kMet : kUnmet);
        }
    }
}

void drawOffers(Game& game) {
    const auto& plans = game.data.escapePlans;
    const auto last = markerOf(game, plans[plans.size()].label);
    for (const std::string& label : game.table.possiblePlans) {
        const auto marker = markerOf(game, label);
        // Nodes already in the plan are skipped, or the offered picture would replace the one
        // drawPlan gave them.
        if (!marker || checkIfThere(game.data, label)) continue;
        // If the last step has no marker, the offer is still shown, only without a line.
        if (last) drawRouteLine(game, *last, *marker, kBlueLine);
        showOnly(*marker, kOffered);
    }
}

void scrollToNodeOfInterest(Game& game) {
    const auto& plans = game.data.escapePlans;
    // The next step during an escape, else the last one planned. The cap holds a finished plan on
    // its last step: a progress of 4 out of 4 gives 4, not 5.
    const int index = game.table.escapingNow ? std::min(game.table.escapeProgress + 1, plans.size()) : plans.size();
    if (!plans.has(index)) return;
    const RouteNode* node = findRouteNode(plans[index].label);
    if (!node) return;
    game.escapeMapScroll->scrollToPosition(escapeMapOffsetFor(node->x, game.runtime.contentArea().width), kScrollMs);
}

// Whether the map hides the whole scene between the top and the bottom bar.
bool mapCoversScene(Game& game, const platform::ScrollView& view) {
    const auto& topBar = game.topNavGrp.topNav;
    const auto& bottomBar = game.btmNavGrp.btmNav;
    // On a screen wider than the content the scene could be seen beside the map, so it does not
    // count as covered.
    if (!topBar || !bottomBar || game.runtime.contentArea().width > kContentWidth) return false;
    const double top = view.options().top;
    // The map has to reach both bars; a gap at either end would leave a strip of the scene in
    // view.
    return top <= topBar->contentBounds().yMax && top + kMapHeight >= bottomBar->contentBounds().yMin;
}

// A scene that the map covers is not drawn while the map stands in front of it.
void coverScene(Game& game, bool covered) {
    if (const auto& layer = game.sceneGrp.layer) layer->isVisible = !covered;
}

}  // namespace

double escapeMapOffsetFor(double nodeX, double visibleWidth) {
    // Keeps the map's edges from being pulled into the view. With 320 units visible the lowest
    // offset is -(1536 - 320) = -1216, and a node near the left edge is held at 0. The visible
    // width must not exceed 1536, as std::clamp needs its lower bound first.
    return std::clamp(kContentWidth / 2 - nodeX, -(kEscapeMapWidth - visibleWidth), 0.0);
}

void createEscapeMap(Game& game) {
    closeDialogue(game);
    // A map that is still open is removed at once, without a fade, before the new one takes its
    // slot.
    if (game.escapeMapScroll) game.escapeMapScroll->removeSelf();
    BtmNavGrp& bar = game.btmNavGrp;
    // The test for an existing picture keeps a map opened twice during an escape from stacking a
    // second one on the bar.
    if (game.table.escapingNow && bar.group && !bar.t_clickToContinue) {
        bar.t_clickToContinue = bar.group->insert(
            std::make_shared<platform::Image>(game.texts.picture("t_clickToContinue.png"), kContentWidth, 75));
        bar.t_clickToContinue->y = 8;
    }

    auto map = std::make_shared<EscapeMapGrp>();
    for (int k = 0; k < kMapPictures; ++k) {
        auto picture = map->insert(std::make_shared<platform::Image>(
            game.texts.picture("escapeMap" + std::to_string(k + 1) + "_p.png"), kMapPictureWidth, kMapHeight));
        // Anchored at their top left corners, the pictures start at 0, 512 and 1024 and join
        // without a gap.
        picture->anchorX = 0;
        picture->anchorY = 0;
        picture->x = kMapPictureWidth * k;
    }
    const double height = game.layout.layoutHeight;
    // When the layout is kContentHeight high, the top lies at half the height less 180. Each
    // further unit of height moves it up by 0.1, from 0.5 less 0.6.
    auto view = platform::ScrollView::create(
        game.runtime, {.left = 0, .top = height * 0.5 - kMapHeight / 2 + (kContentHeight - height) * 0.6 + 25,
                       .width = kContentWidth, .height = kMapHeight, .axis = platform::ScrollAxis::horizontal,
                       .scrollLength = kEscapeMapWidth, .friction = 0.9, .bounce = false});
    game.runtime.stage().insert(view);
    view->content().insert(map);
    // Both slots are filled before the markers are made, because addEscapeMapDot and
    // refreshEscapeMap work through them.
    game.escapeMapScroll = view;
    game.escapeMapGrp = map;
    // The view was added to the stage last, so the two bars are raised above it again.
    if (game.topNavGrp.group) game.topNavGrp.group->toFront();
    if (bar.group) bar.group->toFront();

    for (const RouteNode& node : routeNodes()) addEscapeMapDot(game, node);
    refreshEscapeMap(game, true);
    view->alpha = 0.1;
    game.runtime.transitions().to(view, {.alpha = 1, .time = kFadeMs, .easing = platform::Easing::inQuad,
                                         .onComplete = [&game](const platform::NodePtr& node) {
                                             const auto& shown = static_cast<const platform::ScrollView&>(*node);
                                             // The scene is hidden only once the fade has ended,
                                             // as it shows through the map until then.
                                             if (mapCoversScene(game, shown)) coverScene(game, true);
                                         }});
}

void refreshEscapeMap(Game& game, bool showReleaseHint) {
    if (!game.escapeMapGrp || !game.escapeMapScroll) return;
    GameData& data = game.data;
    // Runs before the offers are worked out and the plan is drawn, so both follow the plan as this
    // rule leaves it.
    applyStartCellRule(data);
    game.table.possiblePlans = successorsOf(data);
    EscapeMapGrp& map = *game.escapeMapGrp;
    removeLines(map);
    const bool escaping = game.table.escapingNow;
    // Every marker goes back to the plain state, and the drawing below changes those that matter.
    // During an escape they are all hidden first, so only the plan's steps appear. Hiding comes
    // second because showOnly makes the marker visible.
    for (const auto& marker : map.dotArray) {
        showOnly(*marker, kOther);
        marker->isVisible = !escaping;
    }

    drawPlan(game);
    if (!escaping) {
        const bool ready = planReady(game);
        data.canEscape = ready;
        // A ready plan shows its own panel in place of the release hint, and the bar with the
        // start button waits until that panel closes.
        if (ready) {
            tellAfterSettling(game, "escapePlan", game.texts.text("escapeD", "ready"), true);
        } else {
            showMapRow(game, false);
            if (showReleaseHint && releaseIsNear(game))
                tellAfterSettling(game, "days",
                                  fill(game.texts.text("escapeD", "toRelease"), placeholder::kNumber, data.sentenceDay),
                                  false);
        }
        drawOffers(game);
    }
    scrollToNodeOfInterest(game);
}

void closeEscapeMap(Game& game, std::function<void(Game&)> then) {
    BtmNavGrp& bar = game.btmNavGrp;
    if (bar.t_clickToContinue) {
        bar.t_clickToContinue->removeSelf();
        bar.t_clickToContinue.reset();
    }
    // This copy keeps the view for the fade while the slots are emptied, so a new map can be
    // opened before the old one has gone.
    const auto view = game.escapeMapScroll;
    game.escapeMapScroll.reset();
    game.escapeMapGrp.reset();
    // The scene has to be visible again before the fade starts, since the map uncovers it
    // gradually.
    coverScene(game, false);
    if (!view) {
        // With no map open there is nothing to fade, but the caller's next step still runs, and at
        // once.
        if (then) then(game);
        return;
    }
    game.runtime.transitions().to(view, {.alpha = 0, .time = kFadeMs, .easing = platform::Easing::outQuad,
                                         .onComplete = [&game, then](const platform::NodePtr& node) {
                                             node->removeSelf();
                                             if (then) then(game);
                                         }});
}

void loadEscape(Game& game) {
    // Answers from the slot, so it turns false when closing begins, not when the fade ends.
    pagesHooks(game).escapeMapOpen.install([](Game& g) { return g.escapeMapScroll != nullptr; });
    setEscapeTeamHooks(game);
    registerMissionPopupBackKey(game);
}

}  // namespace game
