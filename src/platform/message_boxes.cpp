/*
 * Shows a runtime message box as a modal QMessageBox and gives back the runtime's answer number.
 * buttonSet turns the button-set part of the style into Qt standard buttons, each paired with its
 * answer, and iconOf turns the icon part into a Qt icon. show builds the box with buttons large
 * enough for a finger, sets the default button, runs it, and maps the clicked button back to its
 * answer.
 */
#include "platform/message_boxes.h"

#include "platform/form_window.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <vector>

namespace platform {

namespace {

constexpr int minimumButtonWidth = 96;
constexpr int minimumButtonHeight = 40;

struct Choice {
    QMessageBox::StandardButton button;
    int answer;
};

std::vector<Choice> buttonSet(int set) {
    using B = QMessageBox;
    switch (set) {
    case ui::vbOKCancel:
        return {{B::Ok, ui::vbOK}, {B::Cancel, ui::vbCancel}};
    case ui::vbAbortRetryIgnore:
        return {{B::Abort, ui::vbAbort}, {B::Retry, ui::vbRetry}, {B::Ignore, ui::vbIgnore}};
    case ui::vbYesNoCancel:
        return {{B::Yes, ui::vbYes}, {B::No, ui::vbNo}, {B::Cancel, ui::vbCancel}};
    case ui::vbYesNo:
        return {{B::Yes, ui::vbYes}, {B::No, ui::vbNo}};
    case ui::vbRetryCancel:
        return {{B::Retry, ui::vbRetry}, {B::Cancel, ui::vbCancel}};
    default:
        return {{B::Ok, ui::vbOK}};
    }
}

QMessageBox::Icon iconOf(int style) {
    switch (style & 0x70) {
    case ui::vbCritical:
        return QMessageBox::Critical;
    case ui::vbQuestion:
        return QMessageBox::Question;
    case ui::vbExclamation:
        return QMessageBox::Warning;
    case ui::vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

int QtMessageBoxes::show(const std::string& text, int style, const std::string& title) {
    std::vector<Choice> choices = buttonSet(style & 0x7);
    QString body = fromRuntime(text);
    // Line breaks written as CR LF or as a lone CR both become LF, so the text shows its breaks in
    // the box.
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString caption = title.empty() ? QStringLiteral("Point of Sale") : fromRuntime(title);

    // The box may outlive its parent window (a timer can unload the form
    // meanwhile): QPointer tells.
    QPointer<QMessageBox> box =
        new QMessageBox(iconOf(style), caption, body, QMessageBox::NoButton, QApplication::activeWindow());
    // Buttons for a finger, as on every screen of the till.
    for (const Choice& c : choices)
        box->addButton(c.button)->setMinimumSize(minimumButtonWidth, minimumButtonHeight);
    // Bits 8 and 9 of the style give the default button's index: a style of 256 gives 1, the
    // second button. An index past the set falls back to the first button, e.g. 512 with the
    // two-button OK/Cancel set.
    size_t def = size_t((style >> 8) & 0x3);
    box->setDefaultButton(choices[def < choices.size() ? def : 0].button);
    box->exec();

    // Closed without a button: the answer of the set's way out.
    int answer = choices.front().answer;
    // The fallback answer is the last Cancel or No in the set: Cancel for Yes/No/Cancel, No for
    // Yes/No, and the first button's answer (OK, or Abort) in a set with neither.
    for (const Choice& c : choices)
        if (c.button == QMessageBox::Cancel || c.button == QMessageBox::No) answer = c.answer;
    // A null box means it was deleted with its parent, and the fallback answer stands; a clicked
    // button that matches no choice also leaves the fallback.
    if (box) {
        QMessageBox::StandardButton clicked = box->standardButton(box->clickedButton());
        for (const Choice& c : choices)
            if (c.button == clicked) answer = c.answer;
        delete box;
    }
    return answer;
}

} // namespace platform
