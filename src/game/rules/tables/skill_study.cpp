/*
 * One table of study rules feeds both functions here: one lists its skill names in row order, the
 * other turns the rows into a map looked up by skill. A skill added to the table therefore appears
 * in both results.
 */
#include "game/rules/tables/skill_study.h"

namespace game {

namespace {
struct SkillRule {
    const char* skill;
    const char* fee;
    ByName<int> minimumStats;
};

// Cheap talk skills open with small gifts; fighting, escape craft and the
// head skills cost more and ask the stats they lean on.
const std::vector<SkillRule>& skillRules() {
    // Built on the first call and shared by later ones. Row order matters, since
    // makeStudySkillArray passes it on. Keep each skill to one row: a second would be listed twice
    // there but overwrite the first in the map.
    static const std::vector<SkillRule> kRules{
        {"social", "candy", {{"cha", 3}}},
        {"threaten", "spike", {{"str", 5}}},
        {"kissAss", "flower", {{"cha", 3}}},
        {"joker", "paper", {{"cha", 4}}},
        {"flirt", "flower", {{"cha", 6}}},
        {"fighter", "bread", {{"str", 5}, {"agi", 4}}},
        {"killer", "dagger", {{"str", 6}, {"agi", 5}}},
        {"bodyBuilding", "burger", {{"str", 4}}},
        {"shaolinKungfu", "candle", {{"str", 6}, {"agi", 7}}},
        {"basketball", "donuts", {{"agi", 5}}},
        {"chess", "origami", {{"int", 5}}},
        {"gamble", "coin", {{"int", 4}}},
        {"steal", "longNail", {{"agi", 5}}},
        {"stealth", "shoe", {{"agi", 6}, {"int", 4}}},
        {"lockPick", "nailCutter", {{"agi", 5}, {"int", 6}}},
        {"theSaw", "chisel", {{"str", 5}, {"agi", 6}}},
        {"disguise", "mirror", {{"cha", 5}, {"int", 5}}},
        {"architect", "diy", {{"int", 8}}},
        {"banker", "pencil", {{"int", 7}, {"cha", 4}}},
        {"dogWhisperer", "meat", {{"cha", 5}}},
    };
    return kRules;
}
}  // namespace

std::vector<std::string> makeStudySkillArray() {
    std::vector<std::string> skills;
    for (const auto& rule : skillRules()) skills.emplace_back(rule.skill);
    return skills;
}

ByName<SkillStudy> makeLearnSkillInfo() {
    ByName<SkillStudy> info;
    // The map sorts by skill name, so row order is lost here. The entry for lockPick holds
    // nailCutter and the minimums agi 5 and int 6.
    for (const auto& rule : skillRules()) info[rule.skill] = {rule.fee, "", rule.minimumStats};
    return info;
}

}  // namespace game
