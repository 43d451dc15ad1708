#pragma once
// The inventory, pets and shop lists' openers and their row controls:
// "inventory", "pets", "shop", "buy" and "eat1".

namespace game {

class CommandTable;

void registerShopFoodCommands(CommandTable& table);

}  // namespace game
