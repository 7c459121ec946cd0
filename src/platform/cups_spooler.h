#pragma once
// Raw jobs (the cash drawer's pulse and the like) straight to a CUPS queue.
// Without an installed printer the bytes go to a .bin file in the printouts
// folder (see printouts.h).
#include "ui/ports.h"
#include "ui/printer.h"

namespace platform {

class CupsSpooler : public ui::Spooler {
  public:
    explicit CupsSpooler(ui::Clock& clock) : clock_(clock) {}

    // Never throws: a job CUPS refuses, or one that cannot be kept as a file
    // (a printouts folder linked out of the program folder, a full disk),
    // gives false, the reason on stderr; the caller tells the user.
    bool sendRaw(const std::string& deviceName, const std::string& title,
                 const std::vector<uint8_t>& bytes) override;

  protected:
    // Whether CUPS knows any printer at all.
    virtual bool printersInstalled();

  private:
    ui::Clock& clock_;
};

} // namespace platform
