#include "game/actions/commands/gangs.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/pages/char_page.h"
#include "game/roll/description_panel.h"
#include "game/stage/screen_effect.h"
#include "game/rules/tables/game_table.h"
#include "game/stage/scene_lines.h"
#include "game/core/shuffle.h"
#include "game/game.h"
#include "game/interface/outcome_panel.h"
#include "game/interface/speech_bubble.h"
#include "game/interface/top_bar.h"
#include "game/rules/logic/checks.h"
#include "game/rules/tables/texts.h"
#include "game/figure/figure_speaker.h"
#include "game/stage/locations/takeover_chatter.h"

namespace game {

namespace {

constexpr int kGangs = 4;
constexpr int kJoinRelation = 100;
constexpr int kOldGangRelation = -120;
constexpr int kJoinHappiness = 20;
constexpr int kJoinFame = 3;
constexpr int kMemberRank = 4;
constexpr int kPromotionQuestRow = 3;  // the promotion quest's first row is {"guards", 3}
constexpr int kVoteRelation = 100;

// The pastime of each gang's yard area, by gang number.
constexpr std::array<const char*, kGangs> kPastimes = {"bodyBuilding", "chess", "chat", "basketball"};

// What each gang asks of a would-be boss.
constexpr double kRespectToLead = 48;           // gang 1: respect in the gang he leads
constexpr double kTakeOverPrice = 11970;        // gang 2: paid during the take-over
constexpr int kLeaderKillsToLead = 2;           // gang 4: its leader killed this often

using Entries = std::vector<ConversationEntry>;

std::string pastime(int gang) { return kPastimes[static_cast<std::size_t>(gang - 1)]; }

std::string gangName(const Game& game, int gang) { return game.table.gangArray[gang].gangName; }

// A line of a gang text list with the gang's full name put in.
std::string gangLine(const Game& game, const std::string& list, int entry, int gang) {
    return fill(game.texts.text(list, entry), placeholder::kGangName, game.table.gangArray[gang].gangFullName);
}

void sayWithIcon(Game& game, const CharFigurePtr& figure, const std::string& text, const std::string& colour,
                 const std::string& icon) {
    if (figure) createDialogue(game, text, figureSpeaker(*figure), {.colour = colour, .icon = icon});
}

void startQueue(Game& game, Entries entries) {
    game.sceneGrp.conversationArray = std::move(entries);
    game.sceneGrp.conversationNum = 1;
}

// The first figure that leads, else the first placed.
CharFigurePtr leaderFigure(const Game& game) {
    const auto& figures = game.sceneGrp.allCharArray;
    for (const CharFigurePtr& figure : figures)
        if (figure->isLeader) return figure;
    return figures.empty() ? nullptr : figures.front();
}

void completePromotionQuest(Game& game) {
    for (QuestEntry& quest : game.data.gangQuest) {
        if (quest.isComplete == false && quest.items.has(1) && quest.items[1].value == kPromotionQuestRow) {
            quest.isComplete = true;
            return;
        }
    }
}

void becomeMember(Game& game, int gang) {
    GameData& data = game.data;
    SceneGrp& scene = game.sceneGrp;
    data.charInfos.gang = gangName(game, gang);
    if (scene.mainChar) {
        scene.mainChar->gang = data.charInfos.gang;
        scene.mainChar->gangNum = gang;
    }
    if (!scene.skillButtonArrays.empty()) scene.skillButtonArrays[1] = "gangLogo" + std::to_string(gang);
    data.gangRank = kMemberRank;
    data.gangRespect = 0;
    updateGangSign(game);
    completePromotionQuest(game);
}

void welcome(Game& game, int gang) {
    SceneGrp& scene = game.sceneGrp;
    ++game.data.myRecord.joinedGang;
    const CharFigurePtr leader = leaderFigure(game);
    std::vector<CharFigurePtr> crowd;
    for (const CharFigurePtr& figure : scene.allCharArray)
        if (figure != leader && !figure->isPlayer && figure->gang == gangName(game, gang)) crowd.push_back(figure);
    startCrowdChatter(game, std::move(crowd), "joinedGang");
    say(game, leader, gangLine(game, "joinGang", 1, gang), "blue");
    Entries entries;
    for (int entry = 2; entry <= 4; ++entry) entries.push_back(ConversationEntry::line(gangLine(game, "joinGang", entry, gang), leader));
    entries.push_back(ConversationEntry::function([gang](Game& g) {
        sayWithIcon(g, g.sceneGrp.mainChar, g.texts.text("joinGang", 5), "blue", gangName(g, gang));
        showLocationRow(g);
        createCharPage(g, kGangPage, "");
        g.sceneGrp.conversationArray.reset();
        g.sceneGrp.conversationNum = 0;
        g.sceneGrp.allCharClickable = !g.sceneGrp.changeSceneNow;  // the queue ends here, not on "continue"
    }));
    startQueue(game, std::move(entries));
    showActionButtons(game, ButtonRow{"continue"});
    becomeMember(game, gang);
}

void joinGang(Game& game, const Press& press, int gang) {
    GameData& data = game.data;
    SceneGrp& scene = game.sceneGrp;
    const int relation = data.gangRelation.has(gang) ? data.gangRelation[gang] : 0;
    if (relation < kJoinRelation) {
        say(game, scene.mainChar, game.texts.text("joinGang", 10));
        showActionButtons(game, ButtonRow{"back", pastime(gang)});
        return;
    }
    const std::string logo = "gangLogo" + std::to_string(gang);
    const CharFigurePtr leader = leaderFigure(game);
    const std::string oldGang = data.charInfos.gang;
    if (game.dispatch.prevButton != press.command) {
        if (oldGang.empty()) {
            sayWithIcon(game, leader, gangLine(game, "joinGang", 9, gang), "", logo);
            showActionButtons(game, ButtonRow{"back", press.command});
            return;
        }
        sayWithIcon(game, leader, gangLine(game, "joinGang", 7, gang), "red", logo);
        ConversationEntry second = ConversationEntry::function([leader, logo, command = press.command](Game& g) {
            sayWithIcon(g, leader, g.texts.text("joinGang", 8), "", logo);
            showActionButtons(g, ButtonRow{"back", command});
        });
        second.changePrevButton = press.command;
        startQueue(game, {second});
        showActionButtons(game, ButtonRow{"continue"});
        return;
    }
    createOutCome(game, press.command);
    addOutComeText(game, gangLine(game, "joinGang", 6, gang), "blue");
    if (!oldGang.empty()) addOutComeRelation(game, {.kind = RelationKind::gang, .name = oldGang, .delta = kOldGangRelation});
    addOutCome(game, "happiness", kJoinHappiness);
    addOutCome(game, "fame", kJoinFame, true, [gang](Game& g) { welcome(g, gang); });
}

// Builds a take-over's lines: members are drawn anew for every line.
class Script {
public:
    Script(Game& game, int gang, std::vector<CharFigurePtr> members)
        : game_(game), gang_(gang), members_(std::move(members)) {}

