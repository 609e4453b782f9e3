/*
 * Waits on the network only while requests are pending, then polls.
 */
#include "online/WaitingHttp.h"

namespace delvyn {

void WaitingHttp::Poll() {
    if (curl.PendingCount() > 0) curl.Wait(WAIT_MILLISECONDS);
    curl.Poll();
}

}  // namespace delvyn
