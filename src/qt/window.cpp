#include "qt/window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSpacerItem>
#include <QStatusBar>
#include <QUrl>

#include "app/ids.h"
#include "app/layouts.h"
#include "app/texts.h"
#include "qt/canvas.h"
#include "qt/info_dialogs.h"
#include "qt/placement.h"
#include "qt/qt_surface.h"
#include "qt/qt_text.h"
#include "screen/regions.h"

namespace orb7::qt {
namespace {

void fitText(QWidget* w, const QString& text, int width) {
    const int margin = qobject_cast<QPushButton*>(w) ? 6 : 0;
    w->setFont(fittedFont(w->font(), text, width - margin));
}

QFont layoutFont(Layout layout) {
    if (layout == Layout::Small) return dialogFont();
    QFont font;
    font.setFamilies({"Arial", "Liberation Sans", "Nimbus Sans", "sans-serif"});
    font.setPixelSize(10);
    return font;
}

// A black frame drawn as the canvas draws, with filled 1-pixel rectangles: on a screen
// scaled by a fraction it then meets the painted overview without a seam, where a pen's
// line would round to other device pixels.
class BlackFrame final : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect r = rect();
        for (const QRect& edge :
             {QRect(r.left(), r.top(), r.width(), 1), QRect(r.left(), r.bottom(), r.width(), 1),
              QRect(r.left(), r.top(), 1, r.height()), QRect(r.right(), r.top(), 1, r.height())})
            painter.fillRect(edge, Qt::black);
    }
};

// Static text as the layouts were drawn for: from the top left of its box, not centred.
QLabel* staticText(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

}  // namespace

Window::Window(const StartOptions& options, Layout layout, std::string startDirectory)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      core_(std::make_unique<MainWindow>(*this, options, std::move(startDirectory))) {
    setWindowTitle(toQString(text::kWindowTitle));
    setWindowIcon(programIcon(64));
    setFont(layoutFont(layout));
    buildMenu();
    buildControls(layout);
    buildStatusBar();
    core_->open();
    setFixedSize(sizeHint());
}

Window::~Window() {
    for (const auto& dialog : dialogs_) delete dialog.data();
}

void Window::buildMenu() {
    for (const MenuSpec& menu : mainMenu()) {
        if (menu.id != 0) {
            QAction* a = menuBar()->addAction(toQString(menu.title));
            const int id = menu.id;
            connect(a, &QAction::triggered, this, [this, id] { core_->command(id); });
            actions_[id] = a;
            continue;
        }
        QMenu* m = menuBar()->addMenu(toQString(menu.title));
        m->setFont(font());  // a pop-up is a window of its own and would not inherit it
        for (const MenuEntry& entry : menu.entries) {
            if (entry.id == 0) {
                m->addSeparator();
                continue;
            }
            QAction* a = m->addAction(toQString(entry.text));
            const int id = entry.id;
            a->setCheckable(entry.checkable);
            connect(a, &QAction::triggered, this, [this, a, id] {
                // Check marks belong to the core: undo Qt's own toggle first.
                if (a->isCheckable()) a->setChecked(!a->isChecked());
                core_->command(id);
            });
            actions_[id] = a;
        }
    }
}

void Window::buildControls(Layout layout) {
    canvas_ = new Canvas(*core_, this);
    canvas_->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(canvas_);

    QWidget* previous = nullptr;
    for (const ControlSpec& c : layoutControls(layout)) {
        const QRect r = placeInUnits(c.x, c.y, c.width, c.height);
        QWidget* w = nullptr;
        switch (c.kind) {
            case ControlKind::Line: {
                auto* line = new QFrame(canvas_);
                line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
                w = line;
                break;
            }
            case ControlKind::Frame:
                w = new BlackFrame(canvas_);
                w->setAttribute(Qt::WA_TransparentForMouseEvents);
                break;
            case ControlKind::Label:
                w = staticText(toQString(c.text), canvas_);
                break;
            case ControlKind::CodeField:
                codeField_ = staticText({}, canvas_);
                w = codeField_;
                break;
            case ControlKind::Button: {
                auto* b = new QPushButton(toQString(c.text), canvas_);
                // Enter clicks the focused button, but none is the default button.
                b->setAutoDefault(true);
                b->setDefault(false);
                b->setFocusPolicy(Qt::StrongFocus);
                const int id = c.id;
                connect(b, &QPushButton::clicked, this, [this, id] { core_->command(id); });
                buttons_[id] = b;
                if (previous) setTabOrder(previous, b);
                previous = b;
                w = b;
                break;
            }
            case ControlKind::DefaultButton:
            case ControlKind::ListBox:
            case ControlKind::GroupBox:
            case ControlKind::Picture:
            case ControlKind::Link:
                continue;  // only in the information dialogs
        }
        w->setGeometry(r);
        if (!c.text.empty()) fitText(w, toQString(c.text), r.width());
    }
}

