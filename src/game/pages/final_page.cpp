/*
 * Draws the pages that tell one prisoner's life from his record in the history, and handles their
 * turning and closing. createFinalPage opens page 1 with a carry that holds the head, the victims
 * and the number of victim pages; while a page is open it turns that one instead, and the screen's
 * builder takes the head back from the carry. finalPageContent looks the record up again for the
 * page it draws and picks the kind of page from its number. That choice and the sum in lastPage
 * follow the same page order, so they must change together.
 */
#include "game/core/contains.h"
#include "game/pages/final_page.h"

#include <algorithm>
#include <array>

#include "game/game.h"
#include "game/interface/head_photo.h"
#include "game/pages/pages_hooks.h"
#include "game/rules/tables/texts.h"
#include "game/interface/icon_buttons.h"
#include "game/interface/multi_line_text.h"
#include "game/interface/title_badge.h"
#include "game/pages/page_frame.h"
#include "game/pages/page_parts.h"
#include "game/rules/logic/roster_upkeep.h"
#include "game/pages/record_writer.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr int kVictimsPerPage = 16;
constexpr int kTitlesPerPage = 20;
constexpr double kGuardLineDelayMs = 500;
constexpr int kHallOfFameGuard = 3;

// Every leader title first, then every captain, hit man and member title, the
// gangs in the same order in each rank.
constexpr std::array<const char*, 17> kGangTitleOrder = {
    "titles_mobsters_leader",  "titles_goldCoin_leader",  "titles_rosesAndGuns_leader",  "titles_heartBreakers_leader",
    "titles_mobsters_captain", "titles_goldCoin_captain", "titles_rosesAndGuns_captain", "titles_heartBreakers_captain",
    "titles_mobsters_hitman",  "titles_goldCoin_hitman",  "titles_rosesAndGuns_hitman",  "titles_heartBreakers_hitman",
    "titles_mobsters_member",  "titles_goldCoin_member",  "titles_rosesAndGuns_member",  "titles_heartBreakers_member",
    "titles_goodBoy"};

// Nothing for a prisoner outside the roster: the pages show his roster entry.
std::optional<RecordFields> findRecord(const Game& game, int head) {
    if (!isRosterPrisoner(head)) return std::nullopt;
    // The first record with this head wins, so a later one for the same prisoner would not be
    // shown here.
    for (const PrisonerRecord& record : game.history.prisoner)
        if (record.head == head) return readRecord(record);
    return std::nullopt;
}

// Rounds up to whole pages, but gives at least one, so that a record without titles still has a
// nick name page. With 20 a page, 20 titles give 39 / 20 = 1 page and 21 give 40 / 20 = 2.
int titlePages(const RecordFields& record) {
    return std::max(1, (record.titles.size() + kTitlesPerPage - 1) / kTitlesPerPage);
}

// Puts a tilted mark on the upper left of an icon or portrait. The mark joins the group it is
// given, so it moves and scales with it when placeGrid lays the group out, and callers may ignore
// the returned pointer because it is the same group.
std::shared_ptr<platform::Group> stamp(Game& game, const std::shared_ptr<platform::Group>& over,
                                       const std::string& picture) {
    auto mark = over->insert(std::make_shared<platform::Image>(game.texts.picture(picture), 75, 25));
    mark->x = -18;
    mark->y = -22;
    mark->xScale = mark->yScale = 0.8;
    mark->rotation = -35;
    return over;
}

// A portrait with the name below it, both taken from the roster and not from a record. When no
// photo comes back the group still holds the name, so the person keeps a place in the grid.
std::shared_ptr<platform::Group> person(Game& game, int number) {
    auto group = std::make_shared<platform::Group>();
    const CharTemplate& template_ = game.roster.prisoner(number);
    if (auto photo = createHeadPhoto(game, template_.charInfos.head, false)) group->insert(photo);
    addText(*group, template_.charStats.name, kMyFont2, 10, 0, 34);
    return group;
}

