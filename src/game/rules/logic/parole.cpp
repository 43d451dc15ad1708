/*
 * Builds a parole testimony from a plan, and words the verdict. paroleTestimony picks the step's
 * planner, which reads the player's record and gives an opening score, opening lines and an
 * ordered set of relation rows. The first row that fits the witness's relation sets the final
 * score, and a Writer turns its LineSpecs into text from the step's own list or the shared parole
 * list. paroleVerdict works apart from this: it takes the total from its caller and chooses
 * between four fixed scripts.
 */
#include "game/rules/logic/parole.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "game/core/identifiers.h"
#include "game/rules/logic/relation_counts.h"
#include "game/rules/tables/texts.h"

namespace game {

namespace {

using Who = ParoleSpeaker;

constexpr int kBestRelation = 100;
constexpr int kGoodRelation = 50;
// A relation of -1 is already bad, so 0 to 49 is neutral and leaves the opening score as it is.
constexpr int kBadRelation = -1;
constexpr int kGuardsSide = kGuardsGang;
// Indexed by step - 1. The sum, 4 + 2 + 2 + 2 + 3, is kParoleMaximum, so the two must change
// together.
constexpr std::array<int, kParoleSteps> kMaximum = {4, 2, 2, 2, 3};
constexpr int kWorkMaximum = kMaximum[0];

// One line of a testimony before its text is known.
enum class Say {
    entry,    // entry `n` of the step's own list
    named,    // the `parole` entry `name`
    noted,    // the officer notes the score
    adjust,   // the officer adjusts the score
    notedAt,  // noted with the fixed score `name`
    extra,    // "+n"
    less,     // "-n"
};

// n is the list entry for Say::entry and the points for Say::extra and Say::less. name is an entry
// of the parole list, except for Say::notedAt, where it is the score text itself. Only the
// pointers are kept, so the strings must outlive the rows, as literals do.
struct LineSpec {
    Who who;
    Say say;
    int n = 0;
    const char* name = "";
    const char* colour = "";
};

// A relation row: the first whose condition holds gives the new score and its lines.
struct RelationRow {
    std::function<bool(int score, int relation, int maximum)> applies;
    std::function<int(int score, int maximum)> newScore;
    std::vector<LineSpec> lines;
};

LineSpec player(const char* name, const char* colour) { return {Who::player, Say::named, 0, name, colour}; }
LineSpec witness(int entry, const char* colour = "") { return {Who::witness, Say::entry, entry, "", colour}; }
LineSpec officer(int entry, const char* colour = "") { return {Who::officer, Say::entry, entry, "", colour}; }
LineSpec noted() { return {Who::officer, Say::noted}; }
LineSpec adjust(const char* colour = "") { return {Who::officer, Say::adjust, 0, "", colour}; }
// The printed points come from the row, not from the score, so they must be changed along with the
// row's newScore.
LineSpec extra(int n) { return {Who::player, Say::extra, n, "", "blue"}; }
LineSpec less(int n) { return {Who::player, Say::less, n, "", "red"}; }
LineSpec lie() { return player("lie", "red"); }

bool otherwise(int, int, int) { return true; }
int same(int score, int) { return score; }
int fixed0(int, int) { return 0; }
int fixed1(int, int) { return 1; }
int top(int, int maximum) { return maximum; }
int oneMore(int score, int maximum) { return std::min(score + 1, maximum); }
int oneLess(int score, int) { return std::max(score - 1, 0); }
int twoLess(int score, int) { return std::max(score - 2, 0); }

// Work: a good friend brings up to 2 points, a liar takes all.
const std::vector<RelationRow>& workRows() {
    // Built once, since no row depends on the call. A relation of 100 also meets the test for 50,
    // so the stricter row stands first. A friend cannot raise a full score, nor an enemy lower a
    // zero; both fall through to the last row. After an opening 3/4, an enemy makes the officer
    // note 1/4 and then adjust to 0/4; that 1/4 is written out, so it must follow kWorkMaximum.
    static const std::vector<RelationRow> rows = {
        {[](int s, int r, int m) { return s < m && r >= kBestRelation; }, [](int s, int m) { return std::min(s + 2, m); },
         {player("maxRelation", "blue"), witness(3), noted(), extra(2)}},
        {[](int s, int r, int m) { return s < m && r >= kGoodRelation; }, oneMore,
         {player("goodRelation", "blue"), witness(4), noted(), extra(1)}},
        {[](int s, int r, int) { return s > 0 && r <= kEnemyRelation; }, fixed0,
         {player("veryBadRelation", "red"), witness(5, "red"), {Who::officer, Say::notedAt, 0, "1/4"}, lie(), adjust()}},
        {[](int s, int r, int) { return s > 0 && r <= kBadRelation; }, oneLess,
         {player("badRelation", "red"), witness(6, "red"), noted(), less(1)}},
        {otherwise, same, {witness(7), officer(8)}},
    };
    return rows;
}

// A clean record (no gang, no guard beaten) that a witness who dislikes the player spoils.
std::vector<RelationRow> cleanRecordRows(std::vector<LineSpec> worst, std::vector<LineSpec> bad, std::vector<LineSpec> fine) {
    // The tests ignore the score, as the callers open with the full 2: a bad relation leaves 1, an
    // enemy 0. A good relation adds nothing because 2 is the maximum.
    return {{[](int, int r, int) { return r <= kEnemyRelation; }, fixed0, std::move(worst)},
            {[](int, int r, int) { return r <= kBadRelation; }, fixed1, std::move(bad)},
            {otherwise, same, std::move(fine)}};
}

// A stained record that only the witness's best friend softens.
std::vector<RelationRow> stainedRecordRows(int friendEntry, int otherEntry) {
    // The callers open at 0 here, so 1 is the most a stained record can reach, and only from
    // relation 100.
    return {{[](int, int r, int) { return r >= kBestRelation; }, fixed1,
             {player("maxRelation", "blue"), witness(friendEntry), adjust(), extra(1)}},
            {otherwise, same, {witness(otherEntry)}}};
}

// Solitary and enemies: the rows from the list's entry `first` on.
std::vector<RelationRow> countRows(int first) {
    // Uses five entries in a row, first to first + 4, so the step's list must keep them in this
    // order. Relation 100 fills the score whatever it was: enemies opening at 1 of 3 go straight
    // to 3.
    return {{[](int s, int r, int) { return s > 0 && r <= kEnemyRelation; }, twoLess,
             {player("veryBadRelation", "red"), witness(first, "red"), lie(), adjust("red")}},
            {[](int s, int r, int) { return s > 0 && r <= kBadRelation; }, oneLess,
             {player("badRelation", "red"), witness(first + 1, "red"), adjust(), less(1)}},
            {[](int s, int r, int m) { return s < m && r >= kBestRelation; }, top,
             {player("maxRelation", "blue"), witness(first + 2), adjust(), player("maxPts", "blue")}},
            {[](int s, int r, int m) { return s < m && r >= kGoodRelation; }, oneMore,
             {player("goodRelation", "blue"), witness(first + 3), adjust(), extra(1)}},
            {otherwise, same, {witness(first + 4)}}};
}

// A step before its relation row: the witness, who announces him, the
// opening score and lines, and the rows.
struct StepPlan {
    int witness = 0;
    Who arrivalBy = Who::officer;
    std::string arrivalText;
    int score = 0;
    std::vector<ParoleLine> opening;  // written out: some carry numbers
    std::vector<RelationRow> rows;
};

class Writer {
public:
    Writer(const Texts& texts, std::string list, int maximum) : texts_(texts), list_(std::move(list)), maximum_(maximum) {}

