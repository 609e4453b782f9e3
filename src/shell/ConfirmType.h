#pragma once
// What the confirmation dialog shows: a question with confirm and no, or one of the fixed
// "not enough" notices with a close button only.

namespace delvyn {

enum class ConfirmType {
    Confirm = 0,
    TakeToShop = 1,
    None = 2,
    Tickets = 3,
    GenericNotEnough = 4,
};

}  // namespace delvyn
