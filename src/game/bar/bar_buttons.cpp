/*
 * Turns a list of command names into icon buttons on the bottom bar. layOutRow drops entries that
 * do not apply, spaces and scales the rest to fit, asks buttonGlows about each and lets them fall
 * into place one after another. The glow depends on the quests, the place and the previous button
 * as they stand when the row is laid out.
 */
#include "game/bar/bar_buttons.h"

#include <algorithm>
#include <functional>

#include "game/bar/action_bar.h"
#include "game/bar/dispatcher.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/interface/button_pulse.h"
#include "game/interface/command_button.h"
#include "game/interface/icon_buttons.h"
#include "game/rules/logic/quest_progress.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "platform/image.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kDropHeight = 30;
constexpr double kDropMs = 200;
constexpr double kDropStaggerMs = 100;

// Walks the quests from index 1 and stops at the first that passes. Completeness is worked out
// anew for each quest tested, and with no quests the answer is false.
bool anyQuest(Game& game, const std::function<bool(const QuestEntry&, bool complete)>& test) {
    for (int index = 1; index <= game.data.gangQuest.size(); ++index)
        if (test(game.data.gangQuest[index], checkIfGangQuestComplete(game, index))) return true;
    return false;
}

bool someCompleteIn(Game& game, const std::string& category) {
    return anyQuest(game, [&](const QuestEntry& quest, bool complete) { return complete && quest.category == category; });
}

// An open quest asks for this command here: its first row names this kind of
// place, its second or third row the command.
bool openQuestAsksHere(Game& game, const std::string& command) {
    const std::string& place = game.sceneGrp.locationName;
    return anyQuest(game, [&](const QuestEntry& quest, bool complete) {
        if (complete || !quest.items.has(1) || quest.items[1].key != place) return false;
        return (quest.items.has(2) && quest.items[2].key == command) || (quest.items.has(3) && quest.items[3].key == command);
    });
}

// Empty entries always go. Recruit goes once the selected figure is in the escape team, persuade
// once it has failed with him; with nobody selected both stay.
bool leftOut(const Game& game, const std::string& entry) {
    if (entry.empty()) return true;
    const CharFigurePtr& selected = game.sceneGrp.currentSelectedChar;
    if (!selected) return false;
    return (entry == "recruit" && selected->escapeTeam) || (entry == "persuade" && selected->persuadeFailed);
}

// What the selected prisoner carries today, when he carries anything.
std::optional<std::string> selectedCarries(const Game& game) {
    const CharFigurePtr& selected = game.sceneGrp.currentSelectedChar;
    if (!selected || selected->isGuard) return std::nullopt;
    const auto& finds = game.table.allItems.prisonerFind;
    // A missing entry, the word "nothing" and an empty string all mean empty-handed; has() comes
    // first to guard the lookups.
    if (!finds.has(selected->charNum) || finds[selected->charNum] == "nothing" || finds[selected->charNum].empty())
        return std::nullopt;
    return finds[selected->charNum];
}

// A bar button: the command's icon on the plain frame, pressed through the dispatcher, pulsing.
CommandButtonPtr makeBarButton(Game& game, const std::string& picture, double x, bool glow) {
    auto button = createIconButton(game, picture, x, 0, game.btmNavGrp.group.get(), std::nullopt, glow);
    button->handler = actionButton_f;
    button->beforePress = [&game](platform::TouchEvent& event) { return buttonPulse_f(game, event); };
    return button;
}

// Starts the button 30 above its place and transparent. The delay grows by 100 ms a slot, so the
// first moves at once and the fifth starts at 400 ms and settles at 600.
void dropIn(Game& game, platform::Node& button, int k) {
    button.y = -kDropHeight;
    button.alpha = 0;
    game.runtime.transitions().to(button.shared_from_this(), {.y = 0,
                                                              .alpha = 1,
                                                              .time = kDropMs,
                                                              .delay = kDropStaggerMs * (k - 1),
                                                              .easing = platform::Easing::outQuad});
}

}  // namespace

bool buttonGlows(Game& game, const std::string& command, const std::optional<std::string>& questAction) {
    // An absent questAction equals no command, so it makes nothing glow.
    if (command == "medication" || command == "escapeNow2" || command == questAction) return true;
    if (command == "myJobs") return anyQuest(game, [](const QuestEntry&, bool complete) { return complete; });
    if (command == "gangJobs" || command == "commonJobs") return someCompleteIn(game, command);
    // While prevButton is "steal", a command not settled above is checked against the open quests
    // whatever its name.
    if (command == "steal" || command == "write" || command == "boxing" || game.dispatch.prevButton == "steal")
        return openQuestAsksHere(game, command);
    if (command == "watchTV")
        return anyQuest(game, [](const QuestEntry& quest, bool complete) { return !complete && quest.questType == "watchTV"; });
    return false;
}

void layOutRow(Game& game, const RowLayout& layout) {
    std::vector<std::string> shown;
    // Filtering comes before the count, so an entry left out leaves no gap in the row.
    std::copy_if(layout.row.begin(), layout.row.end(), std::back_inserter(shown),
                 [&](const std::string& entry) { return !leftOut(game, entry); });
    const int count = static_cast<int>(shown.size());
    // Buttons shrink with the pitch: six stand 52 apart, giving 52 / 65 = 0.8, while five or fewer
    // keep full size.
    const double scale = std::min(1.0, (slotX(2, count) - slotX(1, count)) / kSlotPitch);
    for (int k = 1; k <= count; ++k) {
        const std::string& entry = shown[static_cast<std::size_t>(k - 1)];
        // The entry steal2 keeps its own picture, but its glow and its press go by the plain name.
        const std::string command = entry == "steal2" ? "steal" : entry;
        CommandButtonPtr button = makeBarButton(game, entry, slotX(k, count), buttonGlows(game, command, layout.questAction));
        button->xScale = button->yScale = scale;
        dropIn(game, *button, k);
        // With a leaveCommand each button keeps its own icon and glow but carries that command
        // instead.
        button->whichButton = layout.leaveCommand.value_or(command);
        if (entry == "steal2")
            if (const auto item = selectedCarries(game)) {
                // Goes in at the icon's index, which moves the icon up one so that it is drawn
                // over the item.
                auto find = std::make_shared<platform::Image>(game.texts.picture("b_all_" + *item + ".png"), 80, 80);
                button->insert(*button->indexOf(*button->icon), find);
            }
    }
}

}  // namespace game
