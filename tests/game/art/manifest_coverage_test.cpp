// Every picture and sound name the game's tables can build is in art/manifest.tsv.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/figure/char_figure.h"
#include "game/rules/tables/gang_tables.h"
#include "game/rules/tables/item_catalogue.h"
#include "game/rules/tables/jobs.h"
#include "game/rules/tables/outsiders.h"
#include "game/rules/tables/roster.h"
#include "game/rules/tables/skill_study.h"
#include "game/rules/tables/texts.h"
#include "game/shell/sounds.h"
#include "game/stage/char_look.h"
#include "game/stage/location_table.h"
#include "platform/image.h"
#include "support/content_files.h"

namespace game {
namespace {

// The name is what stands before the first tab; a line without a tab is taken whole, since substr
// then runs to its end. Blank lines and lines starting with # are skipped. A file that cannot be
// opened gives an empty set, which the size check in the test turns into a failure.
std::set<std::string> manifestNames() {
    std::ifstream file(std::string(QUARNEL_SOURCE_DIR) + "/art/manifest.tsv");
    std::set<std::string> names;
    std::string line;
    while (std::getline(file, line))
        if (!line.empty() && line[0] != '#') names.insert(line.substr(0, line.find('\t')));
    // The column heading is read like any other row, so it is taken out again here.
    names.erase("name");
    return names;
}

// Walks the whole tree below the node, depth first. The two casts are independent, so a group's
// children are visited whatever the group itself is, and the set drops repeated names.
void collectImages(const platform::Node& node, std::set<std::string>& names) {
    if (const auto* image = dynamic_cast<const platform::Image*>(&node)) names.insert(image->name);
    if (const auto* group = dynamic_cast<const platform::Group*>(&node))
        for (const auto& child : group->children()) collectImages(*child, names);
}

// The parts of a figure, built by the game's own figure code.
void addFigureNames(const CharLook& look, std::set<std::string>& names) {
    // The figure lives only for this call; its picture names are copied into the set before it
    // goes.
    CharFigure figure;
    buildCharParts(figure, look);
    collectImages(figure, names);
}

// A prisoner in every outfit he can wear, and naked in the showers.
void addPrisonerNames(const CharTemplate& prisoner, std::set<std::string>& names) {
    // The dressed body depends on both size and outfit, so each outfit is built in turn. The naked
    // figure below uses the plain body size instead.
    const CharInfos& infos = prisoner.charInfos;
    for (const std::string outfit : {"", "girl", "lawyer", "guard"})
        addFigureNames({.bodyKind = dressedBodyKind(infos.bodySize, outfit), .color = infos.myColor,
                        .headNum = std::to_string(infos.head), .lawyerOutfit = outfit == "lawyer"},
                       names);
    addFigureNames({.bodyKind = infos.bodySize, .color = infos.myColor, .headNum = std::to_string(infos.head),
                    .naked = true},
                   names);
}

// Places whose pictures are not named by their identifier.
const std::map<std::string, std::vector<std::string>> kLayeredPlaces = {
    {"bg_roofTop", {"bg_roofTop1.png", "bg_roofTop2.png"}},
    {"bg_toiletTop", {"bg_toiletTop1.png", "bg_toiletTop2.png"}},
};

// Reads the game's own tables, so a row added to one of them is covered without a change here. An
// icon name is made from an identifier: "soap" gives "b_all_soap.png".
std::set<std::string> buildableNames() {
    std::set<std::string> names;
    const auto icon = [&](const std::string& id) { names.insert("b_all_" + id + ".png"); };

    const OneList<CharTemplate> prisoners = rosterPrisoners();
    const OneList<CharTemplate> staffSlots = rosterStaff();
    for (const CharTemplate& prisoner : prisoners) {
        addPrisonerNames(prisoner, names);
        for (const std::string& skill : prisoner.charInfos.skills) icon(skill);
        for (const std::string& trait : prisoner.traits) icon(trait);
        for (const std::string& contact : prisoner.phoneCall) icon(contact);
        // A prisoner without a job would otherwise ask for an icon with no identifier in its name.
        if (!prisoner.job.empty()) icon(prisoner.job);
    }
    // Empty slots have no figure to build. Staff heads carry a "g" before the number, so head 3 is
    // asked for as "g3", and the body size "lawyer" is drawn with the body kind "Lawyer2".
    for (const CharTemplate& staff : staffSlots)
        if (!staff.isEmpty())
            addFigureNames({.bodyKind = staff.charInfos.bodySize == "lawyer" ? "Lawyer2" : staff.charInfos.bodySize,
                            .headNum = "g" + std::to_string(staff.charInfos.head)},
                           names);

    const auto items = makeAllItemsList(makeAllItems());
    for (const std::string& item : items) icon(item);
    const auto studied = makeStudySkillArray();
    for (const std::string& skill : studied) icon(skill);
    for (const std::string_view job : kJobOrder) icon(std::string(job));
    const auto outsiders = makeOutsiderInfo();
    // The contact is the key of the table and alone names the icon; the outsider's own data is not
    // needed.
    for (const auto& [contact, outsider] : outsiders) icon(contact);
    const auto gangs = makeGangArray();
    for (const Gang& gang : gangs) icon(gang.gangName);
    // The end is included, so this asks for six logos, gangLogo0 to gangLogo5.
    for (int logo = 0; logo <= 5; ++logo) icon("gangLogo" + std::to_string(logo));

    const Texts texts = Texts::load(test::kContentDir, "en");
    for (const TitleInfo& title : texts.titles()) names.insert(title.id + ".png");
    for (const std::string& id : locationTable().ids()) {
        // Identifiers without the "bg_" start add no picture. A layered place adds its listed
        // pictures in place of its own name: bg_roofTop asks for bg_roofTop1.png and
        // bg_roofTop2.png, but not for bg_roofTop.png.
        if (!id.starts_with("bg_")) continue;
        if (const auto layered = kLayeredPlaces.find(id); layered != kLayeredPlaces.end())
            names.insert(layered->second.begin(), layered->second.end());
        else
            names.insert(id + ".png");
    }
    for (const SoundEntry& sound : soundTable())
        for (const char* file : sound.files) names.insert(std::string("sounds/") + file);
    return names;
}

// Checks one direction only: a manifest row that no table asks for passes unnoticed. Missing names
// are gathered first, so one run reports them all.
TEST(ManifestCoverage, EveryNameTheTablesBuildIsInTheManifest) {
    const std::set<std::string> manifest = manifestNames();
    // Stops early when the manifest was not read or was cut short, since every name would then be
    // listed as missing.
    ASSERT_GT(manifest.size(), 900u) << "the manifest is read";
    std::ostringstream missing;
    int count = 0;
    for (const std::string& name : buildableNames())
        if (!manifest.contains(name)) {
            missing << " " << name;
            ++count;
        }
    EXPECT_EQ(count, 0) << "not in art/manifest.tsv:" << missing.str();
}

}  // namespace
}  // namespace game
