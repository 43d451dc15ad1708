#include "game/pages/page_hooks.h"

#include "game/game.h"
#include "game/rules/quest_progress.h"
#include "game/rules/roster_upkeep.h"
#include "game/rules/titles.h"
#include "platform/image.h"

namespace game {

namespace {

// Each picture is square, its one size used for both width and height. Insertion follows the
// list's order, and an empty list gives an empty group.
std::shared_ptr<platform::Group> pictureGroup(std::initializer_list<std::pair<std::string, double>> pictures) {
    auto group = std::make_shared<platform::Group>();
    for (const auto& [name, size] : pictures) group->insert(std::make_shared<platform::Image>(name, size, size));
    return group;
}

}  // namespace

PageHooks defaultPageHooks() {
    PageHooks hooks;
    hooks.tutorialStep = [](Game& game) {
        if (const auto step = game.sceneGrp.tutorial_f) step(game);
    };
    hooks.createHeadPhoto = [](Game&, int head, bool isGuard) {
        // A guard's head 3 loads "head_g3.png", a prisoner's "head_3.png".
        return pictureGroup({{(isGuard ? "head_g" : "head_") + std::to_string(head) + ".png", 60}});
    };
    hooks.createTitles = [](Game& game, const std::string& title, bool noFrame) {
        auto badge = noFrame ? pictureGroup({}) : pictureGroup({{"b_btm7.png", 80}});
        badge->insert(std::make_shared<platform::Image>(game.texts.picture(title + ".png"), 80, 80));
        return badge;
    };
    hooks.createItemButton = [](Game& game, const std::string& id) {
        auto icon = pictureGroup({{"b_btm.png", 60}});
        icon->insert(std::make_shared<platform::Image>(game.texts.picture("b_all_" + id + ".png"), 80, 80));
        return icon;
    };
    hooks.createDialogue = [](Game&, const platform::NodePtr&, const std::string&, const std::string&) {};
    hooks.returnToMainMenu = [](Game&) {};
    hooks.menuGuardSays = [](Game&, int, const std::string&, const std::string&) {};
    hooks.showEndingPanel = [](Game&, const std::string&, const std::string&, std::function<void()> next) { next(); };
    hooks.showTitlePanel = [](Game& game, const std::string& title, std::function<void()> next) {
        addTitles(game, title);
        updateQuestItems(game, title, 1);
        // The title leaves newTitles before `next` runs, so a chain that goes on from that list
        // does not meet it again.
        removeAll(game.data.newTitles, title);
        next();
    };
    return hooks;
}

}  // namespace game
