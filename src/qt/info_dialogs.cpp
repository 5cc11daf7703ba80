/*
 * Builds the help and author dialogs from tables of controls measured in dialog units, and
 * assembles the program's icon. Both open functions fix the dialog's size, let buildControls
 * create the widgets, then centre and show the dialog without waiting for it to close. Labels and
 * links are fitted to the free space on their right, which is worked out from the same table.
 * Since a dialog deletes itself on closing, a caller that keeps the returned pointer needs one
 * that notices this.
 */
#include "qt/info_dialogs.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

#include "app/dialog_controls.h"
#include "app/ids.h"
#include "dialogs/help_text.h"
#include "qt/link_label.h"
#include "qt/placement.h"
#include "qt/qt_text.h"

namespace orb7::qt {

namespace {

// The space inside the portrait's frame, in pixels rather than dialog units. The label is 2 larger
// each way for a frame line of 1 on every side.
constexpr int kPortraitWidth = 68;
constexpr int kPortraitHeight = 83;
constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// Escape does nothing in these dialogs; OK, Enter and the close request still close them.
class InfoDialog : public QDialog {
  public:
    explicit InfoDialog(Qt::WindowFlags flags) : QDialog(nullptr, flags) {
        // accept() honours this too, so OK deletes the dialog just as the close request does.
        setAttribute(Qt::WA_DeleteOnClose);
        setFont(dialogFont());
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        // QDialog's own handler would reject, and so close, the dialog on this key.
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }
};

void setClientSize(QDialog* dialog, int width, int height) {
    // The controls are placed at absolute positions without a layout, so the size must not change
    // afterwards.
    dialog->setFixedSize(placeInUnits(0, 0, width, height).size());
}

// A field may grow up to maxRight before its text is set narrower.
void fitText(QLabel* label, int maxRight) {
    // Text, font and geometry must be set before the call. The room is never less than the label's
    // present width: at x 10, 50 wide, with maxRight 40, it stays 50 and not 30. The clamp below
    // needs this, as its lower bound may not exceed its upper one.
    const int room = std::max(label->width(), maxRight - label->x());
    // The pixel held back here is the one added to the needed width below, so a text that just
    // fits still stays within the room.
    label->setFont(fittedFont(label->font(), label->text(), room - 1));
    const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text()) + 1;
    // With a width of 50 and room for 80, a need of 60 gives 60, a need of 30 keeps 50, and a need
    // of 95 stops at 80, when even the smallest font was not enough.
    label->resize(std::clamp(needed, label->width(), room), label->height());
}

QRect placed(const ControlSpec& c) { return placeInUnits(c.x, c.y, c.width, c.height); }

// How far a text may grow to the right: up to the next control on its lines, or to the edge
// of the group box around it, or to the dialog's edge.
int roomRight(const DialogSpec& description, const ControlSpec& text) {
    const QRect r = placed(text);
    int right = placeInUnits(0, 0, description.width, 0).width();
    for (const ControlSpec& other : description.controls) {
        // The entry is told from the others by its address, so callers must pass a reference into
        // description.controls and not a copy.
        if (&other == &text || other.kind == ControlKind::Frame) continue;
        QRect o = placed(other);
        // buildControls takes only the picture's position from the table and sets this size
        // itself, so the same size has to count here.
        if (other.kind == ControlKind::Picture)
            o.setSize(QSize(kPortraitWidth + 2, kPortraitHeight + 2));
        if (other.kind == ControlKind::GroupBox && o.contains(r)) {
            right = std::min(right, o.right() - 4);
        } else if (o.left() > r.left() && o.top() <= r.bottom() && r.top() <= o.bottom()) {
            // A control starting at pixel 120 on the same lines limits the text to 116. Controls
            // that share no pixel row with the text, or start no further right than it does, set
            // no limit.
            right = std::min(right, o.left() - 4);
        }
    }
    return right;
}

// Names the tests find the controls by.
QString objectNameFor(const ControlSpec& c) {
    // The id is looked at before the kind because both links are of one kind. A control matched by
    // neither gets an empty name.
    switch (c.id) {
        case AuthorTitle:
            return "title";
        case AuthorMailLink:
            return "mailLink";
        case AuthorDownload:
            return "download";
        default:
            break;
    }
    if (c.kind == ControlKind::ListBox) return "helpList";
    if (c.kind == ControlKind::Picture) return "portrait";
    if (c.kind == ControlKind::Button || c.kind == ControlKind::DefaultButton) return "ok";
    return {};
}

// The controls of an information dialog from its table. Returns the OK button.
QPushButton* buildControls(QDialog* dialog, const DialogSpec& description, Desktop* desktop,
                           LinkState* links) {
    // The desktop and links pointers are dereferenced for Link entries only, so a table without
    // links can be built with null for both. The result stays null if the table has no button, and
    // with several the last one is returned.
    QPushButton* ok = nullptr;
    for (const ControlSpec& c : description.controls) {
        const QRect r = placed(c);
        QWidget* w = nullptr;
        switch (c.kind) {
            case ControlKind::Label: {
                auto* label = new QLabel(toQString(c.text), dialog);
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                label->setWordWrap(true);
                label->setGeometry(r);
                fitText(label, roomRight(description, c));
                w = label;
                break;
            }
            case ControlKind::Link: {
                // A link with any id other than the mail link's is treated as the download field.
                const LinkField field =
                    c.id == AuthorMailLink ? LinkField::Mail : LinkField::Download;
                auto* link = new LinkLabel(field, *links, *desktop, dialog);
                link->setText(toQString(c.text));
                link->setGeometry(r);
                fitText(link, roomRight(description, c));
                w = link;
                break;
            }
            case ControlKind::Frame: {
                auto* line = new QFrame(dialog);
                line->setFrameStyle(QFrame::Box | QFrame::Plain);
                line->setLineWidth(1);
                line->setGeometry(r);
                w = line;
                break;
            }
            case ControlKind::GroupBox: {
                auto* box = new QGroupBox(toQString(c.text), dialog);
                box->setGeometry(r);
                box->lower();  // under the fields it holds
                w = box;
                break;
            }
            case ControlKind::Picture: {
                auto* portrait = new QLabel(dialog);
                portrait->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                portrait->setLineWidth(1);
                portrait->setPixmap(QPixmap(QStringLiteral(":/orb7zg/portrait.bmp")));
                portrait->setGeometry(r.left(), r.top(), kPortraitWidth + 2, kPortraitHeight + 2);
                w = portrait;
                break;
            }
            case ControlKind::ListBox: {
                auto* list = new QListWidget(dialog);
                list->setGeometry(r);
                list->setTextElideMode(Qt::ElideNone);
                // Reachable by mouse, but OK keeps the only tab stop.
                list->setFocusPolicy(Qt::ClickFocus);
                w = list;
                break;
            }
            case ControlKind::Button:
            case ControlKind::DefaultButton:
                ok = new QPushButton(toQString(c.text), dialog);
                ok->setGeometry(r);
                ok->setDefault(c.kind == ControlKind::DefaultButton);
                QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
                w = ok;
                break;
            case ControlKind::Line:
            case ControlKind::CodeField:
                break;  // only in the main window
        }
        // Kinds that build no widget here leave the pointer null.
        if (w) w->setObjectName(objectNameFor(c));
    }
    return ok;
}

}  // namespace

