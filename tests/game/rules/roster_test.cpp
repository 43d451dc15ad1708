/*
 * Checks the prisoner and staff templates and their personal goals against the tables whose
 * identifiers they use: jobs, outsiders, items and studiable skills. Most tests build the English
 * roster from the real content folder and walk all prisoners, because a wrong identifier or an
 * unreachable goal concerns just the one who bears it. Others pass in a hand-made name table to
 * see which names a language replaces, or take templates and quests through JSON and back.
 * Prisoner numbers, staff slots and OneList indexes all count from 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/rules/tables/roster.h"
#include "game/rules/tables/item_catalogue.h"
#include "game/rules/tables/jobs.h"
#include "game/rules/tables/outsiders.h"
#include "game/rules/tables/skill_study.h"
#include "game/rules/tables/texts.h"

namespace game {
namespace {

using nlohmann::json;

// Gangs a prisoner may belong to. Staff carry the gang "guards", which is left out here, so a
// prisoner with it would fail.
const std::vector<std::string> kGangs = {"mobsters", "goldCoin", "heartBreakers", "rosesAndGuns"};
// The rule tables that the roster's identifiers name.
const ByName<Job> kJobs = makeJobInfo();
const ByName<Outsider> kContacts = makeOutsiderInfo();
const AllItems kItems = makeAllItems();
// Refers into kItems, which must stay above it: globals of one file are initialised in the order
// they are written.
const std::vector<std::string>& kPets = kItems.items("pets");
// Traits that are not pets. A prisoner's trait must be in this set or be a pet, and the menu test
// wants each of these to be playable.
const std::set<std::string> kPlainTraits = {"rich", "exGuard", "idol", "drugLord", "medicalCondition"};
// English and French tables name only these prisoners.
const std::set<int> kNamedInEveryTable = {5, 7, 13, 17, 36, 41, 44, 45, 81, 84, 89, 90, 91};

bool contains(const OneList<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool isPet(const std::string& id) { return std::find(kPets.begin(), kPets.end(), id) != kPets.end(); }

// A set drops repeats, so it ends up smaller than a list that has some: a, b, a gives 2 against 3.
// The cast is there because the list's size is signed.
bool hasDuplicates(const OneList<std::string>& list) {
    return std::set<std::string>(list.begin(), list.end()).size() != static_cast<std::size_t>(list.size());
}

// The roster as the English content file names it.
Roster englishRoster() {
    Texts texts = Texts::load(std::filesystem::path(QUARNEL_DATA_DIR) / "content", "en");
    return Roster(texts.nameAndQuest(), texts.language());
}

// The new-game menu's order: by sentence group, then by roster number.
std::vector<int> selectionOrder(const Roster& roster) {
    // The roster is walked once per sentence length, so prisoners of one group stay in number
    // order. Someone whose daysToRelease is not in kSentenceOrder drops out, which the size check
    // in the menu test would show.
    std::vector<int> order;
    for (int days : kSentenceOrder)
        for (int number = 1; number <= roster.allPrisoners.size(); ++number)
            if (roster.prisoner(number).charInfos.daysToRelease == days) order.push_back(number);
    return order;
}

TEST(Roster, Holds102PrisonersAnd14StaffSlotsNumberedByHead) {
    Roster roster = englishRoster();
    ASSERT_EQ(roster.allPrisoners.size(), kPrisonerCount);
    ASSERT_EQ(roster.allGuards.size(), kStaffSlotCount);
    for (int number = 1; number <= kPrisonerCount; ++number)
        EXPECT_EQ(roster.prisoner(number).charInfos.head, number);
    for (int slot = 1; slot <= kStaffSlotCount; ++slot) {
        // Slots 7 to 9 are gaps in the staff numbering. They still exist and can be read, but hold
        // a default CharTemplate.
        const bool empty = slot >= 7 && slot <= 9;
        EXPECT_EQ(roster.guard(slot).isEmpty(), empty) << "slot " << slot;
        if (!empty) {
            EXPECT_EQ(roster.guard(slot).charInfos.head, slot);
        }
    }
    EXPECT_EQ(roster.guard(8), CharTemplate{});
}

// Holds what differs between staff members; the values they share are written out once in the
// test.
struct StaffCase {
    int slot;
    CharStats stats;  // name unchecked
    std::string bodySize;
    std::vector<std::string> skills;
};

// Invented names that turned out to be real people's, or film characters', are retired.
TEST(Roster, NoPrisonerBearsARetiredName) {
    const Roster roster = englishRoster();
    const std::set<std::string> retired = {"Angelo Fusco", "Oscar Wendt",  "Ray Carver",   "Hector Ruiz",
                                           "Tommy Gunn",   "Dante Reyes",  "Ivan Petrov",  "Yuri Sokolov",
                                           "Andre Dubois", "Emilio Cruz",  "Fabio Rossi",  "Marco Bellini"};
    // Names must also be unique among the prisoners, which the retired list alone could not show.
    std::set<std::string> names;
    for (const CharTemplate& prisoner : roster.allPrisoners) {
        EXPECT_FALSE(retired.contains(prisoner.charStats.name)) << prisoner.charStats.name;
        EXPECT_TRUE(names.insert(prisoner.charStats.name).second) << "twice: " << prisoner.charStats.name;
    }
}

TEST(Roster, StaffSlotsCarryTheirFixedValues) {
    // The five numbers are str, agi, int, cha and luck, in the order CharStats declares them.
    // Slots 7 to 9 have no row because they are empty.
    const std::vector<StaffCase> cases = {
        {1, {"", 8, 5, 5, 2, 1}, "g", {"threaten"}},
        {2, {"", 4, 5, 2, 8, 1}, "g", {"joker", "social", "flirt", "kissAss"}},
        {3, {"", 9, 9, 9, 7, 1}, "g", {"fighter", "threaten", "killer", "joker", "flirt", "bodyBuilding"}},
        {4, {"", 6, 9, 4, 3, 1}, "g", {"fighter", "threaten", "joker", "gamble", "disguise"}},
        {5, {"", 5, 7, 9, 8, 1}, "g", {"fighter", "chess", "steal", "disguise"}},
        {6, {"", 2, 4, 10, 10, 1}, "g", {"fighter", "chess", "steal", "disguise"}},
        {10, {"", 2, 4, 4, 10, 1}, "doctor", {"flirt"}},
        {11, {"", 3, 1, 6, 8, 1}, "warden", {"kissAss"}},
        {12, {"", 1, 9, 10, 5, 1}, "doctor", {"killer", "gamble"}},
        {13, {"", 1, 2, 4, 3, 1}, "lawyer", {}},
        {14, {"", 8, 2, 1, 3, 1}, "1", {}},
    };
    Roster roster = englishRoster();
    for (const StaffCase& expected : cases) {
        SCOPED_TRACE("slot " + std::to_string(expected.slot));
        const CharTemplate& person = roster.guard(expected.slot);
        // The name depends on the content table, so it is blanked in a copy and the rest of the
        // struct can be compared as a whole.
        CharStats stats = person.charStats;
        EXPECT_FALSE(stats.name.empty());
        stats.name.clear();
        EXPECT_EQ(stats, expected.stats);
        EXPECT_EQ(person.charInfos, (CharInfos{.head = expected.slot,
                                               .bodySize = expected.bodySize,
                                               .myColor = "",
                                               .gang = "guards",
                                               .leader = false,
                                               .needPersuadeToRecruit = true,
                                               .daysToRelease = 0,
                                               .deathRow = false,
                                               .skills = OneList<std::string>(expected.skills)}));
        EXPECT_FALSE(person.myDialogue.empty());
        EXPECT_FALSE(person.personalQuest);
    }
}

struct PrisonerCase {
    int number;
    CharStats stats;  // name unchecked
    CharInfos infos;
    std::vector<std::string> traits, phoneCall;
    std::string job;
    std::vector<std::string> goalTitles;
};

TEST(Roster, FirstThreePrisonersCarryTheirFixedValues) {
    // The second braces list head, bodySize, myColor, gang, leader, needPersuadeToRecruit,
    // daysToRelease, deathRow and skills. Prisoner 3 thus has body size "2", no colour, belongs to
    // the mobsters without leading them, needs persuading, has 400 days and is not on death row.
    const std::vector<PrisonerCase> cases = {
        {1, {"", 3, 2, 8, 3, 1}, {1, "1", "", "", false, false, 70, false, {"chess", "gamble"}},
         {"medicalCondition"}, {"gf", "grandma", "lawyer"}, "toilet", {"titles_gambleAddict"}},
        {2, {"", 2, 2, 8, 4, 1}, {2, "2", "", "", false, false, 100, false, {"banker", "chess"}},
         {"rich"}, {"wife", "kids", "lawyer"}, "wardenOffice", {"titles_fakeKiller"}},
        {3, {"", 5, 7, 5, 5, 1}, {3, "2", "", "mobsters", false, true, 400, false, {"fighter", "threaten"}},
         {}, {"gf", "grandma", "gangster", "lawyer"}, "kitchen",
         {"titles_goldCoin_leader", "titles_mobsters_wanted"}},
    };
    Roster roster = englishRoster();
    for (const PrisonerCase& expected : cases) {
        SCOPED_TRACE("prisoner " + std::to_string(expected.number));
        const CharTemplate& prisoner = roster.prisoner(expected.number);
        CharStats stats = prisoner.charStats;
        stats.name.clear();
        EXPECT_EQ(stats, expected.stats);
        EXPECT_EQ(prisoner.charInfos, expected.infos);
        EXPECT_EQ(prisoner.traits, OneList<std::string>(expected.traits));
        EXPECT_EQ(prisoner.phoneCall, OneList<std::string>(expected.phoneCall));
        EXPECT_EQ(prisoner.job, expected.job);
        EXPECT_TRUE(prisoner.relation.empty() && prisoner.relationGuards.empty() && prisoner.relationOutsider.empty());
        ASSERT_TRUE(prisoner.personalQuest);
        OneList<QuestRow> rows;
        // These goals consist of titles alone, and each such row has value 1 and progress 0, so
        // the cases need to list just the keys.
        for (const std::string& title : expected.goalTitles) rows.push_back({title, 1, 0, "title"});
        EXPECT_EQ(prisoner.personalQuest->items, rows);
    }
}

TEST(Roster, EveryPrisonerKeepsToTheRangesTheGameRelies) {
    Roster roster = englishRoster();
    // A length outside kSentenceOrder would also leave the prisoner out of the menu's order.
    const std::set<int> sentences(kSentenceOrder.begin(), kSentenceOrder.end());
    for (const CharTemplate& prisoner : roster.allPrisoners) {
        const CharStats& stats = prisoner.charStats;
        const CharInfos& infos = prisoner.charInfos;
        SCOPED_TRACE("prisoner " + std::to_string(infos.head) + " " + stats.name);
        EXPECT_FALSE(stats.name.empty());
        // Luck is missing from this loop because it has one fixed value for every prisoner,
        // checked below.
        for (const char* stat : {"str", "agi", "int", "cha"}) {
            EXPECT_GE(stats.stat(stat), 1) << stat;
            EXPECT_LE(stats.stat(stat), 10) << stat;
        }
        EXPECT_EQ(stats.luck, 1);
        EXPECT_TRUE(infos.bodySize == "1" || infos.bodySize == "2");
        EXPECT_EQ(infos.myColor, "");
        EXPECT_TRUE(infos.gang.empty() || contains(OneList<std::string>(kGangs), infos.gang));
        EXPECT_TRUE(sentences.contains(infos.daysToRelease)) << infos.daysToRelease;
        EXPECT_FALSE(hasDuplicates(infos.skills));
        EXPECT_FALSE(hasDuplicates(prisoner.traits));
        for (const std::string& trait : prisoner.traits)
            EXPECT_TRUE(kPlainTraits.contains(trait) || isPet(trait)) << trait;
        // The phone's action bar shows "back" and at most four contacts.
        EXPECT_LE(prisoner.phoneCall.size(), 4);
        EXPECT_FALSE(hasDuplicates(prisoner.phoneCall));
        for (const std::string& contact : prisoner.phoneCall) EXPECT_TRUE(kContacts.contains(contact)) << contact;
        EXPECT_TRUE(kJobs.contains(prisoner.job)) << prisoner.job;
        for (const StartRelation& relation : prisoner.relation) {
            // A start relation must point to an existing prisoner other than himself.
            EXPECT_TRUE(relation.who >= 1 && relation.who <= kPrisonerCount && relation.who != infos.head);
            EXPECT_TRUE(relation.value >= -100 && relation.value <= 100);
        }
        for (const StartRelation& relation : prisoner.relationGuards) {
            // This is an assertion because the next line reads the slot, which therefore has to
            // exist.
            ASSERT_TRUE(roster.allGuards.has(relation.who));
            EXPECT_FALSE(roster.guard(relation.who).isEmpty());
            EXPECT_TRUE(relation.value >= -100 && relation.value <= 100);
        }
        for (const auto& [contact, value] : prisoner.relationOutsider) {
            // A starting relation with an outsider makes sense only for someone on the prisoner's
            // own phone list.
            EXPECT_TRUE(contains(prisoner.phoneCall, contact)) << contact;
            EXPECT_TRUE(value >= -100 && value <= 100);
        }
    }
}

TEST(Roster, GangsCanFillTheirRostersAndWaitingLists) {
    Roster roster = englishRoster();
    std::map<std::string, int> members, leaders;
    std::map<std::string, std::set<int>> relatedByGang;
    int ganglessDrawable = 0;
    for (const CharTemplate& prisoner : roster.allPrisoners) {
        const CharInfos& infos = prisoner.charInfos;
        if (infos.gang.empty()) {
            // Gangless prisoners numbered above kLastGanglessInmate do not count towards the
            // supply checked below.
            if (infos.head <= kLastGanglessInmate) ++ganglessDrawable;
            EXPECT_FALSE(infos.leader) << infos.head;
            continue;
        }
        ++members[infos.gang];
        if (infos.leader) ++leaders[infos.gang];
    }
    // The minimum of 12 is made up of ten present, one more in case the player belongs to the
    // gang, and one left to wait. A gang without members reads as 0 from the map and fails the
    // check.
    for (const std::string& gang : kGangs) {
        SCOPED_TRACE(gang);
        // Ten present and someone waiting, even when the player is one of them.
        EXPECT_GE(members[gang], 12);
        EXPECT_GE(leaders[gang], 1);
    }
    // Twenty gangless inmates present and a waiting list behind them.
    EXPECT_GE(ganglessDrawable, 21);

    // A prisoner's related gang members all start among the ten present.
    for (const CharTemplate& prisoner : roster.allPrisoners) {
        // Related prisoners are counted per gang. Those without one gather under the empty key,
        // which is never looked up, so they have no limit here.
        std::map<std::string, int> related;
        for (const StartRelation& relation : prisoner.relation)
            ++related[roster.prisoner(relation.who).charInfos.gang];
        for (const std::string& gang : kGangs) EXPECT_LE(related[gang], 10) << prisoner.charInfos.head;
    }
}

TEST(Roster, DeathRowCountsDaysToTheExecution) {
    Roster roster = englishRoster();
    int deathRow = 0;
    for (const CharTemplate& prisoner : roster.allPrisoners) {
        if (!prisoner.charInfos.deathRow) continue;
        ++deathRow;
        // For these prisoners daysToRelease is the time left until the execution, so the life
        // sentence value cannot stand there.
        EXPECT_NE(prisoner.charInfos.daysToRelease, kLifeSentence) << prisoner.charInfos.head;
    }
    // The loop skips everyone else, so without this count a roster with no death row would pass
    // unchecked.
    EXPECT_GE(deathRow, 5);
}

TEST(Roster, TheMenuOffersAHundredPrisonersAndKeeps102ForHisOwnPage) {
    Roster roster = englishRoster();
    const std::vector<int> order = selectionOrder(roster);
    // A full count shows that no sentence group was left out, and it must hold before the first
    // hundred entries are cut off below.
    ASSERT_EQ(order.size(), static_cast<std::size_t>(kPrisonerCount));
    // Of 102 ordered prisoners the last two are not offered here, so the special prisoner has to
    // sort into one of those two places.
    const std::vector<int> offered(order.begin(), order.begin() + 100);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), kSpecialPrisoner), 0);
    // The default new game's prisoner is on the first page, which is always open.
    EXPECT_NE(std::find(offered.begin(), offered.begin() + 10, 9), offered.begin() + 10);

    // Every trait that changes a new game can be played.
    for (const std::string& trait : kPlainTraits) {
        // The search covers the offered hundred and not the whole roster, so a trait that only the
        // special prisoner bears would fail.
        const bool playable = std::any_of(offered.begin(), offered.end(), [&](int number) {
            return contains(roster.prisoner(number).traits, trait);
        });
        EXPECT_TRUE(playable) << trait;
    }
}

// What a goal row asks must be something the player can still come to have.
void expectAchievable(const Roster& roster, const CharTemplate& prisoner, const QuestRow& row) {
    // The kind picks the branch, and key and value change their meaning with it: value is a
    // partner's number for escapeWith, a negative day count for countDown and an amount for money.
    // The kind must be set, which the caller ensures by asserting four fields first.
    const std::string& kind = *row.kind;
    std::set<int> related;
    for (const StartRelation& relation : prisoner.relation) related.insert(relation.who);
    if (kind == "title") {
        EXPECT_TRUE(row.key.starts_with("titles_") && row.key != "titles_personalGoal") << row.key;
        EXPECT_EQ(row.value, 1);
    } else if (kind == "skill") {
        // A skill he has from the start would leave nothing to achieve.
        EXPECT_FALSE(contains(prisoner.charInfos.skills, row.key));
        // The prisoner cannot be his own teacher. He is told apart by address, so he must be an
        // element of this same roster and not a copy.
        const bool someoneTeachesIt = std::any_of(roster.allPrisoners.begin(), roster.allPrisoners.end(),
                                                  [&](const CharTemplate& other) {
                                                      return &other != &prisoner &&
                                                             contains(other.charInfos.skills, row.key);
                                                  });
        EXPECT_TRUE(someoneTeachesIt) << row.key;
    } else if (kind == "pet") {
        // A pet he already brings along as a trait would fulfil the goal on the first day.
        EXPECT_TRUE(isPet(row.key) && !contains(prisoner.traits, row.key)) << row.key;
    } else if (kind == "relation") {
        // The test passes any other name without asking anything.
        EXPECT_TRUE(row.key == "doctor" || row.key == "wife" || row.key == "gf") << row.key;
        // The doctor is staff and met inside, while a wife or girlfriend can be a goal only if he
        // has her on his phone list.
        if (row.key != "doctor") {
            EXPECT_TRUE(contains(prisoner.phoneCall, row.key)) << row.key;
        }
        EXPECT_TRUE(row.value > 0 && row.value <= 100);
    } else if (kind == "cellType") {
        EXPECT_TRUE(row.key == "cell2" || row.key == "cell3") << row.key;  // everyone starts in "cell1"
    } else if (kind == "countDown") {
        // Entry 2 counts the days up from minus the deadline; the row fails past it.
        EXPECT_EQ(row.key, "days");
        EXPECT_LT(row.value, 0);
    } else if (kind == "escapeWith" || kind == "betrayed") {
        EXPECT_TRUE(related.contains(row.value)) << "partner " << row.value << " must start in the prison";
    } else if (kind == "skillAmt") {
        // The goal must exceed the skills he starts with: someone with two needs a goal of at
        // least 3.
        EXPECT_GT(row.value, prisoner.charInfos.skills.size());
    } else if (kind == "money") {
        // The bar depends on the trait: the smallest goal allowed is 451 for a rich prisoner and
        // 31 for anyone else.
        EXPECT_GT(row.value, contains(prisoner.traits, "rich") ? 450 : 30);
    } else if (kind == "items") {
        // An empty category means that the catalogue does not know the item.
        EXPECT_FALSE(kItems.categoryOf(row.key).empty()) << row.key;
        EXPECT_GE(row.value, 1);
    } else {
        EXPECT_GE(row.value, 1) << kind;  // gambleWinAmt, escapeTeam, loadGame, petsAllowed
    }
}

TEST(Roster, PersonalGoalsUseOnlyRowsTheCompletionTestKnows) {
    Roster roster = englishRoster();
    int goals = 0;
    for (const CharTemplate& prisoner : roster.allPrisoners) {
        const int number = prisoner.charInfos.head;
        SCOPED_TRACE("prisoner " + std::to_string(number));
        if (!prisoner.personalQuest) continue;
        ++goals;
        const QuestEntry& goal = *prisoner.personalQuest;
        EXPECT_EQ(goal.category, "personal");
        EXPECT_EQ(goal.cannotCancel, std::optional<bool>(true));
        // Optional fields are tested for being present, so even an empty set of rewards would fail
        // here.
        EXPECT_FALSE(goal.whichQuest || goal.questType || goal.rewards || goal.isComplete);
        EXPECT_FALSE(goal.description.empty());
        ASSERT_FALSE(goal.items.empty());
        EXPECT_LE(goal.items.size(), 3);
        for (const QuestRow& row : goal.items) {
            // size counts the filled fields: key, value, progress and kind. This is an assertion
            // because the kind is dereferenced right below.
            ASSERT_EQ(row.size(), 4) << row.key;
            EXPECT_EQ(row.progress, std::optional<int>(0));
            // An unknown kind must stop here. expectAchievable would otherwise send it to its last
            // branch, which asks no more than a value of at least 1.
            ASSERT_NE(std::find(kGoalRowKinds.begin(), kGoalRowKinds.end(), *row.kind), kGoalRowKinds.end())
                << *row.kind;
            expectAchievable(roster, prisoner, row);
        }
    }
    // Every prisoner the menus offer has a goal; only the one they never offer may lack it.
    EXPECT_GE(goals, kPrisonerCount - 1);
    EXPECT_TRUE(roster.prisoner(kSpecialPrisoner).personalQuest);
}

TEST(Roster, EveryStudiableSkillHasATeacherAndSkillGoalsCanBeTrained) {
    Roster roster = englishRoster();
    const std::vector<std::string> studiable = makeStudySkillArray();
    const ByName<SkillStudy> study = makeLearnSkillInfo();
    // Teachers are best friends met in the prison: anyone the rosters can place.
    for (const std::string& skill : studiable) {
        // The special prisoner does not count as a teacher, so a skill that he alone has would
        // fail.
        const bool taught = std::any_of(roster.allPrisoners.begin(), roster.allPrisoners.end(),
                                        [&](const CharTemplate& prisoner) {
                                            return prisoner.charInfos.head != kSpecialPrisoner &&
                                                   contains(prisoner.charInfos.skills, skill);
                                        });
        EXPECT_TRUE(taught) << skill;
    }
    for (const CharTemplate& prisoner : roster.allPrisoners) {
        // This is the opposite direction: nobody may start with a skill that cannot be studied.
        for (const std::string& skill : prisoner.charInfos.skills)
            EXPECT_NE(std::find(studiable.begin(), studiable.end(), skill), studiable.end()) << skill;
        if (!prisoner.personalQuest) continue;
        for (const QuestRow& row : prisoner.personalQuest->items) {
            // The kind is optional, and an unset one simply compares as different, so it needs no
            // check first.
            if (row.kind != "skill") continue;
            // The minimums are held against his starting stats, so he can take up the study
            // without raising a stat first. A goal skill missing from the study table makes at
            // throw, which also fails the test.
            for (const auto& [stat, minimum] : study.at(row.key).minimumStats)
                EXPECT_GE(prisoner.charStats.stat(stat), minimum) << prisoner.charInfos.head << " " << stat;
        }
    }
}

TEST(Roster, TheTableNamesStaffAndPrisonersAsTheLanguageSays) {
    // Makes lists of empty strings, of which a few are filled below; the blanks show what happens
    // without an entry. Unlike raw JSON arrays these lists count from 1, so index and slot agree.
    NameAndQuest table{OneList<std::string>(30), OneList<std::string>(200), OneList<std::string>(30),
                       OneList<std::string>(kPrisonerCount)};
    for (int slot : {1, 6, 10, 14}) table.guardNames[slot] = "table guard " + std::to_string(slot);
    for (int slot = 1; slot <= 14; ++slot) table.guardSays[slot] = "hello " + std::to_string(slot);
    table.prisonerNames[5] = "table prisoner 5";
    table.quests[1] = "goal 1";

    // An empty table leaves the built-in names in place, which gives the baseline for the
    // comparisons.
    const Roster ownNames(NameAndQuest{}, "en");
    for (const char* language : {"en", "fr", "cn", "cnt"}) {
        SCOPED_TRACE(language);
        // Covers both "cn" and "cnt". Only for these do slots 1 and 6 take the table's name, while
        // slots 10 and 14, the prisoners and the greetings follow the table in every language.
        const bool chinese = std::string(language).starts_with("cn");
        const Roster roster(table, language);
        EXPECT_EQ(roster.guard(1).charStats.name, chinese ? "table guard 1" : ownNames.guard(1).charStats.name);
        EXPECT_EQ(roster.guard(6).charStats.name, chinese ? "table guard 6" : ownNames.guard(6).charStats.name);
        // An empty entry never blanks a name.
        EXPECT_EQ(roster.guard(2).charStats.name, ownNames.guard(2).charStats.name);
        EXPECT_EQ(roster.guard(10).charStats.name, "table guard 10");
        EXPECT_EQ(roster.guard(14).charStats.name, "table guard 14");
        EXPECT_EQ(roster.guard(3).myDialogue, "hello 3");
        EXPECT_EQ(roster.guard(12).myDialogue, "hello 12");
        // Slot 8 is empty, so it gets no greeting although the table holds "hello 8".
        EXPECT_EQ(roster.guard(8).myDialogue, "");
        EXPECT_EQ(roster.prisoner(5).charStats.name, "table prisoner 5");
        EXPECT_EQ(roster.prisoner(6).charStats.name, ownNames.prisoner(6).charStats.name);
        EXPECT_EQ(roster.prisoner(1).personalQuest->description, "goal 1");
        // Goal texts have no built-in fallback, in contrast to names: a blank entry gives a blank
        // description.
        EXPECT_EQ(roster.prisoner(2).personalQuest->description, "");
    }
    // The roster's own names are unique, so no two inmates look alike on screen.
    std::set<std::string> names;
    for (const CharTemplate& prisoner : ownNames.allPrisoners) names.insert(prisoner.charStats.name);
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kPrisonerCount));
}

TEST(Roster, ContentTablesHoldNamesGreetingsAndAGoalTextPerPrisoner) {
    const Roster ownNames(NameAndQuest{}, "en");
    for (const char* language : {"en", "fr", "cn", "cnt"}) {
        SCOPED_TRACE(language);
        Texts texts = Texts::load(std::filesystem::path(QUARNEL_DATA_DIR) / "content", language);
        // If another language had been loaded in its place, the checks below would pass or fail on
        // the wrong table.
        ASSERT_EQ(texts.language(), language);
        const NameAndQuest& table = texts.nameAndQuest();
        // The sizes are asserted because the loops below index up to these ends.
        ASSERT_EQ(table.guardNames.size(), 30);
        ASSERT_EQ(table.prisonerNames.size(), 200);
        ASSERT_EQ(table.guardSays.size(), 30);
        ASSERT_EQ(table.quests.size(), kPrisonerCount);
        for (int slot = 1; slot <= 30; ++slot) {
            // Greetings must exist for exactly the occupied slots, 1 to 6 and 10 to 14. A missing
            // one fails, and so does one for an empty slot.
            const bool staffed = slot <= 6 || (slot >= 10 && slot <= 14);
            EXPECT_EQ(!table.guardSays[slot].empty(), staffed) << "greeting " << slot;
            // Names are required only here. Slots 1 to 6 may stay blank, since the roster then
            // keeps its built-in name.
            if (slot >= 10 && slot <= 14) {
                EXPECT_FALSE(table.guardNames[slot].empty()) << "name " << slot;
            }
            if (slot > 14) {
                EXPECT_TRUE(table.guardNames[slot].empty()) << "name " << slot;
            }
        }
        // The table has room for 200 names, but entries 103 to 200 belong to no prisoner and must
        // be blank.
        for (int number = kPrisonerCount + 1; number <= 200; ++number)
            EXPECT_TRUE(table.prisonerNames[number].empty()) << number;
        // Wrapping the literal in std::string compares the text; two plain char pointers would
        // compare addresses.
        if (language == std::string("en")) {
            for (int number = 1; number <= kPrisonerCount; ++number)
                EXPECT_EQ(!table.prisonerNames[number].empty(), kNamedInEveryTable.contains(number)) << number;
        }
        for (int number = 1; number <= kPrisonerCount; ++number) {
            const std::string& text = table.quests[number];
            // Text and goal must come together: a text without a goal fails just as a goal without
            // a text does.
            EXPECT_EQ(!text.empty(), ownNames.prisoner(number).personalQuest.has_value()) << number;
            // Wrapped to 290 units at size 12: three lines at most.
            EXPECT_LE(text.size(), 120u) << number;
        }
    }
}

TEST(Roster, StatsAreReadByTheirGameNames) {
    CharStats stats{"Somebody", 2, 3, 4, 5, 1};
    EXPECT_EQ(stats.stat("str"), 2);
    EXPECT_EQ(stats.stat("agi"), 3);
    EXPECT_EQ(stats.stat("int"), 4);
    EXPECT_EQ(stats.stat("cha"), 5);
    EXPECT_EQ(stats.stat("luck"), 1);
    // stat returns a reference, so adding 2 to the 4 stored under "int" changes the field intel to
    // 6. The field's own name is not a valid key and throws.
    stats.stat("int") += 2;
    EXPECT_EQ(stats.intel, 6);
    EXPECT_THROW(stats.stat("intel"), std::invalid_argument);
}

TEST(Roster, TheWardenIsDrawnKidnappedOnlyWhileLedAway) {
    Roster roster = englishRoster();
    EXPECT_EQ(roster.guardHead(kWardenSlot), "11");
    EXPECT_EQ(roster.guardHead(3), "3");
    // The flag changes the picture of the warden's slot alone, and clearing it brings the usual
    // one back.
    roster.setWardenLedAway(true);
    EXPECT_EQ(roster.guardHead(kWardenSlot), "11_kidnap");
    EXPECT_EQ(roster.guardHead(3), "3");
    roster.setWardenLedAway(false);
    EXPECT_EQ(roster.guardHead(kWardenSlot), "11");
}

TEST(Roster, TemplatesRoundTripThroughTheSavedForm) {
    const Roster roster = englishRoster();
    for (int number : {1, 3, 102}) {
        const CharTemplate& prisoner = roster.prisoner(number);
        const json stats = prisoner.charStats;
        // The saved key is "int", whereas the field has to be called intel because int is a
        // reserved word.
        EXPECT_EQ(stats["int"], prisoner.charStats.intel);
        EXPECT_EQ(stats.get<CharStats>(), prisoner.charStats);
        const json infos = prisoner.charInfos;
        // A numeric body size is saved as a number, but "doctor" below stays a string. Reading has
        // to accept both and give back the same text.
        EXPECT_TRUE(infos["bodySize"].is_number());
        EXPECT_EQ(infos.get<CharInfos>(), prisoner.charInfos);
    }
    const json doctor = roster.guard(staff::kDoctor).charInfos;
    EXPECT_EQ(doctor["bodySize"], "doctor");
    EXPECT_EQ(doctor.get<CharInfos>(), roster.guard(staff::kDoctor).charInfos);
}

TEST(QuestEntry, RowsKeepTheirShapeThroughJson) {
    QuestEntry quest{.whichQuest = "snitchGang",
                     .category = "snitchJobs",
                     .questType = "collectItem",
                     .locationOnly = OneList<std::string>{"all", "toilet"},
                     .items = {{"gossip", 4}, {"mobsters", 0}, {"extort", 3, 0}, {"titles_thief", 1, 0, "title"}},
                     .description = "Spill it.",
                     .rewards = QuestRewards{.fame = -6,
                                             .gangRespect = 0,
                                             .money = 0,
                                             .snitch = 19,
                                             .relation = RewardRelation{"gang", -28},
                                             .items = {"burger", "pillHeal"},
                                             .checked = std::nullopt},
                     .cannotCancel = true,
                     .isComplete = false};
    // Each row becomes an array as long as its filled fields, here 2, 2, 3 and 4 entries. Progress
    // 0 on the extort row is still written, so zero and absent remain distinct.
    const json saved = quest;
    EXPECT_EQ(saved["items"],
              json::parse(R"([["gossip",4],["mobsters",0],["extort",3,0],["titles_thief",1,0,"title"]])"));
    EXPECT_EQ(saved["rewards"]["relation"], json::parse(R"(["gang",-28])"));
    // An unset optional leaves its key out and is not written as null.
    EXPECT_FALSE(saved["rewards"].contains("checked"));
    EXPECT_EQ(saved.get<QuestEntry>(), quest);

    // The goal is copied, because the roster it comes from is a temporary that is gone after this
    // statement.
    const QuestEntry personal = englishRoster().prisoner(3).personalQuest.value();
    const json personalSaved = personal;
    EXPECT_FALSE(personalSaved.contains("rewards"));
    EXPECT_FALSE(personalSaved.contains("whichQuest"));
    EXPECT_EQ(personalSaved.get<QuestEntry>(), personal);

    // Older or hand-made saves: empty lists as {}, fractional numbers.
    const QuestEntry tolerant =
        json::parse(R"({"category":"commonJobs","items":{},"rewards":{"money":12.0,"items":{}}})");
    EXPECT_TRUE(tolerant.items.empty());
    EXPECT_EQ(tolerant.rewards->money, 12);
    // A row needs at least a key and a value and holds at most four entries, so one entry and five
    // both throw.
    EXPECT_THROW(json::parse(R"([["a"]])").get<OneList<QuestRow>>(), json::exception);
    EXPECT_THROW(json::parse(R"([["a",1,0,"title","extra"]])").get<OneList<QuestRow>>(), json::exception);
}

}  // namespace
}  // namespace game
