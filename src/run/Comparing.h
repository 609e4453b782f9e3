#pragma once
// How a shown gear value compares with the one it is set against: an up arrow, none, a down arrow.

namespace delvyn {

enum class Comparing {
    Positive = 0,
    Same = 1,
    Negative = 2,
};

}  // namespace delvyn
