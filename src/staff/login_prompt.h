#pragma once
// The manager password prompt. When the settings ask for a password, the
// Report, Edit menu, Void and Refund buttons of the order screens and the
// daily reports' All Report open it with a request word ("onereport",
// "edit", "void", "refund", "allreport") for the screen named in `callingform`; when
// the typed password matches the stored one, "Go" performs the request for
// that screen and closes the prompt.
//
// The prompt acts on the screen and the request in force when it was opened:
// both are taken when the opener writes the request word (after writing
// `callingform`), so a dialog that writes `callingform` later changes nothing.
#include "ui/form.h"

#include <optional>
#include <string>

class LoginPrompt : public ui::Form {
  public:
    LoginPrompt();

    static constexpr const char* wrongPasswordMessage = "Wrong password, try again";

  protected:
    void Form_Load() override;

  private:
    void Command3_Click(); // "Go"
    void Command4_Click(); // "Clear"
    void Command1_Click(); // "Close"
    void takeRequest();
    void perform(const std::string& screen);

    // Taken when the request word is written; until then (no request) the
    // screen is whatever `callingform` names.
    std::optional<std::string> screen_;
    std::string request_;
};

LoginPrompt& frmLogin();
