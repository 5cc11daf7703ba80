#include "qt/window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStatusBar>
#include <array>
#include <string_view>

#include "app/dialog_controls.h"
#include "app/ids.h"
#include "app/menu.h"
#include "qt/canvas.h"
#include "qt/info_dialogs.h"
#include "qt/placement.h"
#include "qt/qt_desktop.h"
#include "qt/qt_text.h"
#include "screen/regions.h"
#include "texts/texts.h"

namespace orb7::qt {
namespace {

void fitText(QWidget* w, const QString& text, int width) {
    const int margin = qobject_cast<QPushButton*>(w) ? 6 : 0;
    w->setFont(fittedFont(w->font(), text, width - margin));
}

QFont variantFont(DialogVariant variant) {
    if (variant == DialogVariant::Small) return dialogFont();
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

QList<QKeySequence> keySequences(const std::array<std::string_view, 2>& keys) {
    QList<QKeySequence> sequences;
    for (std::string_view k : keys)
        if (!k.empty()) sequences << QKeySequence(toQString(k), QKeySequence::PortableText);
    return sequences;
}

}  // namespace

Window::Window(const StartOptions& options, DialogVariant variant, std::string startDirectory)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      desktop_(std::make_unique<QtDesktop>(*this)),
      core_(std::make_unique<Session>(*desktop_, options, std::move(startDirectory))) {
    setWindowTitle(toQString(text::kWindowTitle));
    setWindowIcon(programIcon(64));
    setFont(variantFont(variant));
    buildMenu();
    buildControls(variant);
    buildStatusBar();
    // F1 wherever the focus is in this window, not in the dialogs.
    auto* help = new QAction(this);
    help->setShortcut(QKeySequence::HelpContents);
    connect(help, &QAction::triggered, this, [this] { core_->helpRequest(); });
    addAction(help);
    // Keys that no menu shows; as actions they come before the focused button sees them.
    for (const Shortcut& shortcut : windowShortcuts()) {
        auto* a = new QAction(this);
        a->setShortcut(QKeySequence(toQString(shortcut.keys), QKeySequence::PortableText));
        const int id = shortcut.id;
        connect(a, &QAction::triggered, this, [this, id] { core_->command(id); });
        addAction(a);
    }
    core_->open();
    setFixedSize(sizeHint());
    centreOnScreen(this);
}

Window::~Window() = default;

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
            a->setShortcuts(keySequences(entry.shortcuts));
            connect(a, &QAction::triggered, this, [this, a, id] {
                // Check marks belong to the core: undo Qt's own toggle first.
                if (a->isCheckable()) a->setChecked(!a->isChecked());
                core_->command(id);
            });
            actions_[id] = a;
        }
    }
}

void Window::buildControls(DialogVariant variant) {
    canvas_ = new Canvas(*core_, this);
    canvas_->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(canvas_);

    QWidget* previous = nullptr;
    for (const ControlSpec& c : dialogControls(variant)) {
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

Desktop& Window::desktop() { return *desktop_; }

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

void Window::end() {
    ending_ = true;
    close();
}

void Window::keyPressEvent(QKeyEvent* event) {
    // Keys the focused button and the menus left alone.
    const Qt::KeyboardModifiers mods = event->modifiers();
    core_->keyTyped(toUtf8(event->text()), mods.testFlag(Qt::ControlModifier),
                    mods.testFlag(Qt::AltModifier));
    QMainWindow::keyPressEvent(event);
}

void Window::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shownOnce_) return;
    shownOnce_ = true;
    if (QPushButton* up = button(BtnShiftUp)) up->setFocus(Qt::OtherFocusReason);
}

}  // namespace orb7::qt