// Page 1, laid out from fixed distances below pageTop: ending, stats, sentence, days served, and
// last the red notice that saving failed. A part that is left out leaves its space empty, and the
// parts below do not move up.
void recordPage(Game& game, PageGroup& page, const RecordFields& record, bool unsaved) {
    const double top = pageTop(game);
    // A record without an ending has neither its picture nor its remark.
    if (!record.endResult.empty()) {
        addHeading(game, page, record.endResult + ".png", 160, top + 70, 225, 100);
        createMultiLineText(game, {.text = game.texts.text("remarks", record.endResult), .font = kMyFont, .fontSize = 12,
                                   .width = 240, .x = 160, .y = top + 140, .textColor = kDarkBrown, .displayGrp = &page});
    }
    auto divider = page.insert(std::make_shared<platform::Rect>(270, 2));
    divider->x = 160;
    divider->y = top + 165;
    divider->fill = kRed;

    addPortrait(game, page, record.head, record.charStats.name, 60, top + 215);
    // The prisoner's roster stats go along as a second set, next to the ones he ended with.
    addStatLines(game, page, record.charStats, &game.roster.prisoner(record.head).charStats, 140, top + 190);
    if (const std::string best = bestGangTitle(record); !best.empty()) {
        auto badge = createTitles(game, best, 265, top + 225, page, true, true);
        badge->xScale = badge->yScale = 0.8;
    }

    addHeading(game, page, "t_finalPage_sentence.png", 160, top + 300);
    // Death row takes the place of the sentence, so the number in prisonSentence is not shown
    // then.
    if (record.deathRow) addText(page, game.texts.text("stats", "death"), kMyFont2, 17, 160, top + 330, kRed);
    else addText(page, daysText(game.texts, record.prisonSentence), kMyFont2, 17, 160, top + 330);
    addHeading(game, page, "t_finalPage_days.png", 160, top + 370);
    addText(page, daysText(game.texts, record.myDay), kMyFont2, 17, 160, top + 400);
    if (unsaved)
        createMultiLineText(game, {.text = game.texts.text("saveFailed"), .font = kMyFont, .fontSize = 12, .width = 200,
                                   .x = 160, .y = top + 435, .textColor = kRed, .displayGrp = &page});
}

void skillsAndTeamPage(Game& game, PageGroup& page, const RecordFields& record) {
    const double top = pageTop(game);
    addHeading(game, page, "t_finalPage_skillsMastered.png", 160, top + 60);
    // The roster's skills are the ones he began with; a skill in the record that is missing here
    // was learned in the game and gets the "new" stamp.
    const auto& startSkills = game.roster.prisoner(record.head).charInfos.skills;
    std::vector<std::shared_ptr<platform::Group>> skills;
    for (const std::string& skill : record.skills) {
        auto icon = createItemButton(game, skill, 0, 0, nullptr, kAutoFrame, true, true);
        if (!contains(startSkills, skill)) stamp(game, icon, "t_new.png");
        skills.push_back(icon);
    }
    const double afterSkills = placeGrid(page, skills, 40, top + 105, 5, 60, 60, 0.9);

    // The team heading follows the end of the skills grid, so more rows of skills push the team
    // down. The lower limit keeps it at top + 110 or below when there are few skills or none.
    const double teamHeading = std::max(afterSkills, top + 105.0) + 5;
    addHeading(game, page, "t_finalPage_prisonBreakTeam.png", 160, teamHeading);
    std::vector<std::shared_ptr<platform::Group>> firstRow;
    std::vector<std::shared_ptr<platform::Group>> secondRow;
    for (int member : record.escapeTeam) {
        auto portrait = person(game, member);
        // The portrait is stamped before it goes into a row, while it is still a group of its own.
        if (contains(record.abandoned, member)) stamp(game, portrait, "t_captured.png");
        (firstRow.size() < 4 ? firstRow : secondRow).push_back(portrait);
    }
    placeGrid(page, firstRow, 62, teamHeading + 55, 4, 65, 75, 1);
    // The second row starts 30 further right, about half the 65 between portraits, so that a
    // shorter row sits between the people above. The first four members fill the upper row and the
    // rest come here.
    placeGrid(page, secondRow, 92, teamHeading + 130, 4, 65, 75, 1);
}

// Draws from the list in the carry, counted from 1. Page 2 covers victims 17 to 32, cut off at the
// end of the list: with 20 victims it shows 17 to 20.
void victimPage(Game& game, PageGroup& page, int victimPage) {
    addHeading(game, page, "t_finalPage_victims.png", 160, pageTop(game) + 60);
    const auto& victims = page.carry.deadList;
    std::vector<std::shared_ptr<platform::Group>> people;
    for (int n = kVictimsPerPage * (victimPage - 1) + 1; n <= std::min(victims.size(), kVictimsPerPage * victimPage); ++n)
        people.push_back(person(game, victims[n]));
    placeGrid(page, people, 62, pageTop(game) + 120, 4, 65, 75, 1);
}

