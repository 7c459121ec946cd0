#pragma once
// The notice box: a small borderless window with two large lines of text.
// It closes itself one second after it was loaded, and the time clock with
// it. A box shown again while it is open keeps its timer and shows the new
// texts.
#include "ui/form.h"

#include <string>

class NoticeBox : public ui::Form {
  public:
    NoticeBox();

    // Shows the box (modeless, without owner), then sets its lines. A line
    // not given keeps its text: "Added" and "" on a newly loaded box.
    void showNotice();
    void showNotice(const std::string& first);
    void showNotice(const std::string& first, const std::string& second);

  protected:
    void Form_Load() override;

  private:
    void Timer1_Timer();
};

NoticeBox& alertbigbox();
