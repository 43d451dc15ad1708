/*
 * Draws the player's record as numbered pages and works out what a page number stands for. When no
 * page group is open, createCharPage gathers the people lists and their page counts into a
 * PageCarry; the screen handed to showPage names charPageContent, which picks a drawing function
 * from page.currentNum. The drawing functions read the game's data and tables and add to the page
 * group they are given. charPageCount and charPageContent must count the same groups of pages from
 * the same carry, or the last page and the content would disagree.
 */
#include "game/pages/char_page.h"

#include <algorithm>
#include <array>
#include <functional>

#include "game/core/contains.h"
#include "game/game.h"
#include "game/pages/pages_hooks.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "game/rules/tables/texts.h"
#include "game/interface/bars.h"
#include "game/interface/icon_buttons.h"
#include "game/interface/multi_line_text.h"
#include "game/interface/title_badge.h"
#include "game/pages/page_frame.h"
#include "game/pages/page_parts.h"
#include "game/rules/logic/char_page_people.h"
#include "game/figure/char_figure.h"
#include "game/interface/head_photo.h"
#include "platform/rect.h"

namespace game {

namespace {

constexpr int kFixedPages = 6;
constexpr double kIconPitch = 60;
constexpr double kTextWidth = 260;
constexpr double kFrenchParoleSqueeze = 0.85;
const platform::Color kPurple{0.5, 0, 0.5, 1};
const platform::Color kOrange{1, 0.5, 0, 1};
const platform::Color kGrey{0.4, 0.4, 0.4, 1};
// Index 0 is blank so that a rank from 1 to 4 can serve as the index directly. The names become
// the end of the badge's id, "captain" for rank 2, so they have to match the titles that
// createTitles is asked for.
constexpr std::array<const char*, 5> kRankNames = {"", "leader", "captain", "hitman", "member"};
// The benefits text of each rank, by rank 1 to 4.
constexpr std::array<int, 5> kRankBenefits = {0, 8, 6, 7, 5};
// Snitch milestones: the text and the guards' relation from which it is blue.
constexpr std::array<std::pair<int, int>, 5> kSnitchMilestones = {{{2, 100}, {3, 70}, {4, 40}, {5, 30}, {6, 20}}};

struct NeedRow {
    const char* header;
    const char* fill;
    double mark;
};
constexpr std::array<NeedRow, 4> kNeedRows = {{{"charPageInfo_1.png", "bar_red.png", 30},
                                               {"charPageInfo_2.png", "bar_blue.png", 0},
                                               {"charPageInfo_3.png", "bar_green.png", 30},
                                               {"charPageInfo_fame.png", "bar_yellow.png", 0}}};

int nickNamePages(const Game& game) { return pagesFor(game.data.titles.size(), kNickNamesPerPage); }

void addRule(platform::Group& page, double y, platform::Color colour, double width = 260) {
    auto rule = page.insert(std::make_shared<platform::Rect>(width, 2));
    rule->x = 160;
    rule->y = y;
    rule->fill = colour;
}

// Returns the block because several callers measure its contentBounds: the height depends on the
// text and the language, so what stands below can be placed only after the wrap.
std::shared_ptr<platform::Group> wrapped(Game& game, platform::Group& page, const std::string& text, double size,
                                         double y, platform::Color colour, double width = kTextWidth, double x = 160) {
    return createMultiLineText(game, {.text = text, .font = kMyFont, .fontSize = size, .width = width, .x = x, .y = y,
                                      .textColor = colour, .displayGrp = &page});
}

// An always tappable icon at a scale.
void addIcon(Game& game, platform::Group& page, const std::string& id, double x, double y, std::optional<int> frame,
             double scale = 0.8) {
    auto icon = createItemButton(game, id, x, y, &page, frame, true, true);
    icon->xScale = icon->yScale = scale;
}

// Makes a head with a name under it in a group that has no parent yet; the caller inserts it or
// hands it to placeGrid. With anyone set, the template is still fetched, but neither its head nor
// its name is shown.
std::shared_ptr<platform::Group> person(Game& game, int number, bool anyone = false) {
    auto group = std::make_shared<platform::Group>();
    // A number outside the roster takes the nearest end of it, so 0 or -1 gives prisoner 1 rather
    // than a bad index. The clamp needs a roster of at least one prisoner.
    const CharTemplate& template_ = game.roster.prisoner(std::clamp(number, 1, game.roster.allPrisoners.size()));
    const std::string head = anyone ? kAnyoneHead : std::to_string(template_.charInfos.head);
    group->insert(makeHeadPhoto(game, {.head = head}));
    addText(*group, anyone ? "dead" : template_.charStats.name, kMyFont2, 10, 0, 34);
    return group;
}

void needsPage(Game& game, PageGroup& page) {
    const GameData& data = game.data;
    const double top = pageTop(game);
    addPortrait(game, page, data.charInfos.head, data.charStats.name, 60, top + 90);
    addStatLines(game, page, data.charStats, &game.roster.prisoner(data.charInfos.head).charStats, 130, top + 55);
    // The rank indexes kRankNames, so it is checked against 1 to 4 first; any other rank, or no
    // gang, gets no badge.
    if (!data.charInfos.gang.empty() && data.gangRank >= 1 && data.gangRank <= 4) {
        auto badge = createTitles(game, "titles_" + data.charInfos.gang + "_" + kRankNames[data.gangRank], 265,
                                  top + 90, page, true, true);
        badge->xScale = badge->yScale = 0.8;
    }
    // The order must follow kNeedRows, as the loop joins the two by position. A row added there
    // needs a value here as well, or values[n] would be read past its end.
    const double values[] = {static_cast<double>(data.stats[1]), static_cast<double>(data.stats[2]),
                             static_cast<double>(data.stats[3]), data.fame};
    double y = top + 165;
    for (std::size_t n = 0; n < kNeedRows.size(); ++n) {
        addHeading(game, page, kNeedRows[n].header, 160, y);
        auto bar = createStatBar(page, kNeedRows[n].fill, 160, y + 27, 100, kNeedRows[n].mark, false);
        updateStatBar(game, *bar, values[n], true);
        page.barArray.emplace_back(bar);
        y += 56;
    }
    if (!data.traits.empty()) {
        addHeading(game, page, "prisonerPageInfo_trait.png", 120, y + 5);
        addIcon(game, page, data.traits[1], 250, y + 5, std::nullopt, 0.6);
    }
}

void skillsPage(Game& game, PageGroup& page) {
    const GameData& data = game.data;
    // Sixteen skills are the first number to need a fourth row of five, so from there on the
    // page's content starts 20 higher.
    const bool many = data.charInfos.skills.size() >= 16;
    const double top = pageTop(game) + (many ? 35 : 55);
    addHeading(game, page, "charPageInfo_skillMastered.png", 160, top);
    std::vector<std::shared_ptr<platform::Group>> skills;
    for (const std::string& skill : data.charInfos.skills)
        skills.push_back(createItemButton(game, skill, 0, 0, nullptr, std::nullopt, true, true));
    // The job row follows the position placeGrid returns but is held at top + 110 or lower, so
    // that few or no skills do not pull it up towards the heading.
    double y = std::max(placeGrid(page, skills, 40, top + 50, 5, kIconPitch, kIconPitch, 0.9), top + 110);
    addHeading(game, page, "prisonerPageInfo_job2.png", 120, y);
    addIcon(game, page, data.job, 250, y, kAutoFrame);
    addHeading(game, page, "prisonerPageInfo_cell.png", 120, y + 70);
    addIcon(game, page, data.myCellType, 250, y + 70, kAutoFrame);
}

void sentencePage(Game& game, PageGroup& page) {
    const GameData& data = game.data;
    const Texts& texts = game.texts;
    const double top = pageTop(game);
    const bool deathRow = data.charInfos.deathRow;
    const bool french = texts.language() == "fr";
    addHeading(game, page, deathRow ? "charPageInfo_4_2.png" : "charPageInfo_4.png", french ? 140 : 160, top + 55);
    // Death row is tested first and leaves the parole day out. Otherwise a paroleDay of -1 or less
    // shows text 5 as it stands, and 0 or more is written into text 6.
    const std::string parole = deathRow                ? texts.text("parolePrep", 4)
                               : data.paroleDay <= -1 ? texts.text("parolePrep", 5)
                                                      : fill(texts.text("parolePrep", 6), placeholder::kNumber, data.paroleDay);
    // In French the parole texts are squeezed: wrapped wider, then drawn narrower.
    const double squeeze = french && !deathRow ? kFrenchParoleSqueeze : 1;
    // In French the text wraps at 260 / 0.85, about 306, and the scale of 0.85 brings it back to
    // 260 on the page. On death row and in other languages the factor is 1 and neither step
    // changes anything.
    auto paroleText = wrapped(game, page, parole, 14, top + 75, deathRow ? kGrey : kDarkBrown, kTextWidth / squeeze);
    paroleText->xScale = squeeze;
    paroleText->y += (paroleText->contentBounds().yMax - paroleText->contentBounds().yMin) / 2;
    addHeading(game, page, deathRow ? "charPageInfo_5_2.png" : "charPageInfo_5.png", 160, top + 130);
    wrapped(game, page, fill(texts.text("executionPrep", 4), placeholder::kNumber, data.sentenceDay), 14, top + 160,
            deathRow ? kRed : kBlue);
    addHeading(game, page, "charPageInfo_daysInPrison.png", 160, top + 200);
    addText(page, daysText(texts, data.myDay), kMyFont2, 16, 160, top + 230);
    addHeading(game, page, "charPageInfo_11.png", 160, top + 270);
    std::vector<std::shared_ptr<platform::Group>> firstRow;
    std::vector<std::shared_ptr<platform::Group>> secondRow;
    // The first four members make the upper row and the rest the lower one, which starts 32
    // further right, about half the pitch of 65. With seven members the lower three stand between
    // the upper four.
    for (int member : data.escapeTeam) (firstRow.size() < 4 ? firstRow : secondRow).push_back(person(game, member));
    placeGrid(page, firstRow, 62, top + 325, 4, 65, 75, 1);
    placeGrid(page, secondRow, 94, top + 400, 4, 65, 75, 1);
}

// The stretched gradient behind the player's own rank, over the paper.
void highlight(platform::Group& page, double from, double to) {
    // The glow's height is known only once the rank's label and text are on the page, so it goes
    // in at a low index; appended at the end it would cover them.
    auto glow = page.insert(1, std::make_shared<platform::Image>("gradientBG.png", 300, to - from));
    glow->x = 160;
    glow->y = (from + to) / 2;
}

// Draws the ranks downwards with y as a running position, which the two lambdas move on through
// their reference capture: a label takes 30 and the benefits text 50. Only the player's own rank
// gets the benefits, so the ranks below it shift. For rank 3, rank 2 starts at top + 250, rank 3
// runs from top + 280 to top + 360 with the glow over that span, and rank 4 starts at top + 360.
void gangPage(Game& game, PageGroup& page) {
    const GameData& data = game.data;
    const Texts& texts = game.texts;
    const double top = pageTop(game);
    const int gangNumber = game.table.gangNumber(data.charInfos.gang);
    if (gangNumber == 0) {
        std::string joined;
        for (int entry = 1; entry <= 4; ++entry) joined += (joined.empty() ? "" : " ") + texts.text("gangInfo", entry);
        auto block = wrapped(game, page, joined, 15, top + 200, kDarkBrown, 250);
        for (int line : {0, 5})
            if (auto shown = block->child(line)) shown->fill = kPurple;
        return;
    }
    const std::string fullName = game.table.gangArray[gangNumber].gangFullName;
    addPicture(page, "gangSign_" + data.charInfos.gang + ".png", 64, 64, 160, top + 60);
    addText(page, "-- " + fullName + " --", kMyFont2, 15, 160, top + 105, kPurple);
    addRule(page, top + 120, kPurple);
    // The pointer is null when the gang has no entry, so both tests below look at it before
    // reading it. An entry of -1 or less also counts as a vacant post.
    const int* leader = findIn(data.gangleader, data.charInfos.gang);
    const bool playerLeads = leader && *leader == data.charInfos.head;
    const bool vacant = !leader || *leader <= -1;
    double y = top + 140;
    auto benefits = [&](int rank) {
        addRule(page, y, kOrange);
        wrapped(game, page, fill(texts.text("gangInfo", kRankBenefits[rank]), placeholder::kGangName, fullName), 12,
                y + 22, kDarkBrown, 250);
        y += 50;
        addRule(page, y - 5, kOrange);
    };
    auto rankLabel = [&](int rank, bool lit) {
        const std::string name = "t_gangRank" + std::to_string(rank) + (lit ? ".png" : "_w.png");
        addHeading(game, page, name, 160, y + 12, 150, 25);
        y += 30;
    };
    // Taken before the label moves y, because the glow of rank 1 starts above it: it runs from top
    // + 120 to top + 300.
    const double highlightTop = y - 20;
    rankLabel(1, playerLeads);
    auto leaderPhoto = person(game, vacant ? 1 : *leader, vacant);
    leaderPhoto->x = 160;
    leaderPhoto->y = y + 30;
    page.insert(leaderPhoto);
    y += 80;
    if (data.gangRank == 1) {
        benefits(1);
        highlight(page, highlightTop, y);
    }
    for (int rank = 2; rank <= 4; ++rank) {
        const bool own = data.gangRank == rank;
        const double blockTop = y;
        if (own) addRule(page, y, kOrange);
        rankLabel(rank, own);
        if (own) {
            benefits(rank);
            highlight(page, blockTop, y);
        }
    }
    addRule(page, y + 5, kPurple);
    addHeading(game, page, "charPageInfo_gangRespect.png", 160, y + 30);
    // The bar's full length is the respect entry of the current rank. The clamp gives a player of
    // rank 0 the entry of rank 1, and a rank beyond the table its last entry.
    const int rank = std::clamp(data.gangRank, 1, game.table.gangRespectPromo.size());
    auto bar = createStatBar(page, "bar_yellow.png", 160, y + 60, game.table.gangRespectPromo[rank], 0, true);
    updateStatBar(game, *bar, data.gangRespect, true);
}

void gangsPage(Game& game, PageGroup& page) {
    const GameData& data = game.data;
    const double top = pageTop(game);
    addHeading(game, page, "prisonerPageInfo_gang.png", 160, top + 50);
    const int ownGang = game.sceneGrp.mainChar ? game.sceneGrp.mainChar->gangNum : game.table.gangNumber(data.charInfos.gang);
    const bool french = game.texts.language() == "fr";
    for (int gang = 1; gang <= 4; ++gang) {
        const double y = top + 65 + 88.0 * (gang - 1);
        const std::string takeOver = "titles_takeOver" + std::to_string(gang);
        const bool taken = contains(data.titles, takeOver);
        const Gang& info = game.table.gangArray[gang];
        if (taken) addHeading(game, page, takeOver + ".png", 55, y + 40, 64, 64);
        else addPicture(page, "gangSign_" + info.gangName + ".png", 64, 64, 55, y + 40);
        const platform::Color colour = taken || gang == ownGang ? kBlue : kPurple;
        auto name = addText(page, info.gangFullName, kMyFont2, 15, 190, y + 20, colour);
        // A French name of width 240 is scaled to 0.75 and so fills 180; names in other languages
        // are left as they are.
        if (french && name->width() > 180) name->xScale = 180 / name->width();
        auto bar = createRelationBar(page, 190, y + 50, false);
        bar->xScale = bar->yScale = 0.8;
        updateRelationBar(game, *bar, data.gangRelation.has(gang) ? data.gangRelation[gang] : 0, true);
        addRule(page, y + 80, colour);
    }
}

void guardsPage(Game& game, PageGroup& page) {
    const Texts& texts = game.texts;
    const double top = pageTop(game);
    const int relation = game.data.gangRelation.has(5) ? game.data.gangRelation[5] : 0;
    addHeading(game, page, "b_all_guards.png", 60, top + 60, 60, 60);
    addText(page, texts.text("commonWord", "snitch"), kMyFont2, 16, 190, top + 40, kPurple);
    auto bar = createRelationBar(page, 190, top + 70, false);
    bar->xScale = bar->yScale = 0.8;
    updateRelationBar(game, *bar, relation, true);
    addRule(page, top + 100, kPurple);
    auto first = wrapped(game, page, texts.text("snitchInfo", 1), 14, top + 130, kPurple);
    double y = top + 130 + first->contentBounds().yMax - first->contentBounds().yMin;
    addRule(page, y, kPurple);
    y += 15;
    // Each text is coloured against its own threshold: a relation of 45 turns texts 4, 5 and 6
    // blue and leaves 2 and 3 brown. The next y comes from the measured height plus a gap of 14,
    // so a longer text pushes the later ones down.
    for (const auto& [entry, milestone] : kSnitchMilestones) {
        auto text = wrapped(game, page, texts.text("snitchInfo", entry), 14, y, relation >= milestone ? kBlue : kDarkBrown);
        const auto bounds = text->contentBounds();
        text->y += (bounds.yMax - bounds.yMin) / 2;
        y += bounds.yMax - bounds.yMin + 14;
    }
}

// k is the page within this group, counted from 1, not the page of the book. Page 2 shows entries
// 17 to 32, and std::min stops the last page at the end of the list.
void peoplePage(Game& game, PageGroup& page, const char* header, const OneList<int>& list, int k) {
    addHeading(game, page, header, 160, pageTop(game) + 55);
    std::vector<std::shared_ptr<platform::Group>> people;
    for (int n = kPeoplePerPage * (k - 1) + 1; n <= std::min(list.size(), kPeoplePerPage * k); ++n)
        people.push_back(person(game, list[n]));
    placeGrid(page, people, 62, pageTop(game) + 115, 4, 65, 80, 1);
}

void nickNamePage(Game& game, PageGroup& page, int k) {
    addHeading(game, page, "t_nickNames.png", 160, pageTop(game) + 55);
    const auto& titles = game.data.titles;
    std::vector<std::shared_ptr<platform::Group>> badges;
    // createTitles puts each badge on the page at 0, 0, and placeGrid then moves it into its cell.
    for (int n = kNickNamesPerPage * (k - 1) + 1; n <= std::min(titles.size(), kNickNamesPerPage * k); ++n)
        badges.push_back(createTitles(game, titles[n], 0, 0, page));
    placeGrid(page, badges, 55, pageTop(game) + 110, 4, 70, 70, 0.9);
}

using FixedPage = void (*)(Game&, PageGroup&);
// Page n stands at index n - 1. A change of order has to be carried over to kGangPage and
// kGuardsPage in the header, and a new entry to kFixedPages.
constexpr std::array<FixedPage, kFixedPages> kFixedPageContent = {needsPage,  skillsPage, sentencePage,
                                                                  gangPage,   gangsPage,  guardsPage};

// Takes off one group of pages after another until the number falls inside one. The counts in the
// carry are pages, not people. With 2 friend pages and 1 enemy page, page 9 becomes 3, then 1, and
// shows the first enemies; page 10 becomes 4, 2 and 1 and shows the first victims, or the nick
// names when there are no victim pages. A group of 0 pages is passed over, since the number is
// still at least 1 when it is compared.
void charPageContent(Game& game, PageGroup& page) {
    const PageCarry& carry = page.carry;
    int number = page.currentNum;
    if (number >= 1 && number <= kFixedPages) {
        kFixedPageContent[static_cast<std::size_t>(number - 1)](game, page);
        return;
    }
    number -= kFixedPages;
    if (number <= carry.friendNum) return peoplePage(game, page, "charPageInfo_8.png", carry.myFriendArray, number);
    number -= carry.friendNum;
    if (number <= carry.enemyNum) return peoplePage(game, page, "charPageInfo_9.png", carry.myEnemyArray, number);
    number -= carry.enemyNum;
    if (number <= carry.VictimNum) return peoplePage(game, page, "t_finalPage_victims.png", carry.deadList, number);
    nickNamePage(game, page, number - carry.VictimNum);
}

PageScreen charPageScreen() {
    return {.counter = true,
            .arrows = true,
            .lastPage = [](Game& game, const PageGroup& page) { return charPageCount(game, page.carry); },
            .content = charPageContent,
            .builder = [](Game& game, std::optional<int> page, std::string_view direction) {
                createCharPage(game, page, direction);
            }};
}

}  // namespace

int charPageCount(const Game& game, const PageCarry& carry) {
    return kFixedPages + carry.friendNum + carry.enemyNum + carry.VictimNum + nickNamePages(game);
}

void createCharPage(Game& game, std::optional<int> page, std::string_view direction) {
    // With a page group already open, the number and direction go on as they came, and the people
    // lists are not gathered again.
    if (game.skillPageGrp) {
        showPage(game, charPageScreen(), page, direction);
        return;
    }
    const CharPagePeople people = charPagePeople(game.data);
    PageCarry carry{.deadList = game.data.deadList,
                    .VictimNum = people.deadNum,
                    .myFriendArray = people.friends,
                    .myEnemyArray = people.enemies,
                    .friendNum = people.friendNum,
                    .enemyNum = people.enemyNum};
    // Counted before the carry is moved into showPage, and used to bring the request into range:
    // with 8 pages in all, a request for 12 opens page 8.
    const int last = charPageCount(game, carry);
    showPage(game, charPageScreen(), std::clamp(page.value_or(1), 1, last), direction, std::move(carry));
}

void setCharPageHooks(Game& game) {
    pagesHooks(game).createCharPage.install([](Game& game, std::optional<int> page, const std::string& direction) {
        createCharPage(game, page, direction);
    });
}

}  // namespace game
