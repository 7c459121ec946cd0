#pragma once
// The station's own clock: local wall time and a monotonic tick for timers.
#include "ui/ports.h"

namespace platform {

class SystemClock : public ui::Clock {
  public:
    pos::DateTime now() override;
    int64_t tickMs() override;
};

} // namespace platform
