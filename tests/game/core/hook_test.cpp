/*
 * Checks hooks, which are named slots for functions that can be installed while the program runs.
 * A call goes to the installed function, or else to the hook's fallback. Hooks belong to a set,
 * and a registry creates one set per type and lets callers walk over the hooks by name.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/hook.h"

namespace game {
namespace {

// Each member passes its set to its constructor, which is how the set learns of it. Members are
// constructed in the order they are declared, so moving them changes the order in which the set
// lists them.
struct SomeHooks : HookSet {
    SomeHooks() : HookSet("some") {}
    Hook<void(int&)> bump{*this, "bump"};
    Hook<int(int)> twice{*this, "twice"};
    // The third argument replaces the default result for the time when nothing is installed.
    Hook<double()> offset{*this, "offset", [] { return -88.0; }};
};

TEST(Hook, AnUninstalledHookFallsBackAndAnInstalledOneRuns) {
    SomeHooks hooks;
    int n = 1;
    // With nothing installed and no result to return, the call does nothing.
    hooks.bump(n);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(hooks.twice(4), 0) << "a value-initialised result";
    EXPECT_EQ(hooks.offset(), -88.0) << "the given fallback";
    EXPECT_FALSE(hooks.twice.installed());

    hooks.bump.install([](int& value) { ++value; });
    hooks.twice.install([](int value) { return 2 * value; });
    hooks.offset.install([] { return 1.5; });
    hooks.bump(n);
    EXPECT_EQ(n, 2) << "arguments by reference reach the installed function";
    EXPECT_EQ(hooks.twice(4), 8);
    EXPECT_EQ(hooks.offset(), 1.5);
    EXPECT_TRUE(hooks.twice.installed());

    // Installing a null function empties the slot again and brings the fallback back.
    hooks.offset.install(nullptr);
    EXPECT_FALSE(hooks.offset.installed());
    EXPECT_EQ(hooks.offset(), -88.0);
}

TEST(Hook, ASetKnowsItsHooksInOrderAndTheSetsAreMadeOnce) {
    HookSets sets;
    SomeHooks& some = sets.get<SomeHooks>();
    // Comparing addresses shows that the second request returns the same set and not an equal
    // copy.
    EXPECT_EQ(&sets.get<SomeHooks>(), &some);
    std::string names;
    sets.forEach([&](const HookSet& set) {
        for (const HookBase* hook : set.hooks()) names += std::string(set.layer()) + "." + hook->name() + " ";
    });
    EXPECT_EQ(names, "some.bump some.twice some.offset ");
}

}  // namespace
}  // namespace game
