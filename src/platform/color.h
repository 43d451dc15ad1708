#pragma once
// Colours with components from 0 to 1.
namespace platform {

struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    bool operator==(const Color&) const = default;
};

}  // namespace platform
