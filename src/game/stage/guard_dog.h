#pragma once
// A guard dog of the dog pen: a display group anchored at its feet, with the
// name its speech bubble shows, its body and two heads (the second shown once
// the dogs eat, sleep or are calmed).
#include <memory>
#include <string>

#include "game/figure/figure_ptrs.h"
#include "platform/image.h"
#include "platform/node.h"

namespace game {

class GuardDog : public platform::Group {
public:
    std::string name;
    std::shared_ptr<platform::Image> dogBody;
    std::shared_ptr<platform::Image> dogHead;
    std::shared_ptr<platform::Image> dogHead2;
};

}  // namespace game
