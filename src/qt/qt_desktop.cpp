#include "qt/qt_desktop.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QUrl>
#include <map>

#include "app/ids.h"
#include "qt/canvas.h"
#include "qt/info_dialogs.h"
#include "qt/qt_surface.h"
#include "qt/qt_text.h"
#include "qt/window.h"
#include "texts/texts.h"

namespace orb7::qt {

QtDesktop::QtDesktop(Window& window) : window_(window) {}

QtDesktop::~QtDesktop() {
    for (const auto& dialog : dialogs_) delete dialog.data();
}

Answer QtDesktop::messageBox(const MessageRequest& request) {
    const bool owned = request.owner == Owner::MainWindow;
    QMessageBox box(owned ? &window_ : nullptr);
    // An owned box blocks its window only, so the help dialog, which stays on top, can still
    // be closed. A box without owner blocks the whole program and so must stay in sight.
    box.setWindowModality(owned ? Qt::WindowModal : Qt::ApplicationModal);
    if (!owned) box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowTitle(toQString(request.caption));
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(toQString(request.text).replace("\r\n", "\n").replace('\r', '\n'));
    // A box as wide as its caption, with room for the title bar's buttons, so that the
    // window manager need not cut the caption short.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int captionWidth = QFontMetrics(box.font()).horizontalAdvance(box.windowTitle());
        grid->addItem(new QSpacerItem(captionWidth + 120, 0, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }

    std::map<QAbstractButton*, Answer> answers;
    auto add = [&](Answer a, const char* label, QMessageBox::ButtonRole role) {
        QPushButton* b = box.addButton(QString::fromUtf8(label), role);
        answers[b] = a;
        if (request.defaultButton == a) box.setDefaultButton(b);
        return b;
    };
    switch (request.buttons) {
        case Buttons::Ok:
            box.setEscapeButton(add(Answer::Ok, "OK", QMessageBox::AcceptRole));
            break;
        case Buttons::YesNo: {
            add(Answer::Yes, "&Ja", QMessageBox::YesRole);
            box.setEscapeButton(add(Answer::No, "&Nein", QMessageBox::NoRole));
            break;
        }
        case Buttons::YesNoCancel: {
            add(Answer::Yes, "&Ja", QMessageBox::YesRole);
            add(Answer::No, "&Nein", QMessageBox::NoRole);
            box.setEscapeButton(add(Answer::Cancel, "Abbrechen", QMessageBox::RejectRole));
            break;
        }
    }
    box.exec();
    const auto it = answers.find(box.clickedButton());
    if (it != answers.end()) return it->second;
    return request.buttons == Buttons::YesNoCancel ? Answer::Cancel
           : request.buttons == Buttons::YesNo     ? Answer::No
                                                   : Answer::Ok;
}

std::optional<std::string> QtDesktop::openFileName(const FileRequest& request) {
    return askFileName(request, false);
}

std::optional<std::string> QtDesktop::saveFileName(const FileRequest& request) {
    return askFileName(request, true);
}

namespace {

// A filter as the dialog shows it and the patterns it really applies: the shown texts are
// Windows' own, where "*.*" means every file and letter case does not count. Qt's own dialog
// ignores letter case anyway, but the GTK and portal dialogs it hands over to on some
// desktops match patterns as written, hence the bracketed ones. The save dialog takes the
// first pattern's suffix for the typed name, so that one must be plain.
struct DialogFilter {
    std::string_view shown;
    const char* patterns;
};
constexpr DialogFilter kBinaryFiles{text::kFilterBinary, "*.bin *.[bB][iI][nN]"};
constexpr DialogFilter kAllFiles{text::kFilterAll, "*"};
constexpr DialogFilter kPictureFiles{text::kFilterPicture, "*.bmp *.[bB][mM][pP]"};

}  // namespace

std::optional<std::string> QtDesktop::askFileName(const FileRequest& request, bool save) {
    std::vector<DialogFilter> offered;
    switch (request.filter) {
        case FileFilter::Binary:
            offered = {kBinaryFiles};
            break;
        case FileFilter::BinaryOrAll:
            offered = {kBinaryFiles, kAllFiles};
            break;
        case FileFilter::Picture:
            offered = {kPictureFiles};
            break;
    }
    QStringList shown;  // as the dialog lists them
    QStringList filters;
    for (const DialogFilter& f : offered) {
        shown << toQString(f.shown);
        filters << shown.back() + " (" + QString::fromLatin1(f.patterns) + ")";
    }
    QFileDialog dialog(&window_, toQString(request.title), QString(), filters.join(";;"));
    // Blocks the main window only: the help dialog, which stays on top, remains usable.
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The program asks before replacing a file, so the save dialog must not.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, save);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // The filter chosen last is offered first, as long as this dialog has one at that place.
    dialog.selectNameFilter(filters.value(lastFilterIndex_, filters.front()));
    // After the filter: choosing one gives the typed name that filter's extension.
    if (!request.proposedName.empty()) dialog.selectFile(toQString(request.proposedName));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
    // Qt names the chosen filter by its shown text or by the whole filter.
    const QString filter = dialog.selectedNameFilter();
    if (auto index = shown.indexOf(filter); index >= 0 || (index = filters.indexOf(filter)) >= 0)
        lastFilterIndex_ = static_cast<int>(index);
    return toUtf8(chosen.front());
}

void QtDesktop::setStatus(StatusField field, const std::string& text) {
    window_.statusLabel(field)->setText(toQString(text));
}

void QtDesktop::checkMenuItem(int id, bool checked) {
    if (QAction* a = window_.action(id)) a->setChecked(checked);
}

void QtDesktop::enableControl(Control control, bool enabled) {
    if (QPushButton* b = window_.button(controlId(control))) b->setEnabled(enabled);
}

void QtDesktop::setCodeField(const std::string& text) {
    window_.codeField()->setText(toQString(text));
}

void QtDesktop::invalidate(const Rect& region) { window_.canvas()->update(toQRect(region)); }

void QtDesktop::repaintNow() { window_.canvas()->repaint(); }

std::optional<Raster> QtDesktop::captureClient(const Rect& rect) {
    // Rendered at one image pixel per layout pixel, whatever the screen's scale.
    QImage image(rect.width(), rect.height(), QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    image.fill(window_.canvas()->palette().color(QPalette::Window));
    {
        QPainter painter(&image);
        window_.canvas()->render(&painter, QPoint(0, 0), QRegion(toQRect(rect)),
                                 QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    return toRaster(image);
}

void QtDesktop::openUrl(const std::string& url) {
    QDesktopServices::openUrl(QUrl(toQString(url), QUrl::StrictMode));
}

void QtDesktop::endWindow() { window_.end(); }

void QtDesktop::showHelpDialog() { dialogs_.emplace_back(openHelpDialog()); }

void QtDesktop::showAuthorDialog() { dialogs_.emplace_back(openAuthorDialog(*this, links_)); }

}  // namespace orb7::qt
