#pragma once
// A status the endless player carries and the uses it has left. The endless player owns the list.
#include <memory>

#include "content/Status.h"

namespace delvyn {

struct PlayerStatus {
    std::shared_ptr<const Status> status;
    int duration = 0;
};

}  // namespace delvyn