    void member(const std::string& list, int entry, const std::string& colour = "") {
        add(pick(game_.random, members_), list, entry, colour);
    }
    void player(const std::string& list, int entry, const std::string& colour = "") {
        add(game_.sceneGrp.mainChar, list, entry, colour);
    }
    void by(const CharFigurePtr& who, const std::string& text, const std::string& colour) {
        entries_.push_back(ConversationEntry::line(text, who, colour));
    }
    void call(std::function<void(Game&)> step) { entries_.push_back(ConversationEntry::function(std::move(step))); }
    // The close of every success: the gang's last words, then the title.
    void commonClose();
    // The player's claim and the gang's yes, then the close.
    void accepted(const std::string& list, int first) {
        player(list, first);
        member(list, first + 1, "blue");
        member("takeOver3", 4, "blue");
        commonClose();
    }
    // The player's claim, the gang's no and the player's parting word.
    void refused(const std::string& list, int first) {
        player(list, first);
        member(list, first + 1, "red");
        member("takeOver", 6, "red");
        player(list, first + 2);
    }

    const std::vector<CharFigurePtr>& members() const { return members_; }
    Entries take() { return std::move(entries_); }

private:
    void add(const CharFigurePtr& who, const std::string& list, int entry, const std::string& colour) {
        by(who, gangLine(game_, list, entry, gang_), colour);
    }

