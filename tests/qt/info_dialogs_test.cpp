/*
 * Drives the help and author dialogs with synthetic input and checks their content, focus, closing
 * and link colours. The fixture opens the dialogs, follows them through guarded pointers and
 * deletes those that a test left open. Author dialogs opened in one test share one link state, so
 * a hover in one shows in the other, and clicks on the mail link end up as URLs in the fake
 * desktop. Activation, pointer moves and deferred deletion run through the event queue, so the
 * helpers flush it before a test looks at the result.
 */
#include "qt/info_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>

#include "dialogs/author_info.h"
#include "dialogs/help_text.h"
#include "qt/qt_text.h"
#include "support/fake_desktop.h"

namespace orb7::qt {
namespace {

// Both events go straight to the widget and are handled before the call returns, so the window
// system's focus plays no part. The release is sent even if the press closed the dialog.
void key(QWidget* target, Qt::Key k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// `held` is the button state after the event: left for a press, none for a release. A move names
// no button as its cause, whatever is held.
void mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void click(QWidget* target, QPoint at) {
    mouse(target, QEvent::MouseButtonPress, at, Qt::LeftButton);
    mouse(target, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

// The activation reaches the widgets as events, so they are processed here before the caller goes
// on.
void activate(QWidget* window) {
    window->activateWindow();
    QApplication::processEvents();
}

// Deferred deletes otherwise wait for an event loop to be reached again, which a test body does
// not do by itself. The null receiver covers the objects of the whole thread.
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Whether any pixel of the widget as painted has exactly this colour.
bool paintsIn(QWidget* widget, QColor colour) {
    // Grabbing renders the widget anew, so the current state counts even if no repaint has reached
    // the screen. The comparison is exact: blended edge pixels of the text do not match, one fully
    // covered pixel is enough.
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) return true;
    return false;
}

class InfoDialogs : public ::testing::Test {
  protected:
    // Dialogs that already deleted themselves are null here, and deleting null does nothing. The
    // rest must go before the members do, because author dialogs work on `links_` and `desktop_`.
    void TearDown() override {
        for (auto& d : opened_) delete d.data();
        settle();
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    }
    QDialog* keep(QDialog* dialog) {
        opened_.append(dialog);
        return dialog;
    }
    QDialog* help() { return keep(openHelpDialog()); }
    QDialog* author() { return keep(openAuthorDialog(desktop_, links_)); }

    test::FakeDesktop desktop_;
    // Passed to each author dialog of the test; a dialog sets `hover` here, and the tests read it
    // directly.
    LinkState links_;
    // Guarded pointers, since a closed dialog deletes itself and a plain pointer would then be
    // deleted twice.
    QList<QPointer<QDialog>> opened_;
};

TEST_F(InfoDialogs, HelpListHoldsTheLinesWithTheNoticeCurrentAndVisible) {
    QDialog* dialog = help();
    EXPECT_EQ(dialog->windowTitle(), toQString(help::kTitle));
    auto* list = dialog->findChild<QListWidget*>("helpList");
    ASSERT_NE(list, nullptr);
    // Fatal on a mismatch, because the loop below uses the list's count to index the help lines.
    ASSERT_EQ(list->count(), static_cast<int>(help::kLineCount));
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->item(i)->text(), toQString(help::lines()[static_cast<std::size_t>(i)]))
            << "line " << i + 1;
    const int selected = static_cast<int>(help::kSelectedLine);
    EXPECT_EQ(list->currentRow(), selected);
    EXPECT_TRUE(list->item(selected)->isSelected());
    // The notice and the disclaimer after it are both wholly in view.
    for (const int row : {selected, selected + 1}) {
        // The rectangle is in viewport coordinates: a negative top means the line is scrolled out
        // above. QRect's bottom is the last row inside, so being equal to the viewport's bottom
        // still counts as visible.
        const QRect shown = list->visualItemRect(list->item(row));
        EXPECT_GE(shown.top(), 0) << "line " << row + 1;
        EXPECT_LE(shown.bottom(), list->viewport()->rect().bottom()) << "line " << row + 1;
    }
}

TEST_F(InfoDialogs, OkHasTheFocusAndTheOnlyTabStop) {
    for (QDialog* dialog : {help(), author()}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        activate(dialog);
        auto* ok = dialog->findChild<QPushButton*>("ok");
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(dialog->focusWidget(), ok);
        // With a single tab stop the focus chain leads back to its start, so Tab must leave OK
        // focused.
        key(ok, Qt::Key_Tab);
        EXPECT_EQ(dialog->focusWidget(), ok);
    }
}

TEST_F(InfoDialogs, EscapeKeepsTheDialogOpenEverythingElseClosesIt) {
    struct Case {
        const char* name;
        std::function<void(QDialog*, QPushButton*)> act;
        // Closing means here that the dialog object is destroyed, not merely hidden.
        bool closes;
    };
    const Case cases[] = {
        {"Escape", [](QDialog*, QPushButton* ok) { key(ok, Qt::Key_Escape); }, false},
        {"Escape to the dialog", [](QDialog* d, QPushButton*) { key(d, Qt::Key_Escape); }, false},
        {"OK", [](QDialog*, QPushButton* ok) { ok->click(); }, true},
        {"Enter", [](QDialog*, QPushButton* ok) { key(ok, Qt::Key_Return); }, true},
        {"Space", [](QDialog*, QPushButton* ok) { key(ok, Qt::Key_Space); }, true},
        {"close request", [](QDialog* d, QPushButton*) { d->close(); }, true},
    };
    // Called once per case, so that no case inherits a closed dialog: two openers with six cases
    // make twelve dialogs. Those that survive Escape stay open until TearDown.
    const std::function<QDialog*()> openers[] = {[this] { return help(); },
                                                 [this] { return author(); }};
    for (const auto& open : openers) {
        for (const auto& c : cases) {
            // Becomes null when the dialog is destroyed, which is how the checks below tell a
            // close.
            QPointer<QDialog> dialog = open();
            // The trace text is built now, while the dialog exists, so a later failure message
            // does not touch a deleted object.
            SCOPED_TRACE(dialog->objectName().toStdString() + ": " + c.name);
            activate(dialog);
            // Neither dialog blocks the main window.
            EXPECT_FALSE(dialog->isModal());
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            c.act(dialog, dialog->findChild<QPushButton*>("ok"));
            // Without this a closed dialog could still be waiting for its deferred deletion and
            // would look open.
            settle();
            if (c.closes) {
                EXPECT_TRUE(dialog.isNull()) << "still there";
            } else {
                ASSERT_FALSE(dialog.isNull());
                EXPECT_TRUE(dialog->isVisible());
            }
        }
    }
}

TEST_F(InfoDialogs, AuthorDialogShowsItsTextsAndThePortrait) {
    QDialog* dialog = author();
    EXPECT_EQ(dialog->windowTitle(), "Autor und Download");
    // A label that is not found yields a text that fails the comparison instead of a null access.
    const auto textOf = [dialog](const char* name) {
        auto* label = dialog->findChild<QLabel*>(name);
        return label ? label->text() : QString("(missing)");
    };
    EXPECT_EQ(textOf("title"), "ORB7-Tools Vers. 0.9");
    EXPECT_EQ(textOf("mailLink"), toQString(author::kMailAddress));
    EXPECT_EQ(textOf("download"), "(nicht verfügbar!)");
    auto* portrait = dialog->findChild<QLabel*>("portrait");
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->pixmap().size(), QSize(68, 83));
    // Each text fits its field: nothing of it is cut off.
    for (auto* label : dialog->findChildren<QLabel*>()) {
        // Labels without text, such as one that holds only a picture, have nothing to measure.
        if (label->text().isEmpty()) continue;
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << label->text().toStdString();
    }
}

TEST_F(InfoDialogs, OnlyAClickOnTheMailLinkOpensTheEncodedUrl) {
    QDialog* dialog = author();
    auto* download = dialog->findChild<QLabel*>("download");
    auto* mail = dialog->findChild<QLabel*>("mailLink");
    ASSERT_TRUE(download && mail);
    // The other field is clicked first, while the list of URLs is still empty; the last check then
    // also proves that press and release together open the address just once.
    click(download, download->rect().center());
    EXPECT_TRUE(desktop_.urls.empty());
    click(mail, mail->rect().center());
    EXPECT_EQ(desktop_.urls, std::vector<std::string>{author::mailtoUrl()});
}

// The pointer moved by the window system, so that the field sees Qt's enter and leave.
void pointTo(QWidget* target, QPoint at) {
    QTest::mouseMove(target, at);
    QApplication::processEvents();
}

TEST_F(InfoDialogs, HoverTurnsBothDialogsBlackWithoutGrabbingTheMouse) {
    const QColor blue(0, 0, 255), black(0, 0, 0);
    QDialog* second = author();
    auto* otherDownload = second->findChild<QLabel*>("download");
    QDialog* first = author();
    // Placed beside the other dialog with a gap of 10 pixels, so that neither covers the other and
    // the pointer meets only the one meant.
    first->move(second->pos() + QPoint(second->frameGeometry().width() + 10, 0));
    activate(first);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first));
    ASSERT_TRUE(first->isActiveWindow());
    auto* mail = first->findChild<QLabel*>("mailLink");
    // The pointer starts in the corner, outside the link, so that the next move is a real enter.
    // The blue seen here is what the later checks compare with.
    pointTo(first, first->rect().topLeft() + QPoint(2, 2));
    EXPECT_TRUE(paintsIn(mail, blue));

