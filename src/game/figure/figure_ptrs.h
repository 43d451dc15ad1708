#pragma once
// The handles of the figures on stage, for the files that hold figures
// without reaching into them (char_figure.h and stage/guard_dog.h define them).
#include <memory>

namespace game {

class CharFigure;
class GuardDog;
using CharFigurePtr = std::shared_ptr<CharFigure>;
using GuardDogPtr = std::shared_ptr<GuardDog>;

}  // namespace game
