#include "platform/form_window.h"

#include "platform/appearance.h"
#include "platform/screen.h"
#include "ui/runtime.h"
#include "ui/user.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

using ui::Kind;

QString fromRuntime(const std::string& s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

std::string toRuntime(const QString& s) {
    QByteArray b = s.toLatin1();
    return std::string(b.constData(), size_t(b.size()));
}

QString displayCaption(const std::string& caption) {
    std::string shown;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        if (caption[i] == '\r' && i + 1 < caption.size() && caption[i + 1] == '\n') continue;
        shown += caption[i];
    }
    return fromRuntime(shown);
}

namespace {

// A multi-line text box keeps CR LF; the editor shows one line break.
QString toEditor(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i)
        if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) out += s[i];
    return fromRuntime(out);
}

std::string fromEditor(const QString& s) {
    std::string in = toRuntime(s), out;
    for (char ch : in) {
        if (ch == '\n') out += '\r';
        out += ch;
    }
    return out;
}

// Positions in a runtime text and in the editor differ by the CRs before them.
int editorPos(const std::string& s, int pos) {
    int crs = 0;
    for (int i = 0; i < pos && i + 1 < int(s.size()); ++i)
        if (s[i] == '\r' && s[i + 1] == '\n') ++crs;
    return pos - crs;
}

int runtimePos(const std::string& s, int pos) {
    int shown = 0;
    for (int i = 0; i < int(s.size()); ++i) {
        if (shown == pos) return i;
        if (!(s[i] == '\r' && i + 1 < int(s.size()) && s[i + 1] == '\n')) ++shown;
    }
    return int(s.size());
}

// The window frame the forms' outer sizes include: borders and title bar.
constexpr int frameWidthPx = ui::frameWidthTwips / 15;
constexpr int frameHeightPx = ui::frameHeightTwips / 15;

int screenTwips(bool width) {
    if (ui::Screen* s = ui::rt().ports().screen) return width ? s->widthTwips() : s->heightTwips();
    QtScreen q;
    return width ? q.widthTwips() : q.heightTwips();
}

int px(double twips) {
    return int(std::lround(twips / twipsPerPixel()));
}

