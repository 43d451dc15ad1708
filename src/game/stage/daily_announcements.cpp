/*
 * Tells the player the news of a new day as a conversation played with the "continue" button.
 * dailyNews collects lines and calls into a queue; playDailyAnnouncements says the first line
 * itself and leaves the queue in the scene for the button. Most calls open an outcome panel that
 * hands pressContinue on, so the queue goes on from there. An action waiting in afterAnnouncements
 * runs after the news, or at once when there is none.
 */
#include "game/stage/daily_announcements.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/bar/action_bar.h"
#include "game/bar/dispatcher.h"
#include "game/core/contains.h"
#include "game/core/scene_ids.h"
#include "game/game.h"
#include "game/stage/screen_effect.h"
#include "game/interface/outcome_panel.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/titles.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/stage/figure_kit.h"
#include "game/stage/freedom_ending.h"
#include "game/stage/location.h"

namespace game {

namespace {

constexpr int kCountdownDays = 14;
constexpr double kRichMoney = 200;
constexpr int kLeaderRank = 1;
constexpr int kCaptainRank = 2;
constexpr int kGangCount = 5;

struct Tribute {
    double money = 0;
    double happiness = 0;
};
constexpr Tribute kLeaderTribute{350, 18};  // and as much again for every gang taken over
constexpr Tribute kCaptainTribute{75, 6};

using Queue = std::vector<ConversationEntry>;

void pressContinue(Game& game) { pressCommand(game, "continue"); }

void moveTo(Game& game, const std::string& scene) {
    game.data.location = Location{.scene = scene, .area = 1};
    createLocation(game, scene, false);
}

void richMoney(Game& game) {
    // Marks the money as paid for the week; dailyNews queues this call only while the mark is
    // unset or 0.
    game.data.weeklyReset.rich = 1;
    createOutCome(game, "money");
    addOutComeText(game, game.texts.text("rich2"));
    addOutCome(game, "money", kRichMoney, true, pressContinue);
}

// A number the gang table does not hold gives an empty name instead of a failed lookup.
std::string gangFullName(const Game& game, int gang) {
    return game.table.gangArray.has(gang) ? game.table.gangArray[gang].gangFullName : "";
}

void gangTribute(Game& game) {
    GameData& data = game.data;
    data.weeklyReset.gangTribute = 1;
    createOutCome(game, "money");
    std::string text = game.texts.text("gangMoney", 3) + gangFullName(game, game.table.gangNumber(data.charInfos.gang));
    Tribute tribute = kCaptainTribute;
    if (data.gangRank == kLeaderRank) {
        tribute = kLeaderTribute;
        // Only a leader gains from gangs taken over. With two such titles the tribute is 350 + 2 *
        // 350 = 1050 money and 18 + 2 * 18 = 54 happiness, and both names are added to the text.
        for (int gang = 1; gang <= kGangCount; ++gang) {
            if (!contains(data.titles, "titles_takeOver" + std::to_string(gang))) continue;
            tribute.money += kLeaderTribute.money;
            tribute.happiness += kLeaderTribute.happiness;
            text += " & " + gangFullName(game, gang);
        }
    }
    addOutComeText(game, text + "!");
    // Only the last outcome carries pressContinue, so the queue is moved on once for the whole
    // panel.
    addOutCome(game, "money", tribute.money);
    addOutCome(game, "happiness", tribute.happiness, true, pressContinue);
}

void newJokes(Game& game) {
    createOutCome(game, "joker");
    addOutComeText(game, game.texts.text("myDialogue", "jokes2"));
    addOutCome(game, "jokes", 1, true, pressContinue);
}

void newNickName(Game& game, const std::string& title) {
    createOutCome(game, "newNickName");
    startScreenEffect(game, "heart");
    addOutComeTitle(game, title);
    addOutCome(game, "nothing", 0, true, pressContinue);
}

void releaseEnding(Game& game) { walkOutFree(game, kReleased); }

bool hasSkill(const Game& game, const char* skill) { return contains(game.data.charInfos.skills, skill); }

// The groups in their order; the speaker of every line is the player.
Queue dailyNews(Game& game) {
    const GameData& data = game.data;
    const CharFigurePtr& me = game.sceneGrp.mainChar;
    // Every line goes through this helper. The entry keeps its speaker as a weak pointer, so a
    // waiting queue does not keep the player's figure alive.
    const auto say = [&](std::string text, std::string colour = {}) {
        return ConversationEntry::line(std::move(text), me, std::move(colour));
    };
    const auto call = [](std::function<void(Game&)> f) { return ConversationEntry::function(std::move(f)); };
    Queue queue;
    // 0 means the hearing is today, a positive number counts the days to it, and a negative one
    // brings no news.
    const int parole = data.paroleDay;
    if (parole == 0) {
        queue.push_back(say(game.texts.text("parolePrep", 1), "blue"));
        queue.push_back(call([](Game& g) { moveTo(g, scenes::kWardenOffice); }));
    } else if (parole >= 1) {
        queue.push_back(say(fill(game.texts.text("parolePrep", 2), placeholder::kNumber, parole)));
        queue.push_back(say(game.texts.text("parolePrep", 3)));
    }
    const int days = data.sentenceDay;
    // Days 1 to 14 are announced; at 15 or more the sentence is not mentioned. 0 and below are the
    // end of the term, an execution on death row and a release otherwise.
    const bool countdown = days >= 1 && days <= kCountdownDays;
    if (data.charInfos.deathRow) {
        if (days <= 0) {
            queue.push_back(say(game.texts.text("executionPrep", 1), "red"));
            queue.push_back(call([](Game& g) { moveTo(g, scenes::kExecutionRoom); }));
        } else if (countdown) {
            queue.push_back(say(fill(game.texts.text("executionPrep", 2), placeholder::kNumber, days), "red"));
        }
    } else if (days <= 0) {
        queue.push_back(say(game.texts.text("executionPrep", 3), "blue"));
        queue.push_back(call(releaseEnding));
    } else if (countdown) {
        queue.push_back(say(fill(game.texts.text("releasePrep"), placeholder::kNumber, days)));
    }
    // The weekly marks are optional values, and an unset one counts as 0, meaning not yet paid.
    if (checkTraits(game, "rich") && data.weeklyReset.rich.value_or(0) <= 0) {
        queue.push_back(say(game.texts.text("rich1"), "blue"));
        queue.push_back(call(richMoney));
    }
    const bool tributeRank = data.gangRank == kLeaderRank || data.gangRank == kCaptainRank;
    // The rank alone is not enough: a player without a gang gets no tribute even if gangRank is 1
    // or 2.
    if (!data.charInfos.gang.empty() && tributeRank && data.weeklyReset.gangTribute.value_or(0) <= 0) {
        queue.push_back(say(game.texts.text("gangMoney", data.gangRank == kLeaderRank ? 1 : 2), "blue"));
        queue.push_back(call(gangTribute));
    }
    if (hasSkill(game, "joker") && !checkInventory(game, "jokes", 1, true)) {
        queue.push_back(say(game.texts.text("myDialogue", "jokes1"), "blue"));
        queue.push_back(call(newJokes));
    }
    if (!data.newTitles.empty()) {
        queue.push_back(say(game.texts.text("myDialogue", "newNickname")));
        // One line introduces all the new titles, and each then gets its own panel. The title is
        // captured by value because the call runs long after this loop has ended.
        for (const std::string& title : data.newTitles)
            queue.push_back(call([title](Game& g) { newNickName(g, title); }));
    }
    return queue;
}

}  // namespace

// Limited to the yard and the cell. Elsewhere anotherDay stays set, so the news waits until the
// player comes to one of them.
bool announcementsDue(const Game& game) {
    const std::string& place = game.sceneGrp.locationName;
    return !game.table.escapingNow && (place == "outdoor" || place == "cell") && game.data.weeklyReset.anotherDay;
}

void playDailyAnnouncements(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    // Comes before dailyNews, which reads newTitles while it builds the queue.
    checkTitles(game);
    // Cleared before anything is told; otherwise announcementsDue would stay true and the same day
    // would be announced again.
    game.data.weeklyReset.anotherDay = false;
    Queue queue = dailyNews(game);
    // Taken out of the scene in the same step, so it cannot run twice and the field is free if the
    // action stores a new one.
    const std::function<void(Game&)> heldBack = std::exchange(scene.afterAnnouncements, nullptr);
    const bool nothingToTell = queue.empty();
    if (heldBack && !nothingToTell) queue.push_back(ConversationEntry::function(heldBack));
    // The first entry is said right here, so the button has to go on with the second.
    scene.conversationNum = 2;
    if (!queue.empty()) {
        // Copied, not referenced, because the queue is moved away in the next statement. It is
        // always a line: each group in dailyNews opens with one, and the held-back call is
        // appended only behind other entries.
        const ConversationEntry first = queue.front();
        scene.conversationArray = std::move(queue);
        if (scene.mainChar) sayLine(game, first.text, *scene.mainChar, {.colour = first.colour});
        showActionButtons(game, ButtonRow{"continue"});
        scene.barSettled = true;
    } else {
        // Drops any earlier conversation, so "continue" cannot pick up old entries.
        scene.conversationArray.reset();
    }
    if (checkTraits(game, "medicalCondition")) game.data.weeklyReset.medicalCondition = 1;
    // Left to the very end, so that a conversation started by this action is not wiped by the
    // reset above.
    if (heldBack && nothingToTell) heldBack(game);
}

}  // namespace game