    std::string entry(int n) const { return texts_.text(list_, n); }
    std::string outOf(int score) const { return std::to_string(score) + "/" + std::to_string(maximum_); }
    std::string parole(const char* name) const { return texts_.text("parole", name); }

    // The score matters only to Say::noted and Say::adjust, which print it through outOf, such as
    // 2/3; for the other kinds callers may pass 0.
    ParoleLine write(const LineSpec& spec, int score) const {
        switch (spec.say) {
        case Say::entry: return {spec.who, entry(spec.n), spec.colour};
        case Say::named: return {spec.who, parole(spec.name), spec.colour};
        case Say::noted: return {spec.who, fill(parole("noted"), placeholder::kNumber, outOf(score)), spec.colour};
        case Say::adjust: return {spec.who, fill(parole("adjust"), placeholder::kNumber, outOf(score)), spec.colour};
        case Say::notedAt: return {spec.who, fill(parole("noted"), placeholder::kNumber, spec.name), spec.colour};
        case Say::extra: return {spec.who, fill(parole("extraPts"), placeholder::kNumber, spec.n), spec.colour};
        case Say::less: return {spec.who, fill(parole("lessPts"), placeholder::kNumber, spec.n), spec.colour};
        }
        return {};
    }

private:
    const Texts& texts_;
    std::string list_;
    int maximum_;
};

int relationWith(const GameData& data, int staff) {
    // A staff number without an entry counts as 0, which is neutral.
    return data.relationGuards.has(staff) ? data.relationGuards[staff] : 0;
}

StepPlan workStep(const GameData& data, const Writer& w, int countdownDays) {
    // The witness names the uncapped average, while the score stops at 4: 45 hours in a countdown
    // of 11 days is 4.5 a day, said as 5 and scored 4.
    const int average = paroleWorkAverage(data.paroleWorkingHour, countdownDays);
    StepPlan plan{.witness = 1, .arrivalBy = Who::witness,
                  .arrivalText = fill(w.entry(1), placeholder::kNumber, average)};
    plan.score = std::min(average, kWorkMaximum);
    plan.opening = {w.write(noted(), plan.score), w.write(officer(2), 0)};
    plan.rows = workRows();
    return plan;
}

StepPlan gangStep(const GameData& data, const Writer& w) {
    StepPlan plan{.witness = 3, .arrivalText = w.entry(1)};
    // The branches use different parts of the list: entries 2 to 5 for a clean record, 6 to 9 for
    // a gang member, who opens at 0.
    if (data.charInfos.gang.empty()) {
        plan.score = 2;
        plan.opening = {w.write(witness(2), 0), w.write(noted(), plan.score)};
        plan.rows = cleanRecordRows({player("veryBadRelation", "red"), witness(3, "red"), lie(), adjust("red")},
                                    {player("badRelation", "red"), witness(4, "red"), adjust(), less(1)}, {witness(5)});
    } else {
        plan.opening = {w.write(witness(6), 0), w.write(noted(), 0), w.write(officer(7), 0)};
        plan.rows = stainedRecordRows(8, 9);
    }
    return plan;
}

StepPlan guardsBeatenStep(const GameData& data, const Writer& w) {
    StepPlan plan{.witness = 4, .arrivalText = w.entry(1)};
    // Any value but 0 opens at 0; how large it is makes no difference.
    if (data.myRecord.beatGuard == 0) {
        plan.score = 2;
        plan.opening = {w.write(witness(2), 0), w.write(noted(), plan.score)};
        plan.rows = cleanRecordRows(
            {officer(3), player("veryBadRelation", "red"), witness(4, "red"), lie(), adjust("red")},
            {officer(5), player("badRelation", "red"), witness(6, "red"), adjust(), less(1)},
            {officer(7), witness(8), witness(9)});
    } else {
        plan.opening = {w.write(witness(10), 0), w.write(noted(), 0), w.write(officer(11), 0)};
        plan.rows = stainedRecordRows(12, 13);
    }
    return plan;
}

StepPlan solitaryStep(const GameData& data, const Writer& w) {
    const int stays = data.myRecord.solitary;
    // Whole division, so points go in pairs of stays: 0 or 1 gives 2, 2 or 3 gives 1, 4 or more
    // gives 0.
    StepPlan plan{.witness = 5, .arrivalText = w.entry(1), .score = std::max(2 - stays / 2, 0)};
    plan.opening = {{Who::witness, fill(w.entry(2), placeholder::kNumber, stays), ""}, w.write(noted(), plan.score),
                    w.write(officer(3), 0)};
    plan.rows = countRows(4);
    return plan;
}

StepPlan enemiesStep(const GameData& data, const Writer& w) {
    const int enemies = enemyCount(data);
    // Halved in the same way, but from 3: 1 enemy still gives 3, 2 give 2, 5 give 1 and 6 or more
    // give 0.
    StepPlan plan{.witness = 2, .arrivalText = w.entry(1), .score = std::max(3 - enemies / 2, 0)};
    const std::string count = enemies > 0 ? fill(w.entry(2), placeholder::kNumber, enemies) : w.entry(3);
    plan.opening = {{Who::witness, count, ""}, w.write(noted(), plan.score), w.write(officer(4), 0)};
    plan.rows = countRows(5);
    return plan;
}

}  // namespace

int paroleWorkAverage(double workingHours, int countdownDays) {
    // Without the floor a countdown of 1 day would divide by zero. With 8 days, 30 hours over 7
    // days is 4.29, so the average is 4.
    const int days = std::max(countdownDays - 1, 1);
    return static_cast<int>(std::lround(workingHours / days));
}

ParoleTestimony paroleTestimony(const GameData& data, const Texts& texts, int step, int countdownDays) {
    // A step outside 1 to 5 is pulled in, so the array lookups below stay in range: step 9 is
    // heard as step 5.
    step = std::clamp(step, 1, kParoleSteps);
    const int maximum = kMaximum[static_cast<std::size_t>(step - 1)];
    const Writer w(texts, "parole" + std::to_string(step), maximum);
    using Planner = StepPlan (*)(const GameData&, const Writer&, int countdownDays);
    // Same order as kMaximum and the lists parole1 to parole5. Only workStep needs countdownDays;
    // the lambdas drop it so that all five share one function pointer type.
    constexpr std::array<Planner, kParoleSteps> kPlanners = {
        workStep,
        [](const GameData& d, const Writer& w, int) { return gangStep(d, w); },
        [](const GameData& d, const Writer& w, int) { return guardsBeatenStep(d, w); },
        [](const GameData& d, const Writer& w, int) { return solitaryStep(d, w); },
        [](const GameData& d, const Writer& w, int) { return enemiesStep(d, w); },
    };
    const StepPlan plan = kPlanners[static_cast<std::size_t>(step - 1)](data, w, countdownDays);
    ParoleTestimony testimony{.witness = plan.witness,
                              .arrival = {plan.arrivalBy, plan.arrivalText, ""},
                              .lines = plan.opening,
                              .maximum = maximum};
    const int relation = relationWith(data, plan.witness);
    int score = plan.score;
    for (const RelationRow& row : plan.rows) {
        if (!row.applies(score, relation, maximum)) continue;
        // The new score is set before the lines are written, so an adjust line shows the result.
        // Leaving the loop after one row keeps later rows from testing the changed score. Two
        // stays in solitary open at 1/2; relation 60 raises that to 2/2 and adds the +1 line.
        score = row.newScore(score, maximum);
        for (const LineSpec& spec : row.lines) testimony.lines.push_back(w.write(spec, score));
        break;
    }
    testimony.lines.push_back({Who::officer, texts.text("parole", "thanks"), ""});
    testimony.score = score;
    return testimony;
}

// The cases are tried in order. From 10 points parole is granted unless the player is a banker or
// architect without the guards' full friendship; below 10 only that friendship brings a grant. A
// banker with 10 points is refused at relation 99 and released at 100. A player with both skills
// gets the banker's lines.
std::vector<ParoleVerdictEntry> paroleVerdict(const GameData& data, const Texts& texts, int total, ParoleSkills skills) {
    using Kind = ParoleVerdictEntry::Kind;
    const auto say = [&texts](Who who, int entry, const char* colour = "") {
        return ParoleVerdictEntry{.line = {who, texts.text("parole6", entry), colour}};
    };
    const bool guardsFriend = data.gangRelation.has(kGuardsSide) && data.gangRelation[kGuardsSide] >= kBestRelation;
    const ParoleVerdictEntry grant{.kind = Kind::grant};
    if (total >= kParoleRecommended && !guardsFriend && (skills.banker || skills.architect)) {
        // The warden will not let a man go who is useful to him.
        return {say(Who::officer, 2, "blue"), say(Who::warden, 3), say(Who::warden, skills.banker ? 4 : 5, "red"),
                say(Who::warden, 6), say(Who::officer, 7, "red"), say(Who::player, 8, "red"),
                {.kind = Kind::negativePage}, say(Who::warden, 9), say(Who::officer, 10), say(Who::player, 11, "red"),
                say(Who::warden, 12), say(Who::player, skills.banker ? 13 : 14, "red"),
                {.kind = Kind::refuse, .happiness = -100}};
    }
    if (total >= kParoleRecommended)
        return {say(Who::officer, 2, "blue"), say(Who::warden, 3), say(Who::warden, 16, "blue"),
                say(Who::player, 19, "blue"), grant};
    if (guardsFriend)
        return {say(Who::officer, 17, "red"), say(Who::warden, 20, "blue"), say(Who::officer, 21, "red"),
                say(Who::warden, 9), say(Who::officer, 10), say(Who::warden, 22, "blue"), say(Who::player, 19, "blue"),
                grant};
    return {say(Who::officer, 17, "red"), say(Who::warden, 18), say(Who::player, 11, "red"), say(Who::warden, 12, "red"),
            {.kind = Kind::refuse, .happiness = -80}};
}

}  // namespace game
