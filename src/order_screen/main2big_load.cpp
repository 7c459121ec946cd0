// The load of the retail order screen. Every statement runs under the
// resume-next rule, as on the other order screens.
#include "common/settings_fields.h"
#include "order_screen/main2big.h"
#include "order_screen/program_start.h"

#include "common/files.h"
#include "common/strings.h"
#include "ui/form_names.h"
#include "ui/runtime.h"
#include "ui/steps.h"

using ui::step;

POS_FORM(Main2big, main2big)

// "Report" and "Void" ask for the manager password as on the other screens.
Main2big::Main2big() : OrderScreenForm(forms::main2big, screen::main2bigDesign(), main2bigProfile) {
    expose("phoneline", phoneline);
    bindOrderEntry();
    bindPayment();
}

void Main2big::Form_Load() {
    startOrderEntry();
    // The screen opens on an empty order, as its lists are.
    stufftowritetofile.clear();
    taxholder = 0;
    screen::FirstRun::Pass pass(firstRun_);
    std::vector<std::string> fields;
    for (;;) {
        // Only a narrow screen changes the layout: the menu frame hides.
        if (ui::rt().screen().widthTwips() < screen::wideScreen)
            step([&] { ctl("Frame1").setVisible(false); });
        screen::createDataFolder();
        screen::startProgram();
        screen::noteBusinessDate(businessdate);
        if (readSettings(fields)) break;
    }

    // The escapes are undone here too, so that a comma typed in the editor
    // never shows as "!.!" on a button or a receipt.
    screen::takeDefaultRate(fields, currenttax);
    screen::unescapeOrderScreenFields(fields);
    screen::fillMenus(*this, fields, {2, 18, false});
    screen::fillSpecialsAndReceiptTexts(*this, fields, phoneline);
    screen::captionSpecialButtons(*this, fields, false);
    screen::applyStartState(*this);
    screen::fillScreen(*this);
    if (firstRun_.outermost()) screen::stretchOverScreen(*this);
    finishLoad();
}

bool Main2big::readSettings(std::vector<std::string>& fields) {
    if (!pos::fileExists(screen::settingsFile)) return screen::settingsFromDefaults(*this, firstRun_, fields);
    // Text3 holds the record as read: the non-empty lines joined.
    ui::Control& text = ctl("Text3");
    step([&] { text.setText(pos::join(screen::readSplitFile(screen::settingsFile), ":")); });
    fields = pos::split(text.Text(), ":");
    return true;
}
