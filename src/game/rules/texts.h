#pragma once
// The localised text tables of one language: allText, nameAndQuest, titleInfo.
namespace game {

struct Texts {};

}  // namespace game