    pointTo(mail, mail->rect().center());
    EXPECT_TRUE(links_.hover);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_TRUE(paintsIn(mail, black));
    // Finding black is not enough: no blue may remain, so the text as a whole has changed colour.
    EXPECT_FALSE(paintsIn(mail, blue));
    // The other dialog shares the flag, so its fields paint black too.
    EXPECT_TRUE(paintsIn(otherDownload, black));
    EXPECT_FALSE(paintsIn(otherDownload, blue));

    pointTo(first, first->rect().topLeft() + QPoint(2, 2));
    // Losing the activation ends a hover too, so the dialog must still be active for the next
    // check to prove that leaving the field did it.
    ASSERT_TRUE(first->isActiveWindow());
    EXPECT_FALSE(links_.hover);
    EXPECT_TRUE(paintsIn(mail, blue));
    EXPECT_TRUE(paintsIn(otherDownload, blue));
}

// After a click the field stays blue until the pointer has left it and come back.
TEST_F(InfoDialogs, AfterAClickTheLinkTurnsBlackOnlyOnTheNextVisit) {
    QDialog* dialog = author();
    activate(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    auto* mail = dialog->findChild<QLabel*>("mailLink");
    pointTo(dialog, dialog->rect().topLeft() + QPoint(2, 2));
    pointTo(mail, mail->rect().center());
    ASSERT_TRUE(links_.hover);
    // The click itself ends the hover, although the pointer is still over the field.
    QTest::mouseClick(mail, Qt::LeftButton, {}, mail->rect().center());
    EXPECT_FALSE(links_.hover);
    pointTo(mail, mail->rect().center() + QPoint(1, 0));
    EXPECT_FALSE(links_.hover) << "a move inside the field is no new visit";
    // Leaving changes nothing visible, as the hover is already off, but it is what lets the next
    // enter count as a new visit.
    pointTo(dialog, dialog->rect().topLeft() + QPoint(2, 2));
    EXPECT_FALSE(links_.hover);
    pointTo(mail, mail->rect().center());
    EXPECT_TRUE(links_.hover);
}

TEST_F(InfoDialogs, HoverEndsWhenTheMainWindowIsActivated) {
    QWidget mainWindow;
    mainWindow.resize(100, 100);
    mainWindow.show();
    // Guarded, because the dialog is closed and destroyed before the test ends.
    QPointer<QDialog> dialog = author();
    activate(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    auto* mail = dialog->findChild<QLabel*>("mailLink");
    pointTo(dialog, dialog->rect().topLeft() + QPoint(2, 2));
    pointTo(mail, mail->rect().center());
    ASSERT_TRUE(links_.hover);
    // Moves over an inactive dialog are ignored, so a hover kept now would not end when the
    // pointer leaves.
    activate(&mainWindow);
    // If the activation had not moved, the hover check below would test nothing.
    ASSERT_TRUE(mainWindow.isActiveWindow());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    // Losing the activation is leaving the field: the link is blue again.
    EXPECT_FALSE(links_.hover);
    dialog->close();
    settle();
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(InfoDialogs, ProgramIconHasEverySize) {
    const QIcon icon = programIcon();
    for (const int size : {16, 32, 48, 64, 128, 256})
        EXPECT_EQ(icon.pixmap(QSize(size, size)).size(), QSize(size, size)) << size;
    // QIcon scales down but not up, so a missing 48 would be made from 64 and pass the loop above.
    // The count catches that.
    EXPECT_EQ(icon.availableSizes().size(), 6);
}

}  // namespace
}  // namespace orb7::qt