    Game& game_;
    int gang_;
    std::vector<CharFigurePtr> members_;
    Entries entries_;
};

void takeOverWon(Game& game, int gang) {
    createOutCome(game, "newNickName");
    addOutComeTitle(game, "titles_takeOver" + std::to_string(gang));
    startScreenEffect(game, "heart");
    addOutCome(game, "nothing", 0, true, [gang](Game& g) {
        SceneGrp& scene = g.sceneGrp;
        startTakeOverChatter(g, "joinedGang2");
        say(g, scene.mainChar, gangLine(g, "takeOver", 1, gang), "blue");
        auto& row = scene.skillButtonArrays.vector();
        if (!row.empty()) row.erase(row.begin());
        showActionButtons(g, ButtonRow{"continue"});
    });
}

void Script::commonClose() {
    member("takeOver", 3);
    member("takeOver", 4);
    member("takeOver", 5);
    call([gang = gang_](Game& g) { takeOverWon(g, gang); });
}

// Gang 1 follows respect.
void mobstersScript(Game& game, Script& s) {
    s.member("takeOver1", 1);
    for (const CharFigurePtr& who : s.members()) s.by(who, game.texts.text("takeOver1", 2), "");
    if (game.data.gangRespect >= kRespectToLead) {
        s.accepted("takeOver1", 3);
        return;
    }
    s.refused("takeOver1", 5);
    s.by(game.sceneGrp.mainChar, game.texts.text("actions", "gangJob3"), "");
}

// Gang 2 follows money, paid as the deal is struck.
void goldCoinScript(Game& game, Script& s) {
    s.member("takeOver2", 1);
    s.member("takeOver2", 2);
    if (checkMoney(game, kTakeOverPrice, true)) {
        s.call([](Game& g) {
            createOutCome(g, "takeOver2");
            addOutCome(g, "money", -kTakeOverPrice, true, [](Game& g2) {
                say(g2, g2.sceneGrp.mainChar, g2.texts.text("takeOver2", 3), "blue");
                showActionButtons(g2, ButtonRow{"continue"});
            });
        });
        s.member("takeOver2", 4, "blue");
        s.member("takeOver3", 4, "blue");
        s.commonClose();
        return;
    }
    s.refused("takeOver2", 5);
}

// Gang 3 votes; the first "Nay!" ends the vote.
void heartBreakersScript(Game& game, Script& s) {
    const CharFigurePtr spokesman = s.members().back();
    s.by(spokesman, game.texts.text("takeOver3", 1), "");
    s.by(spokesman, game.texts.text("takeOver3", 2), "");
    bool won = true;
    const OneList<int>& relations = game.data.relationPrisoner;
    for (const CharFigurePtr& voter : s.members()) {
        const bool yay = relations.has(voter->charNum) && relations[voter->charNum] >= kVoteRelation;
        s.by(voter, std::string(yay ? fixed_text::kYay : fixed_text::kNay), yay ? "blue" : "red");
        if (!yay) {
            won = false;
            break;
        }
    }
    if (won) {
        s.member("takeOver3", 3, "blue");
        s.member("takeOver3", 4, "blue");
        s.commonClose();
        return;
    }
    s.member("takeOver3", 5, "red");
    s.member("takeOver", 6, "red");
    s.player("takeOver3", 6);
}

// Gang 4 follows whoever took out its leader twice.
void rosesAndGunsScript(Game& game, Script& s) {
    s.member("takeOver4", 1);
    s.member("takeOver4", 2);
    const int kills = game.data.myRecord.rosesAndGunsLeader;
    if (kills >= kLeaderKillsToLead) {
        s.accepted("takeOver4", 9);
        return;
    }
    s.refused("takeOver4", kills == 0 ? 3 : 6);  // a leader never touched, or touched once
}

using GangScript = void (*)(Game&, Script&);
constexpr std::array<GangScript, kGangs> kScripts = {mobstersScript, goldCoinScript, heartBreakersScript,
                                                     rosesAndGunsScript};

void takeOver(Game& game, const Press& press, int gang) {
    SceneGrp& scene = game.sceneGrp;
    std::vector<CharFigurePtr> members;
    for (const CharFigurePtr& figure : scene.allCharArray)
        if (!figure->isPlayer && figure->gang == gangName(game, gang) && figure->walkFinishAction != "killMe")
            members.push_back(figure);
    if (members.empty()) {
        std::erase(scene.skillButtonArrays.vector(), press.command);
        showLocationRow(game);
        return;
    }
    Script script(game, gang, shuffleArray(game.random, members));
    removeDescriptionGrp(game);
    kScripts[static_cast<std::size_t>(gang - 1)](game, script);
    startQueue(game, script.take());
    say(game, scene.mainChar, game.texts.text("takeOver", 2), "red");
    showActionButtons(game, ButtonRow{"continue"});
}

}  // namespace

void registerGangCommands(CommandTable& table) {
    for (int gang = 1; gang <= kGangs; ++gang) {
        const std::string number = std::to_string(gang);
        table.addLocation("outdoor", "joinGang" + number, [gang](Game& game, Press& press) { joinGang(game, press, gang); });
        table.addLocation("outdoor", "takeOver" + number, [gang](Game& game, Press& press) { takeOver(game, press, gang); });
    }
}

}  // namespace game
