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

#include "dialogs/author_info.h"
#include "dialogs/help_text.h"
#include "qt/link_label.h"
#include "qt/placement.h"
#include "qt/qt_text.h"

namespace orb7::qt {

namespace {

constexpr int kPortraitWidth = 68;
constexpr int kPortraitHeight = 83;
constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// Escape does nothing in these dialogs; OK, Enter and the close request still close them.
class InfoDialog : public QDialog {
  public:
    explicit InfoDialog(Qt::WindowFlags flags) : QDialog(nullptr, flags) {
        setAttribute(Qt::WA_DeleteOnClose);
        setFont(dialogFont());
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }
};

void setClientSize(QDialog* dialog, int width, int height) {
    dialog->setFixedSize(placeInUnits(0, 0, width, height).size());
}

// A field may grow up to maxRight before its text is set narrower.
void fitText(QLabel* label, int maxRight) {
    const int room = std::max(label->width(), maxRight - label->x());
    label->setFont(fittedFont(label->font(), label->text(), room - 1));
    const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text()) + 1;
    label->resize(std::clamp(needed, label->width(), room), label->height());
}

QLabel* addText(QWidget* parent, std::string_view text, QRect where, int maxRight) {
    auto* label = new QLabel(toQString(text), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setGeometry(where);
    fitText(label, maxRight);
    return label;
}

LinkLabel* addLink(QDialog* dialog, LinkField field, LinkState& links, Desktop& desktop,
                   std::string_view text, QRect where, int maxRight) {
    auto* link = new LinkLabel(field, links, desktop, dialog);
    link->setText(toQString(text));
    link->setGeometry(where);
    fitText(link, maxRight);
    return link;
}

QPushButton* addOk(QDialog* dialog, std::string_view text, QRect where) {
    auto* ok = new QPushButton(toQString(text), dialog);
    ok->setObjectName("ok");
    ok->setGeometry(where);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    return ok;
}

}  // namespace

QDialog* openHelpDialog() {
    auto* dialog = new InfoDialog(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    dialog->setObjectName("Infodialog");
    dialog->setWindowTitle(toQString(help::kTitle));
    setClientSize(dialog, 450, 300);

    auto* list = new QListWidget(dialog);
    list->setObjectName("helpList");
    list->setGeometry(placeInUnits(10, 10, 430, 260));
    list->setTextElideMode(Qt::ElideNone);
    // Reachable by mouse, but OK keeps the only tab stop.
    list->setFocusPolicy(Qt::ClickFocus);
    for (const auto line : help::lines()) list->addItem(toQString(line));
    list->setCurrentRow(static_cast<int>(help::kSelectedLine));

    QPushButton* ok = addOk(dialog, help::kOk, placeInUnits(190, 275, 50, 18));
    ok->setFocus();

    centreOnScreen(dialog);
    dialog->show();
    // The notice and the disclaimer below it both in view.
    list->scrollToItem(list->item(list->count() - 1));
    list->scrollToItem(list->currentItem());
    return dialog;
}

QDialog* openAuthorDialog(Desktop& desktop, LinkState& links) {
    auto* dialog = new InfoDialog(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog->setObjectName("Autor");
    dialog->setWindowTitle(toQString(author::kCaption));
    setClientSize(dialog, 195, 120);

    const QRect pictureAt = placeInUnits(125, 35, 0, 0);
    const int beforePicture = pictureAt.left() - 4;
    const QRect group = placeInUnits(8, 60, 110, 35);

    addText(dialog, author::kProgramTitle, placeInUnits(8, 5, 140, 15), dialog->width())
        ->setObjectName("title");
    auto* line = new QFrame(dialog);
    line->setFrameStyle(QFrame::Box | QFrame::Plain);
    line->setLineWidth(1);
    line->setGeometry(placeInUnits(8, 18, 180, 1));
    addText(dialog, author::kAuthorLine, placeInUnits(8, 25, 105, 15), beforePicture);
    const QRect mailAt = placeInUnits(35, 40, 74, 10);
    addText(dialog, author::kEmailLabel, placeInUnits(8, 40, 20, 10), mailAt.left() - 2);
    addLink(dialog, LinkField::Mail, links, desktop, author::kMailAddress, mailAt, beforePicture)
        ->setObjectName("mailLink");

    auto* box = new QGroupBox(toQString(author::kDownloadGroup), dialog);
    box->setGeometry(group);
    addLink(dialog, LinkField::Download, links, desktop, author::kDownloadField,
            placeInUnits(18, 74, 90, 10), group.right() - 4)
        ->setObjectName("download");

    auto* portrait = new QLabel(dialog);
    portrait->setObjectName("portrait");
    portrait->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    portrait->setLineWidth(1);
    portrait->setPixmap(QPixmap(QStringLiteral(":/orb7zg/portrait.bmp")));
    portrait->setGeometry(pictureAt.left(), pictureAt.top(), kPortraitWidth + 2,
                          kPortraitHeight + 2);

    QPushButton* ok = addOk(dialog, author::kOk, placeInUnits(70, 100, 53, 15));
    ok->setDefault(true);
    ok->setFocus();

    centreOnScreen(dialog);
    dialog->show();
    return dialog;
}

QIcon programIcon(int largest) {
    QIcon icon;
    for (const int size : kIconSizes)
        if (size <= largest)
            icon.addFile(QStringLiteral(":/orb7zg/icons/orb7zg_%1.png").arg(size),
                         QSize(size, size));
    return icon;
}

}  // namespace orb7::qt