Qt::Alignment textAlignment(int a) {
    switch (a) {
    case ui::AlignRight:
        return Qt::AlignRight;
    case ui::AlignCenter:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

// The one-line editor of a text box or of an editable combo box.
QLineEdit* lineEditOf(QWidget* w) {
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->lineEdit();
    return qobject_cast<QLineEdit*>(w);
}

bool isInput(QEvent::Type t) {
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

// A check box or option button takes a click anywhere on its control, not
// only on its mark and caption: a colour swatch is mostly empty colour, and a
// touch lands wherever the finger is.
template <class Base> class WholeAreaButton : public Base {
  public:
    using Base::Base;

  protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

// Captions are drawn smaller to show whole, but never below this size (times
// the factor of a window drawn smaller to fit the display).
constexpr double leastCaptionPt = 7;

// Whether the caption shows whole: on one line when it does not wrap;
// otherwise no word wider than a line and no more lines than fit.
bool captionFits(const QLabel& caption) {
    const QString text = caption.text();
    if (text.trimmed().isEmpty()) return true;
    const QFontMetrics metrics(caption.font());
    const QRect room = caption.contentsRect();
    if (!caption.wordWrap()) return metrics.horizontalAdvance(text) <= room.width() + 1;
    // Compiled once: this runs for every caption a window shows.
    static const QRegularExpression breaks(QStringLiteral("[\\s\\x{200B}]+"));
    for (const QString& word : text.split(breaks, Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > room.width() + 1) return false;
    return caption.heightForWidth(room.width()) <= room.height() + 2;
}

// The text with a break allowed after every character of each word wider
// than `width`: a name longer than its button then goes on over two lines.
QString breakLongWords(const QString& text, const QFontMetrics& metrics, int width) {
    QString out;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        if (!out.isEmpty()) out += QLatin1Char(' ');
        if (metrics.horizontalAdvance(word) <= width) {
            out += word;
            continue;
        }
        for (QChar ch : word) {
            out += ch;
            out += QChar(0x200B);
        }
    }
    return out;
}

// Check boxes and option buttons are made for a finger: at least this tall,
// with a mark this big, and a caption that wraps beside the mark.
constexpr int fingerHeightPx = 40;
constexpr int markPx = 22;
constexpr int markGapPx = 8;

QLabel* markCaption(QWidget* button) {
    auto* caption = new QLabel(button);
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption->setTextFormat(Qt::PlainText);
    return caption;
}

// A check box or option button shorter than a finger grows to the finger's
// height (times the factor of a window drawn smaller) about its middle, never
// above the top of its container.
QRect fingerSized(QRect r, double scale) {
    const int finger = int(std::lround(fingerHeightPx * std::min(1.0, scale)));
    if (r.height() >= finger) return r;
    QRect grown(r.left(), r.center().y() - finger / 2 + 1, r.width(), finger);
    if (grown.top() < 0) grown.moveTop(0);
    return grown;
}

} // namespace

class FormWindow::Guard {
  public:
    explicit Guard(int& n) : n_(n) { ++n_; }
    ~Guard() { --n_; }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

  private:
    int& n_;
};

FormWindow::FormWindow(ui::Form& form, bool interactive) : form_(&form), interactive_(interactive) {
    build();
}

FormWindow::~FormWindow() {
    delete window_;
}

QWidget* FormWindow::widgetOf(const ui::Control& c) const {
    auto it = byControl_.find(&c);
    return it == byControl_.end() ? nullptr : bindings_[it->second].widget;
}

void FormWindow::build() {
    Guard g(syncing_);
    window_ = new QWidget(nullptr, Qt::Window);
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    window_->setWindowTitle(fromRuntime(form_->Caption()));
    if (interactive_) window_->installEventFilter(this);

    scale_ = fitScale();

    std::vector<ui::Control*> controls = form_->controls();
    bindings_.resize(controls.size());
    for (size_t i = 0; i < controls.size(); ++i) {
        Binding& b = bindings_[i];
        b.control = controls[i];
        byControl_[b.control] = i;
    }
    // A frame or picture box holds its controls: their places are inside it.
    for (Binding& b : bindings_) {
        const std::string& container = b.control->containerName();
        if (container.empty() || !form_->hasControl(container)) continue;
        auto it = byControl_.find(&form_->ctl(container));
        if (it != byControl_.end() && &bindings_[it->second] != &b) b.holder = int(it->second);
    }
    // In design order, so that later controls stand in front of earlier ones.
    for (Binding& b : bindings_)
        if (wanted(b)) buildWidget(b);
    orderTabs();

    syncWindowColour();
    applyFlags(nullptr);
    window_->resize(clientSize());
}

bool FormWindow::wanted(const Binding& b) const {
    if (!b.control->Visible() || b.control->kind() == Kind::Timer) return false;
    if (b.holder < 0) return true;
    const Binding& holder = bindings_[size_t(b.holder)];
    return holder.widget || wanted(holder);
}

void FormWindow::buildWidget(Binding& b) {
    if (b.widget) return;
    Binding* holder = b.holder < 0 ? nullptr : &bindings_[size_t(b.holder)];
    if (holder && !holder->widget) buildWidget(*holder);
    b.widget = create(*b.control, b);
    if (!b.widget) return;
    if (holder && holder->widget) b.widget->setParent(holder->widget);
    placeInStack(b);
    // A list hears when it comes into view, to take its rows then.
    if (hasRows(b)) watch(b.widget, b);
    syncAll(b);
    if (interactive_) connectInput(b);
    if (b.raised) b.widget->raise();
    // The controls on view inside a frame come with it.
    const int self = int(&b - bindings_.data());
    for (Binding& inside : bindings_)
        if (inside.holder == self && !inside.widget && wanted(inside)) buildWidget(inside);
}

void FormWindow::placeInStack(Binding& b) {
    QWidget* parent = b.widget->parentWidget();
    for (size_t i = size_t(&b - bindings_.data()) + 1; i < bindings_.size(); ++i) {
        QWidget* later = bindings_[i].widget;
        if (later && later->parentWidget() == parent) {
            b.widget->stackUnder(later);
            return;
        }
    }
}

// The tab key walks the controls by their tab index.
void FormWindow::orderTabs() {
    std::vector<Binding*> order;
    for (Binding& b : bindings_)
        if (b.widget && b.control->takesFocus()) order.push_back(&b);
    std::stable_sort(order.begin(), order.end(),
                     [](Binding* a, Binding* b) { return a->control->TabIndex() < b->control->TabIndex(); });
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->widget, order[i]->widget);
}

QWidget* FormWindow::create(ui::Control& c, Binding& b) {
    QWidget* w = nullptr;
    switch (c.kind()) {
    case Kind::Button: {
        auto* button = new QPushButton(window_);
        // Its face hides whatever lies beneath it, which then is not drawn:
        // the open-orders screen's mode tiles cover its frames of slots.
        button->setAutoFillBackground(true);
        // A caption wraps over several lines: a label inside the button
        // draws it, and the button takes every click.
        b.caption = new QLabel(button);
        b.caption->setWordWrap(true);
        b.caption->setAlignment(Qt::AlignCenter);
        b.caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        b.caption->setTextFormat(Qt::PlainText);
        w = button;
        break;
    }
    case Kind::Label: {
        auto* label = new QLabel(window_);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(c.state().wordWrap);
        if (c.border()) label->setFrameStyle(QFrame::Box | QFrame::Plain);
        w = label;
        break;
    }
    case Kind::TextBox:
        if (c.MultiLine()) {
            auto* edit = new QPlainTextEdit(window_);
            edit->setTabChangesFocus(true);
            if (!c.state().wordWrap) edit->setLineWrapMode(QPlainTextEdit::NoWrap);
            w = edit;
        } else {
            w = new QLineEdit(window_);
        }
        break;
    case Kind::ListBox: {
        auto* list = new QListWidget(window_);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        w = list;
        break;
    }
    case Kind::ComboBox: {
        auto* combo = new QComboBox(window_);
        combo->setEditable(c.Style() != 2);
        combo->setInsertPolicy(QComboBox::NoInsert);
        w = combo;
        break;
    }
    case Kind::CheckBox:
        w = new WholeAreaButton<QCheckBox>(window_);
        b.caption = markCaption(w);
        break;
    case Kind::OptionButton: {
        // The runtime decides which option of a container is on.
        auto* option = new WholeAreaButton<QRadioButton>(window_);
        option->setAutoExclusive(false);
        w = option;
        b.caption = markCaption(w);
        break;
    }
    case Kind::Frame:
        w = new QGroupBox(window_);
        break;
    case Kind::PictureBox: {
        auto* picture = new QFrame(window_);
        if (c.border()) picture->setFrameStyle(QFrame::Box | QFrame::Plain);
        w = picture;
        break;
    }
    case Kind::Image:
        w = new QLabel(window_);
        break;
    case Kind::Timer:
        return nullptr;
    }
    w->setObjectName(QString::fromStdString(c.path()));
    return w;
}

void FormWindow::watch(QObject* o, Binding& b) {
    byObject_[o] = size_t(&b - bindings_.data());
    o->installEventFilter(this);
}

void FormWindow::connectInput(Binding& b) {
    ui::Control& c = *b.control;
    watch(b.widget, b);
    auto resynced = [this, &b](auto&& userAction) {
        return [this, &b, userAction] {
            if (syncing_ || detached_) return;
            userAction();
            if (!detached_) syncAll(b);
        };
    };
    switch (c.kind()) {
    case Kind::Button:
        connect(static_cast<QPushButton*>(b.widget), &QPushButton::clicked, this,
                resynced([&c] { ui::user::click(c); }));
        break;
    case Kind::CheckBox:
    case Kind::OptionButton:
        connect(static_cast<QAbstractButton*>(b.widget), &QAbstractButton::clicked, this,
                resynced([&c] { ui::user::click(c); }));
        break;
    case Kind::TextBox:
        if (auto* edit = qobject_cast<QLineEdit*>(b.widget)) {
            connect(edit, &QLineEdit::textEdited, this, [this, &b] { userEdited(b); });
            connect(edit, &QLineEdit::cursorPositionChanged, this, [this, &b] { pushSelection(b); });
            connect(edit, &QLineEdit::selectionChanged, this, [this, &b] { pushSelection(b); });
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(b.widget)) {
            connect(text, &QPlainTextEdit::textChanged, this, [this, &b] { userEdited(b); });
            connect(text, &QPlainTextEdit::cursorPositionChanged, this, [this, &b] { pushSelection(b); });
            connect(text, &QPlainTextEdit::selectionChanged, this, [this, &b] { pushSelection(b); });
            watch(text->viewport(), b);
        }
        break;
    case Kind::ListBox: {
        auto* list = static_cast<QListWidget*>(b.widget);
        // Mouse rows are taken from the press itself (see eventFilter); this
        // carries the keyboard's moves.
        connect(list, &QListWidget::currentRowChanged, this, [this, &b](int row) {
            if (syncing_ || detached_ || row < 0) return;
            ui::user::select(*b.control, row);
            if (!detached_) syncAll(b);
        });
        watch(list->viewport(), b);
        break;
    }
    case Kind::ComboBox: {
        auto* combo = static_cast<QComboBox*>(b.widget);
        connect(combo, &QComboBox::activated, this, [this, &b](int row) {
            if (syncing_ || detached_) return;
            ui::user::select(*b.control, row);
            if (!detached_) syncAll(b);
        });
        if (QLineEdit* edit = combo->lineEdit()) {
            watch(edit, b);
            connect(edit, &QLineEdit::textEdited, this, [this, &b] { userEdited(b); });
            connect(edit, &QLineEdit::cursorPositionChanged, this, [this, &b] { pushSelection(b); });
        }
        break;
    }
    default:
        break;
    }
}

// --- From the runtime to the widgets ---------------------------------------

void FormWindow::syncAll(Binding& b) {
    if (!b.widget) return;
    Guard g(syncing_);
    ui::Control& c = *b.control;
    b.widget->setFont(fontOf(c));
    syncGeometry(b);
    syncColours(b);
    syncAlignment(b);
    syncRows(b);
    syncText(b);
    syncValue(b);
    fitCaption(b);
    b.widget->setEnabled(c.Enabled());
    b.widget->setVisible(c.Visible());
}

void FormWindow::fitCaption(Binding& b) {
    QLabel* caption = b.caption ? b.caption : qobject_cast<QLabel*>(b.widget);
    if (!caption) return;
    QFont font = fontOf(*b.control);
    caption->setFont(font);
    const double least = std::min(font.pointSizeF(), leastCaptionPt * std::min(1.0, scale_));
    while (!captionFits(*caption) && font.pointSizeF() - 0.5 >= least) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        caption->setFont(font);
    }
    if (!captionFits(*caption) && caption->wordWrap())
        caption->setText(
            breakLongWords(caption->text(), QFontMetrics(font), caption->contentsRect().width()));
}

void FormWindow::controlChanged(ui::Control& c, ui::Prop p) {
    auto it = byControl_.find(&c);
    if (it == byControl_.end() || detached_) return;
    Binding& b = bindings_[it->second];
    if (!b.widget) {
        // Out of view it has no widget yet: it gets one, in the control's
        // whole state, once it comes into view.
        if (p == ui::Prop::ZOrder) b.raised = true;
        if (p == ui::Prop::Visible && wanted(b)) {
            Guard g(syncing_);
            buildWidget(b);
            orderTabs();
        }
        return;
    }
    Guard g(syncing_);
    switch (p) {
    case ui::Prop::Caption:
    case ui::Prop::Text:
        syncText(b);
        fitCaption(b);
        break;
    case ui::Prop::Selection:
        syncSelection(b);
        break;
    case ui::Prop::Visible:
        b.widget->setVisible(c.Visible());
        break;
    case ui::Prop::Enabled:
        b.widget->setEnabled(c.Enabled());
        break;
    case ui::Prop::Geometry:
        syncGeometry(b);
        fitCaption(b);
        break;
    case ui::Prop::BackColor:
    case ui::Prop::ForeColor:
        syncColours(b);
        break;
    case ui::Prop::Font:
        b.widget->setFont(fontOf(c));
        fitCaption(b);
        break;
    case ui::Prop::ListIndex:
        syncListIndex(b);
        break;
    case ui::Prop::Value:
        syncValue(b);
        break;
    case ui::Prop::Alignment:
        syncAlignment(b);
        break;
    case ui::Prop::ZOrder:
        b.widget->raise();
        break;
    default:
        syncAll(b);
        break;
    }
}

void FormWindow::syncText(Binding& b) {
    ui::Control& c = *b.control;
    switch (c.kind()) {
    case Kind::Button:
        b.caption->setText(displayCaption(c.Caption()));
        break;
    case Kind::Label:
        static_cast<QLabel*>(b.widget)->setText(displayCaption(c.Caption()));
        break;
    case Kind::TextBox:
        syncEditFlags(b);
        if (auto* edit = qobject_cast<QLineEdit*>(b.widget)) {
            QString text = fromRuntime(c.Text());
            if (edit->text() != text) edit->setText(text);
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(b.widget)) {
            QString text = toEditor(c.Text());
            if (edit->toPlainText() != text) edit->setPlainText(text);
        }
        syncSelection(b);
        break;
    case Kind::ComboBox: {
        auto* combo = static_cast<QComboBox*>(b.widget);
        if (combo->isEditable()) {
            QString text = fromRuntime(c.Text());
            if (combo->currentText() != text) combo->setEditText(text);
        }
        break;
    }
    case Kind::CheckBox:
    case Kind::OptionButton:
        b.caption->setText(displayCaption(c.Caption()));
        break;
    case Kind::Frame:
        static_cast<QGroupBox*>(b.widget)->setTitle(fromRuntime(c.Caption()));
        break;
    default:
        break;
    }
}

void FormWindow::syncEditFlags(Binding& b) {
    ui::Control& c = *b.control;
    if (auto* edit = qobject_cast<QLineEdit*>(b.widget)) {
        edit->setReadOnly(c.Locked());
        // The widget holds the runtime's bytes, one a character, while
        // MaxLength counts letters, a UTF-8 one up to four bytes: the widget
        // leaves room for that many bytes and the runtime cuts the rest.
        edit->setMaxLength(c.MaxLength() > 0 ? std::min(4 * c.MaxLength(), 32767) : 32767);
        edit->setEchoMode(c.PasswordChar().empty() ? QLineEdit::Normal : QLineEdit::Password);
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(b.widget)) {
        text->setReadOnly(c.Locked());
    }
}

void FormWindow::syncSelection(Binding& b) {
    ui::Control& c = *b.control;
    if (auto* edit = lineEditOf(b.widget)) {
        if (c.SelLength() > 0)
            edit->setSelection(c.SelStart(), c.SelLength());
        else
            edit->setCursorPosition(c.SelStart());
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(b.widget)) {
        const std::string& t = c.Caption();
        QTextCursor cursor(text->document());
        int end = text->document()->characterCount() - 1;
        cursor.setPosition(std::min(editorPos(t, c.SelStart()), end));
        cursor.setPosition(std::min(editorPos(t, c.SelStart() + c.SelLength()), end),
                           QTextCursor::KeepAnchor);
        text->setTextCursor(cursor);
    }
}

// --- Rows of lists and combo boxes -------------------------------------------

bool FormWindow::hasRows(const Binding& b) {
    return b.widget && (b.control->kind() == Kind::ListBox || b.control->kind() == Kind::ComboBox);
}

void FormWindow::rowsChanged(ui::Control& c, ui::RowChange change) {
    auto it = byControl_.find(&c);
    if (it == byControl_.end() || detached_) return;
    Binding& b = bindings_[it->second];
    if (!hasRows(b)) return;
    // Out of view the widget is left as it is until it comes into view.
    if (!b.widget->isVisible()) {
        b.rowsStale = true;
        return;
    }
    Guard g(syncing_);
    if (b.rowsStale)
        layRows(b);
    else
        applyRowChange(b, change);
    syncListIndex(b);
    syncText(b);
}

void FormWindow::applyRowChange(Binding& b, ui::RowChange change) {
    const std::vector<std::string>& rows = b.control->items();
    const int row = change.row;
    auto text = [&] { return fromRuntime(rows[size_t(row)]); };
    int shown = 0;
    if (auto* list = qobject_cast<QListWidget*>(b.widget)) {
        switch (change.kind) {
        case ui::RowChange::Inserted:
            list->insertItem(row, text());
            break;
        case ui::RowChange::Removed:
            delete list->takeItem(row);
            break;
        case ui::RowChange::Replaced:
            if (QListWidgetItem* item = list->item(row)) item->setText(text());
            break;
        case ui::RowChange::Cleared:
            list->clear();
            break;
        }
        shown = list->count();
    } else if (auto* combo = qobject_cast<QComboBox*>(b.widget)) {
        switch (change.kind) {
        case ui::RowChange::Inserted:
            combo->insertItem(row, text());
            break;
        case ui::RowChange::Removed:
            combo->removeItem(row);
            break;
        case ui::RowChange::Replaced:
            combo->setItemText(row, text());
            break;
        case ui::RowChange::Cleared:
            combo->clear();
            break;
        }
        shown = combo->count();
    }
    // Never expected; should the widget ever hold another number of rows,
    // it takes them whole rather than show the wrong ones.
    if (shown != int(rows.size())) layRows(b);
}

void FormWindow::layRows(Binding& b) {
    QStringList rows;
    rows.reserve(qsizetype(b.control->items().size()));
    for (const std::string& row : b.control->items())
        rows << fromRuntime(row);
    if (auto* list = qobject_cast<QListWidget*>(b.widget)) {
        list->clear();
        list->addItems(rows);
    } else if (auto* combo = qobject_cast<QComboBox*>(b.widget)) {
        combo->clear();
        combo->addItems(rows);
    }
    b.rowsStale = false;
}

void FormWindow::syncRows(Binding& b) {
    if (!hasRows(b)) return;
    if (b.rowsStale && b.widget->isVisible()) layRows(b);
    syncListIndex(b);
}

void FormWindow::rowsShown(Binding& b) {
    if (!b.rowsStale) return;
    Guard g(syncing_);
    layRows(b);
    syncListIndex(b);
    syncText(b);
}

void FormWindow::syncListIndex(Binding& b) {
    ui::Control& c = *b.control;
    if (auto* list = qobject_cast<QListWidget*>(b.widget)) {
        if (b.rowsStale) return;
        if (c.ListIndex() < 0) {
            list->setCurrentRow(-1);
            list->clearSelection();
        } else {
            list->setCurrentRow(c.ListIndex());
            scrollLater(b);
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(b.widget)) {
        if (!b.rowsStale) combo->setCurrentIndex(c.ListIndex());
        // Choosing no row leaves the typed text of an editable combo.
        syncText(b);
    }
}

// Scrolling to a row lays out the whole list first: done once, when the
// event that moved the rows or the selection is over, not for every row.
void FormWindow::scrollLater(Binding& b) {
    if (b.scrollPending) return;
    b.scrollPending = true;
    const size_t index = size_t(&b - bindings_.data());
    QMetaObject::invokeMethod(
        this,
        [this, index] {
            Binding& b = bindings_[index];
            b.scrollPending = false;
            if (detached_ || b.rowsStale) return;
            auto* list = qobject_cast<QListWidget*>(b.widget);
            const int row = b.control->ListIndex();
            if (!list || row < 0 || row >= list->count()) return;
            Guard g(syncing_);
            list->scrollToItem(list->item(row));
        },
        Qt::QueuedConnection);
}

void FormWindow::syncValue(Binding& b) {
    ui::Control& c = *b.control;
    if (auto* check = qobject_cast<QCheckBox*>(b.widget)) {
        if (c.Value() == 2) check->setTristate(true);
        check->setCheckState(c.Value() == 2 ? Qt::PartiallyChecked : c.Value() ? Qt::Checked : Qt::Unchecked);
    } else if (auto* option = qobject_cast<QRadioButton*>(b.widget)) {
        option->setChecked(c.Value() != 0);
    }
}

void FormWindow::syncGeometry(Binding& b) {
    const Kind kind = b.control->kind();
    if (kind == Kind::CheckBox || kind == Kind::OptionButton) {
        b.widget->setGeometry(fingerSized(pixels(*b.control), scale_));
        b.caption->setGeometry(b.widget->rect().adjusted(markPx + markGapPx, 0, 0, 0));
        return;
    }
    b.widget->setGeometry(pixels(*b.control));
    if (b.caption) b.caption->setGeometry(b.widget->rect().adjusted(3, 3, -3, -3));
    // A boxed caption keeps its text off the box by a margin that does not
    // shrink with the window: drawn smaller, it gives that room to the text.
    if (kind == Kind::Label && b.control->border())
        static_cast<QLabel*>(b.widget)->setIndent(scale_ < 1 ? 0 : -1);
}

void FormWindow::syncColours(Binding& b) {
    ui::Control& c = *b.control;
    QPalette pal = b.widget->palette();
    QPalette base = QApplication::palette();
    QColor back = toQColor(c.BackColor(), base), fore = toQColor(c.ForeColor(), base);
    switch (c.kind()) {
    case Kind::Button:
        // A standard button keeps the system's face; a graphical one shows
        // its own colour.
        if (c.graphical()) pal.setColor(QPalette::Button, back);
        pal.setColor(QPalette::ButtonText, fore);
        b.widget->setPalette(pal);
        if (b.caption) {
            QPalette cp = b.caption->palette();
            cp.setColor(QPalette::WindowText, fore);
            b.caption->setPalette(cp);
        }
        return;
    case Kind::TextBox:
    case Kind::ListBox:
    case Kind::ComboBox:
        pal.setColor(QPalette::Base, back);
        pal.setColor(QPalette::Text, fore);
        pal.setColor(QPalette::ButtonText, fore);
        break;
    case Kind::Image:
        return;
    case Kind::CheckBox:
    case Kind::OptionButton:
        // A swatch of the colour picker is an option button in its colour.
        pal.setColor(QPalette::Button, back);
        pal.setColor(QPalette::Window, back);
        pal.setColor(QPalette::WindowText, fore);
        b.widget->setAutoFillBackground(true);
        b.widget->setStyleSheet(QString("QCheckBox, QRadioButton { background-color: %1; color: %2; }"
                                        "QCheckBox::indicator, QRadioButton::indicator { width: %3px; "
                                        "height: %3px; }")
                                    .arg(back.name(), fore.name())
                                    .arg(markPx));
        b.caption->setPalette(pal);
        break;
    default:
        pal.setColor(QPalette::Window, back);
        pal.setColor(QPalette::WindowText, fore);
        b.widget->setAutoFillBackground(true);
        break;
    }
    b.widget->setPalette(pal);
}

void FormWindow::syncAlignment(Binding& b) {
    ui::Control& c = *b.control;
    Qt::Alignment a = textAlignment(c.Alignment());
    if (auto* label = qobject_cast<QLabel*>(b.widget))
        label->setAlignment(a | Qt::AlignTop);
    else if (auto* edit = qobject_cast<QLineEdit*>(b.widget))
        edit->setAlignment(a | Qt::AlignVCenter);
}

void FormWindow::syncWindowColour() {
    QPalette pal = window_->palette();
    pal.setColor(QPalette::Window, toQColor(form_->BackColor(), QApplication::palette()));
    window_->setPalette(pal);
    window_->setAutoFillBackground(true);
}

void FormWindow::focusChanged(ui::Control* c) {
    if (detached_ || !c) return;
    if (QWidget* w = widgetOf(*c)) {
        Guard g(syncing_);
        w->setFocus(Qt::OtherFocusReason);
    }
}

void FormWindow::formChanged(ui::Prop p) {
    if (detached_) return;
    Guard g(syncing_);
    switch (p) {
    case ui::Prop::Caption:
        window_->setWindowTitle(fromRuntime(form_->Caption()));
        break;
    case ui::Prop::BackColor:
        syncWindowColour();
        break;
    case ui::Prop::Geometry:
    case ui::Prop::WindowState:
        rescale();
        if (window_->isVisible())
            applyPlacement();
        else
            window_->resize(clientSize());
        break;
    case ui::Prop::ZOrder:
        if (!window_->isVisible()) break;
        if (form_->zOrder() < 0) {
            window_->lower();
        } else {
            window_->raise();
            window_->activateWindow();
        }
        break;
    default:
        // Visibility goes through show() and hide(), which know the owner; a
        // disabled form only stops taking input (see blocksInput).
        break;
    }
}

// --- The window --------------------------------------------------------------

bool FormWindow::coversScreen() const {
    int w = screenTwips(true), h = screenTwips(false);
    return w > 0 && h > 0 && form_->Left() <= 0 && form_->Top() <= 0 && form_->Left() + form_->Width() >= w &&
           form_->Top() + form_->Height() >= h;
}

QSize FormWindow::designClientSize() const {
    if (form_->WindowState() == ui::vbMaximized) return QSize(px(screenTwips(true)), px(screenTwips(false)));
    QSize outer(px(form_->Width()), px(form_->Height()));
    if (form_->design().window.borderStyle == ui::BorderNone || coversScreen()) return outer;
    return QSize(std::max(1, outer.width() - frameWidthPx), std::max(1, outer.height() - frameHeightPx));
}

// The largest factor, at most 1, at which the window with its frame stands
// whole on the display. A window that covers the display has no frame.
double FormWindow::fitScale() const {
    if (form_->WindowState() != ui::vbNormal) return 1;
    const int screenWidth = px(screenTwips(true)), screenHeight = px(screenTwips(false));
    if (screenWidth <= 0 || screenHeight <= 0) return 1;
    const QSize inside = designClientSize();
    const bool framed = form_->design().window.borderStyle != ui::BorderNone && !coversScreen();
    const int roomWidth = screenWidth - (framed ? frameWidthPx : 0);
    const int roomHeight = screenHeight - (framed ? frameHeightPx : 0);
    if (roomWidth <= 0 || roomHeight <= 0) return 1;
    return std::min({1.0, double(roomWidth) / inside.width(), double(roomHeight) / inside.height()});
}

void FormWindow::rescale() {
    const double scale = fitScale();
    if (scale == scale_) return;
    scale_ = scale;
    for (Binding& b : bindings_) {
        if (!b.widget) continue;
        b.widget->setFont(fontOf(*b.control));
        syncGeometry(b);
        fitCaption(b);
    }
}

QRect FormWindow::pixels(const ui::Control& c) const {
    const double perTwip = scale_ / twipsPerPixel();
    auto at = [perTwip](double twips) { return int(std::lround(twips * perTwip)); };
    const int x = at(c.Left()), y = at(c.Top());
    return QRect(x, y, at(c.Left() + c.Width()) - x, at(c.Top() + c.Height()) - y);
}

QFont FormWindow::fontOf(const ui::Control& c) const {
    QFont font = toQFont(c.font());
    if (scale_ < 1 && font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * scale_);
    return font;
}

QSize FormWindow::clientSize() const {
    const QSize inside = designClientSize();
    if (scale_ >= 1) return inside;
    return QSize(std::max(1, int(std::lround(inside.width() * scale_))),
                 std::max(1, int(std::lround(inside.height() * scale_))));
}

QRect FormWindow::placement() const {
    const int screenWidth = px(screenTwips(true)), screenHeight = px(screenTwips(false));
    const int state = form_->WindowState();
    if (state == ui::vbMaximized || (state == ui::vbNormal && coversScreen()))
        return QRect(0, 0, screenWidth, screenHeight);
    const bool framed = form_->design().window.borderStyle != ui::BorderNone;
    QSize outer = clientSize();
    if (framed) outer += QSize(frameWidthPx, frameHeightPx);
    QPoint at(px(form_->Left()), px(form_->Top()));
    // A window drawn smaller to fit is kept on the display, though the form
    // stands off it (centred while larger than the display).
    if (scale_ < 1) {
        at.setX(std::clamp(at.x(), 0, std::max(0, screenWidth - outer.width())));
        at.setY(std::clamp(at.y(), 0, std::max(0, screenHeight - outer.height())));
    }
    return QRect(at, outer);
}

void FormWindow::applyFlags(QWidget* owner) {
    const ui::WindowDesign& d = form_->design().window;
    Qt::WindowFlags flags = owner ? Qt::Dialog : Qt::Window;
    if (d.borderStyle == ui::BorderNone) flags |= Qt::FramelessWindowHint;
    if (!d.controlBox)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    else if (d.borderStyle != ui::BorderSizable)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (window_->parentWidget() != owner)
        window_->setParent(owner, flags);
    else if (window_->windowFlags() != flags)
        window_->setWindowFlags(flags);
}

void FormWindow::applyPlacement() {
    const ui::WindowDesign& d = form_->design().window;
    int state = form_->WindowState();
    bool full = state == ui::vbNormal && coversScreen();
    QSize size = clientSize();
    bool fixed = d.borderStyle != ui::BorderSizable && state == ui::vbNormal && !full;
    if (fixed) {
        window_->setFixedSize(size);
    } else {
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if (state == ui::vbMinimized) {
        window_->showMinimized();
    } else if (state == ui::vbMaximized) {
        window_->showMaximized();
    } else if (full) {
        window_->setGeometry(0, 0, size.width(), size.height());
        window_->showFullScreen();
    } else {
        if (window_->isFullScreen() || window_->isMaximized() || window_->isMinimized())
            window_->showNormal();
        window_->resize(size);
        window_->move(placement().topLeft());
        window_->show();
    }
}

void FormWindow::show(QWidget* owner) {
    if (detached_) return;
    Guard g(syncing_);
    applyFlags(owner);
    applyPlacement();
    window_->raise();
    window_->activateWindow();
    if (ui::Control* active = form_->ActiveControl())
        if (QWidget* w = widgetOf(*active)) w->setFocus(Qt::OtherFocusReason);
}

void FormWindow::hide() {
    Guard g(syncing_);
    window_->hide();
    window_->setWindowModality(Qt::NonModal);
}

void FormWindow::detach() {
    if (detached_) return;
    hide();
    detached_ = true;
    for (auto& [object, index] : byObject_)
        const_cast<QObject*>(object)->removeEventFilter(this);
    window_->removeEventFilter(this);
    byObject_.clear();
    byControl_.clear();
}

// --- From the user to the runtime ------------------------------------------

bool FormWindow::blocksInput(QEvent* e) const {
    return isInput(e->type()) && !form_->Enabled();
}

bool FormWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Show && !detached_) {
        auto it = byObject_.find(watched);
        if (it != byObject_.end() && bindings_[it->second].widget == watched &&
            hasRows(bindings_[it->second]))
            rowsShown(bindings_[it->second]);
    }
    if (detached_ || syncing_ || !interactive_) return false;
    if (watched == window_) {
        if (e->type() == QEvent::Close) {
            // The close box asks the form; the runtime decides whether it goes.
            e->ignore();
            ui::user::close(*form_);
            return true;
        }
        return blocksInput(e);
    }
    auto it = byObject_.find(watched);
    if (it == byObject_.end()) return false;
    if (blocksInput(e)) return true;
    Binding& b = bindings_[it->second];
    ui::Control& c = *b.control;
    switch (e->type()) {
    case QEvent::FocusIn: {
        auto reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
            reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
            ui::user::focus(c);
            // Its GotFocus may have sent the focus on: Qt has then already
            // taken it away, and the box must not go on to act as focused
            // (a caret or selection left in a box that has no focus).
            if (!detached_ && QApplication::focusWidget() != watched) return true;
            if (!detached_) pushSelection(b);
        }
        return false;
    }
    case QEvent::KeyPress:
        return keyPress(b, e);
    default:
        break;
    }
    auto* mouse = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
                          e->type() == QEvent::MouseButtonDblClick || e->type() == QEvent::MouseMove
                      ? static_cast<QMouseEvent*>(e)
                      : nullptr;
    if (!mouse) return false;
    if (c.kind() == Kind::Label || c.kind() == Kind::Image || c.kind() == Kind::PictureBox) {
        if (mouse->button() != Qt::LeftButton && e->type() != QEvent::MouseMove) return true;
        if (e->type() == QEvent::MouseButtonDblClick) {
            dblClickOnly(b);
            // The release that ends a double click is no further click.
            releaseEndsDblClick_ = true;
        } else if (e->type() == QEvent::MouseButtonRelease) {
            if (!std::exchange(releaseEndsDblClick_, false) &&
                b.widget->rect().contains(mouse->position().toPoint()))
                ui::user::click(c);
        }
        return true;
    }
    if (c.kind() == Kind::TextBox) {
        // Qt places the caret; the runtime hears the click and the double
        // click (the editor opens its colour picker on one).
        if (mouse->button() == Qt::LeftButton && c.reachable()) {
            if (e->type() == QEvent::MouseButtonDblClick) {
                dblClickOnly(b);
                releaseEndsDblClick_ = true;
            } else if (e->type() == QEvent::MouseButtonRelease &&
                       !std::exchange(releaseEndsDblClick_, false)) {
                ui::rt().dispatch([&] { c.raise(ui::Event::Click); });
            }
        }
        return false;
    }
    if (c.kind() == Kind::ListBox && watched != b.widget) {
        // The list's rows: a press picks the row through the runtime, which
        // then shows it; Qt's own selecting by mouse is left out.
        auto* list = static_cast<QListWidget*>(b.widget);
        int row = list->indexAt(mouse->position().toPoint()).row();
        if (row >= 0 && mouse->button() == Qt::LeftButton) {
            if (e->type() == QEvent::MouseButtonPress)
                ui::user::select(c, row);
            else if (e->type() == QEvent::MouseButtonDblClick)
                dblClickOnly(b);
            if (!detached_) syncAll(b);
        }
        return true;
    }
    return false;
}

