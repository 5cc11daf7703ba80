/*
 * Opens the program's message boxes and its save dialog in a real window and checks their fonts
 * and text columns, once for each dialog variant. A modal dialog blocks the call that opens it, so
 * each test first registers a handler with onNextModal. The handler measures the dialog while it
 * is up and then closes it, which lets the opening call return. Only then are the measured values
 * compared.
 */
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <functional>
#include <memory>

#include "app/ids.h"
#include "qt/canvas.h"
#include "qt/dialog_answers.h"
#include "qt/window.h"

namespace orb7::qt {
namespace {

using test::onNextModal;

class DialogLook : public ::testing::TestWithParam<DialogVariant> {
  protected:
    void SetUp() override {
        window =
            std::make_unique<Window>(parseSwitches(""), GetParam(), QDir::tempPath().toStdString());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // The font a widget shows, as far as it can be told apart.
    static std::string fontOf(const QWidget* w) {
        // Size and stretch are compared as well as the family, since a font of the same name can
        // still be set larger or wider.
        const QFont f = w->font();
        return f.family().toStdString() + " " + std::to_string(f.pixelSize()) + "px " +
               std::to_string(f.stretch());
    }
    std::string windowFont() const { return fontOf(window.get()); }

    std::unique_ptr<Window> window;
};

// Boxes and file dialogs are set in the window's font, not in Qt's larger default.
TEST_P(DialogLook, BoxesAndFileDialogsUseTheWindowsFont) {
    const struct {
        const char* name;
        std::function<void()> open;
    } boxes[] = {
        {"the editing help, owned by the window",
         [this] { window->core().command(BtnEditingHelp); }},
        {"the error box, owned by nobody",
         [this] {
             QTest::mouseClick(window->canvas(), Qt::LeftButton, {}, {70, 60});
         }},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.name);
        // Fresh for each box: if none opens, both stay empty and the comparisons fail.
        std::string label, button;
        onNextModal<QMessageBox>([&](QMessageBox* box) {
            // The label has no public accessor, so it is found by the object name Qt gives it; the
            // same goes for the file dialog's name field below.
            label = fontOf(box->findChild<QLabel*>("qt_msgbox_label"));
            button = fontOf(box->buttons().front());
            box->buttons().front()->click();
        });
        b.open();
        EXPECT_EQ(label, windowFont());
        EXPECT_EQ(button, windowFont());
    }

    std::string dialogFont, nameField;
    onNextModal<QFileDialog>([&](QFileDialog* dialog) {
        dialogFont = fontOf(dialog);
        nameField = fontOf(dialog->findChild<QLineEdit*>("fileNameEdit"));
        dialog->reject();
    });
    window->core().command(CmdSaveAs);
    EXPECT_EQ(dialogFont, windowFont());
    EXPECT_EQ(nameField, windowFont());
}

// Where a character's x lies in the laid-out text of a box.
std::vector<double> positionsOf(QChar c, const QLabel& label) {
    // QLabel does not reveal where its characters lie, so its text is laid out again in a document
    // with the same font.
    QTextDocument doc;
    doc.setDefaultFont(label.font());
    if (label.textFormat() == Qt::RichText)
        doc.setHtml(label.text());
    else
        doc.setPlainText(label.text());
    doc.documentLayout();  // lays the text out
    std::vector<double> xs;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // Only the first match in a block counts, and blocks without one add nothing to the
        // result.
        const int at = static_cast<int>(block.text().indexOf(c));
        if (at < 0) continue;
        const QTextLine line = block.layout()->lineForTextPosition(at);
        xs.push_back(doc.documentLayout()->blockBoundingRect(block).x() + line.cursorToX(at));
    }
    return xs;
}

// The editing help's lines are tabbed so that their "=" stand one below the other; they
// must still do so in the window's font.
TEST_P(DialogLook, TheEditingHelpKeepsItsColumns) {
    std::vector<double> equals;
    onNextModal<QMessageBox>([&](QMessageBox* box) {
        // Measured before the click, while the label still exists.
        equals = positionsOf('=', *box->findChild<QLabel*>("qt_msgbox_label"));
        box->buttons().front()->click();
    });
    window->core().command(BtnEditingHelp);
    // Five lines must have been found; this also keeps front() below from being called on an empty
    // vector.
    ASSERT_EQ(equals.size(), 5u);
    for (const double x : equals) EXPECT_NEAR(x, equals.front(), 0.5);
}

INSTANTIATE_TEST_SUITE_P(Variants, DialogLook,
                         ::testing::Values(DialogVariant::Small, DialogVariant::Large),
                         [](const auto& p) {
                             return p.param == DialogVariant::Small ? "Small" : "Large";
                         });

}  // namespace
}  // namespace orb7::qt