// Holds the three status fields with their edges at fixed window pixels, wherever the
// status bar itself starts.
class StatusFields final : public QWidget {
  public:
    StatusFields(QWidget* parent, QLabel* (&labels)[3]) : QWidget(parent), labels_(labels) {}

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        const int offset = mapTo(window(), QPoint(0, 0)).x();
        const int edges[4] = {0, kStatusFieldEdges[0] - offset, kStatusFieldEdges[1] - offset,
                              width()};
        for (int i = 0; i < 3; ++i)
            labels_[i]->setGeometry(edges[i], 0, edges[i + 1] - edges[i], height());
    }
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        QResizeEvent resize(size(), size());
        resizeEvent(&resize);
    }

  private:
    QLabel* (&labels_)[3];
};

void Window::buildStatusBar() {
    auto* bar = statusBar();
    bar->setSizeGripEnabled(false);
    auto* fields = new StatusFields(bar, status_);
    for (auto*& label : status_) {
        label = new QLabel(fields);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
        label->setFont(font());
        label->setIndent(3);  // contents margins would move the sunken edge out of sight
    }
    // Room for the text with its descenders inside the sunken edge, whatever it will say.
    fields->setMinimumHeight(QFontMetrics(font()).height() + 2 * status_[0]->frameWidth() + 2);
    bar->addWidget(fields, 1);
}

QPushButton* Window::button(int id) const {
    const auto it = buttons_.find(id);
    return it == buttons_.end() ? nullptr : it->second;
}

QAction* Window::action(int id) const {
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

QLabel* Window::statusLabel(StatusField field) const { return status_[static_cast<int>(field)]; }

Answer Window::messageBox(const MessageRequest& request) {
    const bool owned = request.owner == Owner::MainWindow;
    QMessageBox box(owned ? this : nullptr);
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

std::optional<std::string> Window::openFileName(const FileRequest& request) {
    return askFileName(request, false);
}

std::optional<std::string> Window::saveFileName(const FileRequest& request) {
    return askFileName(request, true);
}

namespace {

// A filter as the dialog shows it and the patterns it really applies: the shown texts are
// Windows' own, where "*.*" means every file and letter case does not count. The save dialog
// takes the first pattern's suffix for the typed name, so that one must be plain.
struct DialogFilter {
    std::string_view shown;
    const char* patterns;
};
constexpr DialogFilter kBinaryFiles{text::kFilterBinary, "*.bin *.[bB][iI][nN]"};
constexpr DialogFilter kAllFiles{text::kFilterAll, "*"};
constexpr DialogFilter kPictureFiles{text::kFilterPicture, "*.bmp *.[bB][mM][pP]"};

}  // namespace

std::optional<std::string> Window::askFileName(const FileRequest& request, bool save) {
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
    QFileDialog dialog(this, toQString(request.title), QString(), filters.join(";;"));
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

void Window::setStatus(StatusField field, const std::string& text) {
    statusLabel(field)->setText(toQString(text));
}

void Window::checkMenuItem(int id, bool checked) {
    if (QAction* a = action(id)) a->setChecked(checked);
}

void Window::enableControl(int id, bool enabled) {
    if (QPushButton* b = button(id)) b->setEnabled(enabled);
}

void Window::setCodeField(const std::string& text) { codeField_->setText(toQString(text)); }

void Window::invalidate(const Rect& region) { canvas_->update(toQRect(region)); }

void Window::repaintNow() { canvas_->repaint(); }

std::optional<Raster> Window::captureClient(const Rect& rect) {
    // Rendered at one image pixel per layout pixel, whatever the screen's scale.
    QImage image(rect.width(), rect.height(), QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    image.fill(canvas_->palette().color(QPalette::Window));
    {
        QPainter painter(&image);
        canvas_->render(&painter, QPoint(0, 0), QRegion(toQRect(rect)),
                        QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    return toRaster(image);
}

void Window::openUrl(const std::string& url) {
    QDesktopServices::openUrl(QUrl(toQString(url), QUrl::StrictMode));
}

void Window::endWindow() {
    ending_ = true;
    close();
}

void Window::showHelpDialog() { dialogs_.emplace_back(openHelpDialog()); }

void Window::showAuthorDialog() { dialogs_.emplace_back(openAuthorDialog(*this, links_)); }

void Window::closeEvent(QCloseEvent* event) {
    // A question or file dialog of this window is still waiting for its answer.
    if (!ending_ && QApplication::activeModalWidget()) {
        event->ignore();
        return;
    }
    if (ending_ || core_->closeRequest()) {
        event->accept();
        // The program ends with its main window, open information dialogs or not.
        QCoreApplication::quit();
    } else {
        event->ignore();
    }
}

void Window::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        core_->helpRequest();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void Window::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shownOnce_) return;
    shownOnce_ = true;
    centreOnScreen(this);
    if (QPushButton* up = button(BtnShiftUp)) up->setFocus(Qt::OtherFocusReason);
}

}  // namespace orb7::qt
