#include "printing/cash_drawer.h"

#include "ui/runtime.h"

#include <cstdint>
#include <vector>

namespace printing {

bool openCashDrawer() {
    static const std::vector<uint8_t> pulse{27, 112, 0, 25, 30};
    ui::Runtime& rt = ui::rt();
    return rt.spooler().sendRaw(rt.printer().DeviceName(), "OPENCASH", pulse);
}

} // namespace printing