bool FormWindow::textInput(const Binding& b) const {
    return b.control->kind() == Kind::TextBox ||
           (b.control->kind() == Kind::ComboBox && b.control->Style() != 2);
}

bool FormWindow::keyPress(Binding& b, QEvent* e) {
    if (!textInput(b)) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    int code = -1;
    if (key->key() == Qt::Key_Backspace) {
        code = 8;
    } else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        code = 13;
    } else if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        QString t = key->text();
        if (t.size() != 1 || t[0].unicode() < 32 || t[0].unicode() == 127) return false;
        // A character the 8-bit text cannot hold is not typed at all.
        if (t[0].unicode() > 255) return true;
        code = t[0].unicode();
    }
    if (code < 0) return false;
    // The key lands where the user left the caret; the runtime inserts it
    // after the KeyPress handler had its say, and the widget shows the result.
    pushSelection(b);
    ui::user::key(*b.control, code);
    if (!detached_) syncAll(b);
    return true;
}

void FormWindow::pushSelection(Binding& b) {
    if (syncing_ || detached_) return;
    ui::Control& c = *b.control;
    int start = 0, length = 0;
    if (auto* edit = lineEditOf(b.widget)) {
        if (edit->hasSelectedText()) {
            start = edit->selectionStart();
            length = int(edit->selectedText().size());
        } else {
            start = edit->cursorPosition();
        }
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(b.widget)) {
        QTextCursor cursor = text->textCursor();
        const std::string& t = c.Caption();
        start = runtimePos(t, cursor.selectionStart());
        length = runtimePos(t, cursor.selectionEnd()) - start;
    } else {
        return;
    }
    if (start == c.SelStart() && length == c.SelLength()) return;
    Guard g(syncing_);
    c.setSelStart(start);
    c.setSelLength(length);
}

// Edits that do not come as typed keys (pasting, deleting a selection) still
// reach the runtime as the user's edit, with the caret where Qt left it.
void FormWindow::userEdited(Binding& b) {
    if (syncing_ || detached_) return;
    ui::Control& c = *b.control;
    std::string text;
    int caret = 0;
    if (auto* edit = lineEditOf(b.widget)) {
        text = toRuntime(edit->text());
        caret = edit->cursorPosition();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(b.widget)) {
        text = fromEditor(plain->toPlainText());
        caret = runtimePos(text, plain->textCursor().position());
    }
    if (c.reachable() && !c.Locked()) ui::rt().dispatch([&] { c.userEdit(text, caret); });
    if (!detached_) syncAll(b);
}

// The first click of a double click has already been reported as a click;
// the second one only adds the double click.
void FormWindow::dblClickOnly(Binding& b) {
    ui::Control& c = *b.control;
    if (!c.reachable()) return;
    ui::rt().dispatch([&] { c.raise(ui::Event::DblClick); });
}

} // namespace platform
