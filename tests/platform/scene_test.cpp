/*
 * Checks how Scenes opens a registered scene on a stage: the load callback runs, then the entry
 * callback, whose returned group becomes the scene's root at the bottom of the stage. Both
 * callbacks record their calls in local variables, so order and count can be compared afterwards.
 */
#include "platform/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rect.h"

namespace platform {
namespace {

TEST(SceneTest, OpeningRunsTheLoadThenTheEntryAndPutsTheRootBeneathTheLoadedObjects) {
    auto stage = std::make_shared<Group>();
    Scenes scenes(stage);
    std::vector<std::string> steps;
    auto root = std::make_shared<Group>();
    std::shared_ptr<Rect> placedByLoad;
    scenes.add("main2", {.load =
                             [&] {
                                 steps.push_back("load");
                                 // The rect is on the stage before entry returns the root, so
                                 // finding the root at index 0 shows that open inserts it beneath
                                 // existing children instead of appending it.
                                 placedByLoad = stage->insert(std::make_shared<Rect>(10, 10));
                             },
                         .entry =
                             [&] {
                                 steps.push_back("entry");
                                 return root;
                             }});

    EXPECT_EQ(scenes.open("main2"), root);
    EXPECT_EQ(steps, (std::vector<std::string>{"load", "entry"}));
    EXPECT_EQ(scenes.currentName(), "main2");
    ASSERT_EQ(stage->numChildren(), 2u);
    EXPECT_EQ(stage->child(0), root);
    EXPECT_EQ(stage->child(1), placedByLoad);
}

TEST(SceneTest, AnUnknownSceneRunsNothingAndASecondSceneReplacesTheRoot) {
    auto stage = std::make_shared<Group>();
    Scenes scenes(stage);
    int loads = 0;
    auto first = std::make_shared<Group>();
    auto second = std::make_shared<Group>();
    scenes.add("first", {.load = [&] { ++loads; }, .entry = [&] { return first; }});
    scenes.add("second", {.load = [&] { ++loads; }, .entry = [&] { return second; }});

    EXPECT_EQ(scenes.open("missing"), nullptr);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(stage->numChildren(), 0u);

    scenes.open("first");
    scenes.open("second");
    EXPECT_EQ(loads, 2);
    // Opening the second scene detaches the first root; were it left on the stage, the child count
    // below would be 2.
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(stage->child(0), second);
    EXPECT_EQ(stage->numChildren(), 1u);
}

}  // namespace
}  // namespace platform