// Counts from 1 as the victims do, 20 to a page. With 25 titles, page 2 runs from 21 to 25;
// without titles the loop does not run and the heading stands alone.
void nickNamePage(Game& game, PageGroup& page, const RecordFields& record, int titlePage) {
    addHeading(game, page, "t_nickNames.png", 160, pageTop(game) + 60);
    std::vector<std::shared_ptr<platform::Group>> badges;
    const int last = std::min(record.titles.size(), kTitlesPerPage * titlePage);
    for (int n = kTitlesPerPage * (titlePage - 1) + 1; n <= last; ++n)
        badges.push_back(createTitles(game, record.titles[n], 0, 0, page));
    placeGrid(page, badges, 55, pageTop(game) + 115, 4, 70, 70, 0.9);
}

// Pages 1 and 2 are fixed, the victim pages follow and the nick names take the rest. With 17
// victims there are 2 victim pages, so page 4 is the second of them and page 5 becomes nick name
// page 5 - 2 - 2 = 1. Without victims the nick names start on page 3.
void finalPageContent(Game& game, PageGroup& page) {
    const auto record = findRecord(game, page.carry.whichChar);
    if (!record) return;
    const int number = page.currentNum;
    const int victimPages = page.carry.VictimNum;
    if (number == 1) recordPage(game, page, *record, page.carry.unsaved);
    else if (number == 2) skillsAndTeamPage(game, page, *record);
    else if (number <= 2 + victimPages) victimPage(game, page, number - 2);
    else nickNamePage(game, page, *record, number - 2 - victimPages);
}

PageScreen finalPageScreen() {
    return {.paper = "paper_big8.png",
            .arrows = true,
            .close = closeSkillPage_f3,
            .lastPage =
                [](Game& game, const PageGroup& page) {
                    // With 17 victims and 21 titles this gives 2 + 2 + 2 = 6 pages. Without a
                    // record the nick names still count as one page.
                    const auto record = findRecord(game, page.carry.whichChar);
                    return 2 + page.carry.VictimNum + (record ? titlePages(*record) : 1);
                },
            .content = finalPageContent,
            .builder =
                [](Game& game, std::optional<int>, std::string_view direction) {
                    // The page number is dropped and the head comes from the open page, so this
                    // needs skillPageGrp to be set.
                    createFinalPage(game, game.skillPageGrp->carry.whichChar, direction);
                }};
}

}  // namespace

// Walks the rank order and not the record's own order, so rank beats gang: a record with
// titles_mobsters_member and titles_goldCoin_captain gives the captain title.
std::string bestGangTitle(const RecordFields& record) {
    for (const char* title : kGangTitleOrder)
        if (contains(record.titles, std::string(title))) return title;
    return "";
}

void createFinalPage(Game& game, int head, std::optional<std::string_view> direction, bool unsaved) {
    // With a page open, head and unsaved are ignored: the page goes on with the carry it was
    // opened with. To show another prisoner the open page has to be closed first.
    if (game.skillPageGrp) {
        showPage(game, finalPageScreen(), std::nullopt, direction.value_or("right"));
        return;
    }
    const auto record = findRecord(game, head);
    if (!record) return;
    // Rounds up like titlePages but without a minimum, so no victims means no victim page. The
    // carry gets its own copy of the list, as the record found here ends with this function.
    PageCarry carry{.whichChar = head, .deadList = record->deadList,
                    .VictimNum = (record->deadList.size() + kVictimsPerPage - 1) / kVictimsPerPage,
                    .unsaved = unsaved};
    showPage(game, finalPageScreen(), 1, direction.value_or("right"), std::move(carry));
}

// Returns true on every path, so the touch counts as handled even when nothing is closed. A null
// event closes the page at once, while a touch does so when it ends.
bool closeSkillPage_f3(Game& game, const platform::TouchEvent* event) {
    if (event && event->phase != platform::TouchPhase::ended) return true;
    if (!game.skillPageGrp) return true;
    slidePageOut(game, [&game] {
        // Checked once the page has slid out. Opened from the hall of fame on the main menu, the
        // page has nowhere else to go, so the rest is skipped.
        if (game.sceneGrp.whichScene == "mainMenu") return;
        pagesHooks(game).returnToMainMenu(game);
        // The guard belongs to the main menu, so he speaks after the return to it, and half a
        // second later.
        game.runtime.timers().after(kGuardLineDelayMs, [&game] {
            pagesHooks(game).menuGuardSays(game, kHallOfFameGuard, game.texts.text("menuPage", 8), "");
        }, 1, game.root);
    });
    return true;
}

}  // namespace game