QDialog* openHelpDialog() {
    // With CustomizeWindowHint the title bar gets only what is named here instead of the default
    // set.
    auto* dialog = new InfoDialog(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    const DialogSpec description = helpDialog();
    dialog->setObjectName(toQString(description.name));
    dialog->setWindowTitle(toQString(description.caption));
    setClientSize(dialog, description.width, description.height);
    // No desktop or link state is given, so the help table must not contain a Link entry.
    QPushButton* ok = buildControls(dialog, description, nullptr, nullptr);

    // Found by type, not by name: the help table has to contain a list box, and the lines go into
    // the first one found.
    auto* list = dialog->findChild<QListWidget*>();
    for (const auto line : help::lines()) list->addItem(toQString(line));
    list->setCurrentRow(static_cast<int>(help::kSelectedLine));
    // The keyboard starts on OK, although a row of the list is selected.
    ok->setFocus();

    // Centring works from the dialog's size, so it has to follow setClientSize. Moving before
    // show() lets the dialog appear in its final place.
    centreOnScreen(dialog);
    dialog->show();
    // The notice and the disclaimer below it both in view.
    list->scrollToItem(list->item(list->count() - 1));
    // Scrolling back from the end moves only as far as needed: a selected row above the visible
    // part lands at the top edge, with as many later lines below it as fit. The reverse order
    // could leave the selected row out of view.
    list->scrollToItem(list->currentItem());
    return dialog;
}

QDialog* openAuthorDialog(Desktop& desktop, LinkState& links) {
    // Unlike the help dialog, this one does not stay on top of other windows.
    auto* dialog = new InfoDialog(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    const DialogSpec description = authorDialog();
    dialog->setObjectName(toQString(description.name));
    dialog->setWindowTitle(toQString(description.caption));
    setClientSize(dialog, description.width, description.height);
    QPushButton* ok = buildControls(dialog, description, &desktop, &links);
    ok->setFocus();

    centreOnScreen(dialog);
    dialog->show();
    return dialog;
}

QIcon programIcon(int largest) {
    QIcon icon;
    // A limit of 64 adds the files for 16, 32, 48 and 64; a limit below 16 leaves the icon empty.
    for (const int size : kIconSizes)
        if (size <= largest)
            icon.addFile(QStringLiteral(":/orb7zg/icons/orb7zg_%1.png").arg(size),
                         QSize(size, size));
    return icon;
}

}  // namespace orb7::qt
