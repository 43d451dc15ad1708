/*
 * Creates the figures of a scene and handles a tap on them. createChar fills in identity and gang,
 * builds the pictures from the resulting look, registers the figure with the scene and sets its
 * first motion values. Data comes from the running game for the player and from the roster for
 * everybody else. A tap reaches tapChar through the listener attached here, and tapChar keeps
 * currentSelectedChar, the select markers and the bar's row in step with each other.
 */
#include "game/core/contains.h"
#include "game/figure/char_figure.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "game/rules/tables/texts.h"
#include "game/stage/create_char.h"

#include <algorithm>

#include "game/core/scene_ids.h"
#include "game/game.h"
#include "game/bar/bar_hooks.h"
#include "game/pages/pages_hooks.h"
#include "game/shell/sounds.h"
#include "game/stage/char_look.h"
#include "game/stage/walking.h"
#include "game/roll/roll_hooks.h"
#include "platform/input.h"

namespace game {

namespace {

constexpr long long kFirstDecision = 500;  // above every threshold: decide on the first frame

// Only cell1 and cell2 have a list of mates, so in any other cell type nobody counts as a
// cellmate.
bool sharesPlayersCell(const Game& game, int number) {
    const std::string& cell = game.data.myCellType;
    return (cell == "cell1" && contains(game.data.cellMate1, number)) ||
           (cell == "cell2" && contains(game.data.cellMate2, number));
}

void setStats(CharFigure& f, const CharStats& stats) {
    f.name = stats.name;
    f.str = stats.str;
    f.agi = stats.agi;
    f.intel = stats.intel;
    f.cha = stats.cha;
}

// The inmate's own line, else an escape-team or cellmate line.
void setInmateLine(Game& game, CharFigure& f, const CharTemplate& person) {
    // The first match wins: a personal line hides the team line, and a team member who is also a
    // cellmate speaks as a team member. With no match the line stays as the figure was created.
    if (!person.myDialogue.empty()) {
        f.myDialogue = person.myDialogue;
    } else if (f.escapeTeam) {
        f.myDialogue = game.texts.randomText(game.random, game.table.escapingNow ? "sayEscaping" : "sayEscapeTeamate");
        f.myDialogueColor = "blue";
    } else if (sharesPlayersCell(game, f.charNum)) {
        f.myDialogue = game.texts.randomText(game.random, "sayCellmate");
    }
}

// Identity and look; false when the roster holds nobody by that number.
bool setIdentity(Game& game, CharFigure& f, const CharWho& who, CharLook& look) {
    std::string kind;
    if (who.isStaff) {
        // Both tests are needed, because a slot can exist in the roster and still hold an empty
        // template.
        if (!game.roster.allGuards.has(who.number)) return false;
        const CharTemplate& person = game.roster.guard(who.number);
        if (person.isEmpty()) return false;
        setStats(f, person.charStats);
        f.charNum = who.number;
        f.isGuard = true;
        f.prisonerOrGuard = "guards";
        f.gang = person.charInfos.gang;
        f.headNum = "g" + std::to_string(person.charInfos.head);
        // Staff have a single lawyer body, drawn with the same "Lawyer2" pictures as a disguised
        // inmate of size "2".
        kind = person.charInfos.bodySize == "lawyer" ? "Lawyer2" : person.charInfos.bodySize;
        f.myDialogue = person.myDialogue;
    } else {
        const bool player = who.isPlayer;
        if (!player && !game.roster.allPrisoners.has(who.number)) return false;
        const CharInfos& infos = player ? game.data.charInfos : game.roster.prisoner(who.number).charInfos;
        setStats(f, player ? game.data.charStats : game.roster.prisoner(who.number).charStats);
        // The player has no roster number, so his head number stands in for charNum, and setGang
        // compares that with the gang leader's number.
        f.charNum = player ? infos.head : who.number;
        f.isPlayer = player;
        f.prisonerOrGuard = "prisoner";
        f.gang = infos.gang;
        f.headNum = std::to_string(infos.head);
        f.myColor = infos.myColor;
        f.job = player ? game.data.job : game.roster.prisoner(who.number).job;
        if (!player) {
            f.escapeTeam = contains(game.data.escapeTeam, f.charNum);
            setInmateLine(game, f, game.roster.prisoner(who.number));
        }
        const std::string outfit = currentOutfit(game);
        // Stores the outfit as the worn disguise, so it still applies to figures built after the
        // escape action has gone. An empty result must not overwrite what is worn.
        if (!outfit.empty()) game.table.changeCloth = outfit;
        look.lawyerOutfit = outfit == "lawyer";
        kind = dressedBodyKind(infos.bodySize, outfit);
    }
    // Has to precede the copy into look.headNum below, or the other head would be recorded on the
    // figure but not drawn.
    if (f.charNum == kSpecialPrisoner && !who.isStaff && game.sceneGrp.locationFullName == "PRIVATE CELL")
        f.headNum = "102_2";
    f.bodySize = kind;
    look.bodyKind = kind;
    look.color = f.myColor;
    look.headNum = f.headNum;
    look.naked = game.sceneGrp.whichScene == scenes::kToilet && game.sceneGrp.showerTime;
    if (!look.lawyerOutfit) look.lawyerOutfit = game.table.changeCloth == "lawyer";
    return true;
}

void setGang(const Game& game, CharFigure& f) {
    f.gangNum = 0;
    if (f.gang.empty()) return;
    // Staff of the gang "guards" get a gang number too but leave before the leader test, so
    // isLeader is not set for them.
    f.gangNum = game.table.gangNumber(f.gang);
    if (f.gang == "guards") return;
    // Uses find, so a gang without an entry simply has no leader and the map is not extended.
    const auto leader = game.data.gangleader.find(f.gang);
    f.isLeader = leader != game.data.gangleader.end() && leader->second == f.charNum;
}

bool takesTaps(const Game& game) {
    const SceneGrp& scene = game.sceneGrp;
    return scene.allCharClickable && !scene.changeSceneNow && !game.dispatch.eventLock;
}

void attachTapHandler(Game& game, CharFigure& f) {
    // Whether taps are taken is asked at each touch, not when the figure is built, so locking the
    // scene works at once on figures already standing there. The figure is captured by reference:
    // a shared pointer held in its own listener would keep it alive for good.
    f.addTouchListener([&game, &f](platform::TouchEvent& event) {
        if (!takesTaps(game)) return false;
        if (event.phase == platform::TouchPhase::ended) tapChar(game, f);
        return true;
    });
}

void setMotionStart(Game& game, CharFigure& f, const CharPlacement& at) {
    f.actionCount = 0;
    f.action = CharAction::standing;
    f.walkRange1 = at.wanderFrom;
    f.walkRange2 = at.wanderTo;
    f.dir = kDirRight;
    // Gives 41 to 80 frames, so figures created together do not all change their action in the
    // same frame.
    f.actionCountChange = 40 + game.random.random(1, 40);
    f.tranArray.clear();
    // A walk time needs both ends of the range; a figure with one or none gets no walkTimer here.
    if (f.walkRange1 && f.walkRange2) f.walkTimer = getWalkTime(game, *f.walkRange1, *f.walkRange2);
    f.actionCount = kFirstDecision;
}

}  // namespace

CharFigurePtr createChar(Game& game, CharWho who, CharPlacement at) {
    SceneGrp& scene = game.sceneGrp;
    auto figure = std::make_shared<CharFigure>();
    CharLook look;
    // Returns before the scene is touched, so a failed identity leaves nothing in the layer or in
    // allCharArray.
    if (!setIdentity(game, *figure, who, look)) return nullptr;
    // Must precede buildCharParts, which reads look.headNum; the figure's own headNum is kept
    // equal to it.
    if (at.headOverride) look.headNum = figure->headNum = *at.headOverride;
    setGang(game, *figure);
    figure->x = at.x;
    figure->y = at.y;
    buildCharParts(*figure, look);
    if (scene.layer) scene.layer->insert(figure);
    scene.allCharArray.push_back(figure);
    if (scene.locationName != "mainMenu") attachTapHandler(game, *figure);
    // The random side is drawn even when a facing is given, and the given one then replaces it at
    // the end.
    figure->faceLeft(game.random.random(1, 2) == 2);
    setMotionStart(game, *figure, at);
    if (at.facing) figure->faceLeft(*at.facing == "left");
    return figure;
}

void tapChar(Game& game, CharFigure& figure) {
    SceneGrp& scene = game.sceneGrp;
    // A figure walking off with "killMe" cannot be selected, and neither can the one already
    // selected, which turns a second tap into a deselection.
    const bool selectable = !figure.cannotClick && figure.walkFinishAction != "killMe" &&
                            scene.currentSelectedChar.get() != &figure;
    if (!selectable) {
        barHooks(game).deselectChar(game);
        rollHooks(game).hideSpinBoxGrp(game);
        barHooks(game).showActionButtons(game, nullptr);
        return;
    }
    if (scene.docChar.get() == &figure) playSound(game, "ppl_doc");
    else playVoiceClip(game);
    barHooks(game).deselectChar(game);
    if (!figure.isPlayer) pagesHooks(game).createSelectMarker(game, figure, "y");
    // Clears the markers of a selection that is still set after deselectChar. It cannot be the
    // tapped figure, since the selectable test has ruled that out, so the new marker survives.
    if (const CharFigurePtr& kept = scene.currentSelectedChar; kept && !kept->isPlayer) {
        if (kept->selectMe) kept->selectMe->removeSelf();
        if (kept->selectMe2) kept->selectMe2->removeSelf();
    }
    // Requires the figure to be owned by a shared pointer, as those from createChar are;
    // shared_from_this would throw otherwise.
    scene.currentSelectedChar = std::static_pointer_cast<CharFigure>(figure.shared_from_this());
    if (!figure.isPlayer) barHooks(game).showTopRelationGrp(game, figure);
    rollHooks(game).hideSpinBoxGrp(game);
    if (figure.charSkillArray_t) barHooks(game).showActionNotice(game, *figure.charSkillArray_t);
    else barHooks(game).showActionButtons(game, &figure);
}

}  // namespace game
