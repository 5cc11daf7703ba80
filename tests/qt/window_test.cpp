/*
 * Drives a Window through Qt events and checks what the user would see, together with the state of
 * the core behind it. Each test calls start first, which builds the window and waits until it is
 * exposed; click and status then work on that window. A modal dialog holds up the call that opens
 * it, so its answer has to be registered beforehand with onNextModal, answerNextBox or
 * answerNextFileDialog. Where a change shows up only once the event loop has run, a short qWait
 * stands before the check.
 */
#include "qt/window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <set>

#include "app/ids.h"
#include "qt/canvas.h"
#include "qt/dialog_answers.h"

namespace orb7::qt {
namespace {

using test::answerNextBox;
using test::answerNextFileDialog;
using test::onNextModal;
using test::SeenBox;

class WindowTest : public ::testing::Test {
  protected:
    // Takes the switches as one string, such as "/G /I". It can be called again within a test: the
    // new window is built before the assignment destroys the old one.
    void start(const char* argument = "", DialogVariant variant = DialogVariant::Small,
               const QString& startDirectory = QDir::tempPath()) {
        window = std::make_unique<Window>(parseSwitches(argument), variant,
                                          startDirectory.toStdString());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // The point is in canvas coordinates, which differ from those of the window around it.
    void click(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(window->canvas(), button, Qt::NoModifier, p);
    }
    std::string status(StatusField f) { return window->statusLabel(f)->text().toStdString(); }

    std::unique_ptr<Window> window;
};

TEST_F(WindowTest, OpensWithTheStandardTemplate) {
    start();
    EXPECT_EQ(window->windowTitle(), "ORB7-Zeichengenerator-Entwurf");
    EXPECT_EQ(status(StatusField::Name), "Vorlage_ZG1");
    EXPECT_EQ(status(StatusField::Kind), "normaler Zeichensatz 1K");
    // The size field is checked only after the event loop has had time to run, unlike the name and
    // the kind above.
    QTest::qWait(20);
    EXPECT_EQ(status(StatusField::Size), "1024");
    EXPECT_EQ(window->codeField()->text(), "30h");
    EXPECT_FALSE(window->button(BtnCommit)->isEnabled());
    EXPECT_FALSE(window->button(BtnUndo)->isEnabled());
    EXPECT_TRUE(window->button(BtnShiftUp)->hasFocus());
}

TEST_F(WindowTest, OpensExtendedWithE) {
    start("/E");
    EXPECT_EQ(status(StatusField::Name), "Vorlage_ZG2");
    EXPECT_EQ(status(StatusField::Kind), "erweiterter Zeichensatz 2K");
    // The two template items exclude each other, so both marks are checked: one set, the other
    // gone.
    EXPECT_TRUE(window->action(CmdTemplateExtended)->isChecked());
    EXPECT_FALSE(window->action(CmdTemplateStandard)->isChecked());
}

// Each item with its check mark, its keys and whether it can be chosen right now.
QStringList menuItems(QMenuBar* bar) {
    // Flattens the menu bar into one list, so that a single comparison covers order, separators
    // and state. A top entry without a menu adds just its own text.
    QStringList seen;
    for (QAction* top : bar->actions()) {
        seen << top->text();
        if (!top->menu()) continue;
        for (QAction* a : top->menu()->actions()) {
            if (a->isSeparator()) {
                seen << "-";
                continue;
            }
            // The parts are put together in a fixed order: check mark, text, keys, "(aus)" for a
            // disabled item. An item with two shortcuts and nothing to redo gives
            // "&Wiederherstellen Ctrl+Y Ctrl+Shift+Z (aus)". PortableText keeps the key names
            // independent of language and platform.
            QString item = (a->isChecked() ? "[x] " : "") + a->text();
            QStringList keys;
            for (const QKeySequence& k : a->shortcuts())
                keys << k.toString(QKeySequence::PortableText);
            if (!keys.isEmpty()) item += " " + keys.join(" ");
            if (!a->isEnabled()) item += " (aus)";
            seen << item;
        }
    }
    return seen;
}

TEST_F(WindowTest, MenuItemsInOrderWithChecks) {
    start();
    // The state belongs to a window just opened: nothing to undo or redo, black-and-white and the
    // standard template checked. Any new menu item has to be added here at its exact place.
    const QStringList expected = {"&Datei",
                                  "Info",
                                  "-",
                                  "Beenden",
                                  "B&earbeiten",
                                  "&Rückgängig Ctrl+Z (aus)",
                                  "&Wiederherstellen Ctrl+Y Ctrl+Shift+Z (aus)",
                                  "-",
                                  "&Kopieren Ctrl+C",
                                  "&Einfügen Ctrl+V",
                                  "-",
                                  "&Links/rechts spiegeln",
                                  "&Oben/unten spiegeln",
                                  "&Um 90° drehen",
                                  "&Bildschirm",
                                  "[x] schwarz-weiss",
                                  "grün",
                                  "-",
                                  "invers",
                                  "&Zeichensatz",
                                  "[x] Vorlage Standard",
                                  "Vorlage Erweitert (mit Grafik-Teil)",
                                  "-",
                                  "aus Datei laden",
                                  "-",
                                  "in Datei speichern unter...",
                                  "E&xtras",
                                  "Schrift importieren...",
                                  "-",
                                  "Als Bild exportieren...",
                                  "Als PSF-Schrift exportieren...",
                                  "-",
                                  "Für zwei 1K-EPROMs aufteilen... (aus)",
                                  "Aus zwei 1K-Hälften laden...",
                                  "-",
                                  "Als Intel-HEX speichern...",
                                  "Als S-Record speichern...",
                                  "-",
                                  "Prüfsummen...",
                                  "-",
                                  "Probetext...",
                                  "&Fotografieren",
                                  "&Hilfe"};
    EXPECT_EQ(menuItems(window->menuBar()), expected);
}

TEST_F(WindowTest, ControlsSitOnThePixelLayout) {
    start();
    EXPECT_EQ(window->canvas()->size(), QSize(780, 390));
    EXPECT_EQ(window->button(BtnShiftUp)->geometry(), QRect(683, 88, 18, 20));
    EXPECT_EQ(window->button(BtnCommit)->geometry().topLeft(), QPoint(630, 154));
    EXPECT_EQ(window->codeField()->geometry().topLeft(), QPoint(698, 16));
    // The status fields end at 420 and 525 pixels.
    const auto* name = window->statusLabel(StatusField::Name);
    const auto* size = window->statusLabel(StatusField::Size);
    // A label's own coordinates start at its left edge, so the point at x = width is mapped into
    // the window. That is the first column past the label, which makes the expected 420 and 525
    // exclusive right edges.
    const int nameRight = name->mapTo(window.get(), QPoint(name->width(), 0)).x();
    const int sizeRight = size->mapTo(window.get(), QPoint(size->width(), 0)).x();
    EXPECT_EQ(nameRight, 420);
    EXPECT_EQ(sizeRight, 525);
}

TEST_F(WindowTest, TabGoesThroughTheButtonsInTableOrder) {
    start();
    const int order[] = {BtnShiftUp, BtnShiftLeft, BtnEditingHelp, BtnShiftRight, BtnShiftDown,
                         BtnInvert,  BtnSetAll,    BtnCommit,      BtnUndo};
    // Both buttons start disabled, and Tab passes over disabled widgets, so without these two
    // lines the walk would miss the end of the table.
    window->button(BtnCommit)->setEnabled(true);
    window->button(BtnUndo)->setEnabled(true);
    window->button(BtnShiftUp)->setFocus();
    // Starts at 1 because order[0] already has the focus. Each key press goes to the widget
    // focused at that moment, so one wrong step also puts the following ones out of place.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), window->button(order[i])) << i;
    }
    // Enter clicks the focused button only: no other button stands in as the default.
    for (int id : order) {
        // The focused button is left out, since only the others must not act as the default. After
        // a complete walk that is BtnUndo, the last in the table.
        if (window->button(id) == QApplication::focusWidget()) continue;
        EXPECT_FALSE(window->button(id)->isDefault()) << id;
    }
}

TEST_F(WindowTest, LargeLayoutMovesTheEditButtonsDown) {
    start("", DialogVariant::Large);
    // Only the vertical position differs from the small layout: x stays 683 while y goes from 88
    // to 250.
    EXPECT_EQ(window->button(BtnShiftUp)->geometry().topLeft(), QPoint(683, 250));
}

TEST_F(WindowTest, ClicksSelectAndRefuse) {
    start();
    // The clicks on codes follow a grid of 20 pixels across and 32 down, starting at 70, 60 for
    // 00h. So 70 + 20 * 5 = 170 in the first row is 05h.
    click({170, 60});
    EXPECT_EQ(window->codeField()->text(), "05h");

    SeenBox seen;
    answerNextBox("OK", &seen);
    // This is the cell of 00h, one of the refused control codes. The click returns only after the
    // box has been answered, and the selection must still be 05h then.
    click({70, 60});
    EXPECT_EQ(seen.caption, "Fehler");
    EXPECT_EQ(seen.text,
              QString::fromUtf8(
                  "Keine Bearbeitung möglich, da Steuerzeichen!\n(00...04, 20h...24h, 5Fh, 7Fh)"));
    EXPECT_EQ(window->codeField()->text(), "05h");
}

TEST_F(WindowTest, MagnifierClickAndShiftChangeTheRows) {
    start();
    click({170, 60});                  // 05h: 80h in rows 0 to 6
    click({600, 48}, Qt::LeftButton);  // column 7, row 0
    QTest::qWait(30);
    // Column 0 is the highest bit and column 7 the lowest, so the click adds 01h to 80h.
    EXPECT_EQ(window->core().edit().workingRows[0], 0x81);
    QTest::mouseClick(window->button(BtnShiftLeft), Qt::LeftButton);
    QTest::qWait(30);
    // 81h is 1000 0001. Shifting left drops the bit in column 0 instead of bringing it back in
    // column 7, which leaves 0000 0010, or 02h.
    EXPECT_EQ(window->core().edit().workingRows[0], 0x02);
    // The set is still the template the window opened with: its changed rows can be undone, but
    // there is nothing to commit to here.
    EXPECT_TRUE(window->button(BtnUndo)->isEnabled());
    EXPECT_FALSE(window->button(BtnCommit)->isEnabled());
}

TEST_F(WindowTest, SpaceOnTheFocusedUpButtonShiftsUp) {
    start();
    click({70 + 20 * 1, 60 + 32 * 6});  // 61h 'a', empty rows 0 and 1
    window->button(BtnShiftUp)->setFocus();
    // Kept from before the key press: shifting up gives each row the content of the one below, so
    // the new row 1 must equal the old row 2.
    const auto before = window->core().edit().workingRows;
    QTest::keyClick(window->button(BtnShiftUp), Qt::Key_Space);
    EXPECT_EQ(window->core().edit().workingRows[1], before[2]);
}

TEST_F(WindowTest, InverseTwiceRestoresColoursAndCheck) {
    start();
    QAction* inverse = window->action(CmdInverse);
    // The starting colour is remembered rather than written out, so the test holds for whatever
    // scheme the window opens with.
    const Rgb pixel = window->core().mode().pixelColour();
    inverse->trigger();
    EXPECT_TRUE(inverse->isChecked());
    EXPECT_NE(window->core().mode().pixelColour(), pixel);
    inverse->trigger();
    EXPECT_FALSE(inverse->isChecked());
    EXPECT_EQ(window->core().mode().pixelColour(), pixel);

    // A checked item chosen again stays checked: the marks follow the core, not Qt.
    window->action(CmdBlackWhite)->trigger();
    EXPECT_TRUE(window->action(CmdBlackWhite)->isChecked());
}

TEST_F(WindowTest, CloseBoxAsksAboutAnUncommittedChange) {
    start();
    // Make a file set with a change.
    const QTemporaryDir dir;
    const QString path = dir.filePath("orb7-window-test.bin");
    // Saving under a name turns the template into a file set. The assertion on the image name
    // below makes sure that this worked before the closing question is tested.
    answerNextFileDialog(path);
    window->action(CmdSaveAs)->trigger();
    ASSERT_EQ(window->core().image().name, path.toStdString());
    // Changes the working rows without committing them, which is what the question on closing
    // depends on.
    QTest::mouseClick(window->button(BtnSetAll), Qt::LeftButton);
    QTest::qWait(30);
    ASSERT_TRUE(window->core().edit().modified);

    SeenBox seen;
    answerNextBox("Abbrechen", &seen);
    // Returns only once the box has been answered. "Abbrechen" must cancel the closing, so the
    // window is still visible afterwards.
    window->close();
    EXPECT_EQ(seen.caption, "Beenden?");
    EXPECT_TRUE(window->isVisible());
}

// Colours are what the finished picture shows, with the inverse switch already applied.
struct PhotoCase {
    const char* name;
    const char* switches;
    QColor pixel;       // lit dots and the selection frame
    QColor background;  // inside the overview box
};
void PrintTo(const PhotoCase& c, std::ostream* os) { *os << c.name; }

class Photo : public WindowTest, public ::testing::WithParamInterface<PhotoCase> {};

// Saves the overview as a BMP, grabs the same area from the canvas and compares the two. The
// selection frame must be the only difference, and it must differ completely.
TEST_P(Photo, ShowsTheOverviewWithoutTheFrame) {
    const PhotoCase& c = GetParam();
    const QTemporaryDir dir;
    start(c.switches, DialogVariant::Small, dir.path());
    // Given without an extension, to show that ".bmp" is added: both the message and the file on
    // disk are looked up with it.
    const QString path = dir.filePath("orb7-window-photo");
    answerNextFileDialog(path);
    SeenBox seen;
    // One trigger brings up the file dialog and then the message box, so both answers have to be
    // waiting before it.
    answerNextBox("OK", &seen);
    window->action(CmdPhoto)->trigger();
    EXPECT_EQ(seen.caption, QString::fromUtf8("Zeichensatz wurde als BMP gespeichert:"));
    EXPECT_EQ(seen.text, path + ".bmp");

    const QImage photo(path + ".bmp");
    ASSERT_EQ(photo.size(), QSize(390, 315));
    QTest::qWait(30);
    // The canvas is grabbed with its frame showing. Converting to RGB32 makes the grab opaque, so
    // an alpha channel cannot count as a difference when whole pixel values are compared.
    const QImage screen = window->canvas()
                              ->grab(QRect(0, 0, 390, 315))
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    // The box outline is black in every scheme, its inside in the background colour.
    EXPECT_EQ(photo.pixelColor(55, 40), QColor(Qt::black));
    EXPECT_EQ(photo.pixelColor(56, 41), c.background);
    // 30h is current: its frame, (61, 145) to (78, 162), is lit on the screen and not in
    // the photo; nothing else differs.
    const auto onFrame = [](int x, int y) {
        // The frame is a one-pixel outline with both ends included. Horizontal sides lie at y 145
        // and 162, vertical ones at x 61 and 78, and each corner belongs to both.
        const bool across = (y == 145 || y == 162) && x >= 61 && x <= 78;
        const bool down = (x == 61 || x == 78) && y >= 145 && y <= 162;
        return across || down;
    };
    EXPECT_EQ(screen.pixelColor(61, 145), c.pixel);
    EXPECT_EQ(photo.pixelColor(61, 145), c.background);
    int differing = 0;
    for (int y = 0; y < 315; ++y)
        for (int x = 0; x < 390; ++x) {
            // Equal pixels are passed over, so each check below concerns a real difference: it
            // must lie on the frame, lit on the screen and in the background colour in the photo.
            if (photo.pixel(x, y) == screen.pixel(x, y)) continue;
            ++differing;
            EXPECT_TRUE(onFrame(x, y)) << "differs off the frame at " << x << ", " << y;
            EXPECT_EQ(screen.pixelColor(x, y), c.pixel) << x << ", " << y;
            EXPECT_EQ(photo.pixelColor(x, y), c.background) << x << ", " << y;
        }
    // The two horizontal sides have 18 pixels each, from 61 to 78. The vertical ones add 16 each,
    // from 146 to 161, because the corners are already counted. The total is 68, and a lower count
    // would mean that part of the frame got into the photo.
    EXPECT_EQ(differing, 18 * 2 + 16 * 2) << "the whole frame differs";
}

const QColor kWhite(255, 255, 255), kBlack(0, 0, 0), kGreen(0, 255, 0), kDarkGreen(0, 64, 0);
// Inverse swaps the pair of its scheme: green on dark green becomes dark green on green, white on
// black becomes black on white.
INSTANTIATE_TEST_SUITE_P(Window, Photo,
                         ::testing::Values(PhotoCase{"Plain", "", kWhite, kBlack},
                                           PhotoCase{"Green", "/G", kGreen, kDarkGreen},
                                           PhotoCase{"Inverse", "/I", kBlack, kWhite},
                                           PhotoCase{"GreenInverse", "/G /I", kDarkGreen, kGreen}),
                         [](const auto& test) { return std::string(test.param.name); });

// Each edit button by its id with its text, in both dialog variants.
TEST_F(WindowTest, EditButtonsCarryTheirTexts) {
    // The ids are written as numbers, so a renumbered button fails here even when all uses of its
    // name still agree with each other.
    const struct {
        int id;
        const char* text;
    } buttons[] = {
        {3032, "^"},
        {3030, "<"},
        {3015, "?"},
        {3031, ">"},
        {3033, "v"},
        {3034, "I"},
        {3035, "A"},
        {3020, "Änderung übernehmen"},
        {3021, "Änderung rückgängig"},
    };
    for (DialogVariant variant : {DialogVariant::Small, DialogVariant::Large}) {
        start("", variant);
        for (const auto& b : buttons) {
            const QPushButton* button = window->button(b.id);
            // Must be fatal: the next line reads the text through this pointer.
            ASSERT_NE(button, nullptr) << b.id;
            EXPECT_EQ(button->text(), QString::fromUtf8(b.text)) << b.id;
        }
    }
}

// A question of the main window blocks that window only: the help dialog, kept above the
// others, must still close, or it would hide the question and leave nothing to click.
TEST_F(WindowTest, HelpStaysUsableWhileTheWindowAsks) {
    start();
    QTest::keyClick(window.get(), Qt::Key_F1);
    // A QPointer turns null when its widget is destroyed, so the dialog may either hide or delete
    // itself on closing without leaving a dangling pointer behind.
    QPointer<QWidget> help;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "Infodialog" && w->isVisible()) help = w;
    ASSERT_TRUE(help);
    // The click further down goes through the dialog's native window, so that window has to be on
    // the screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));

    bool helpClosed = false;
    QString codeWhileAsking;
    onNextModal<QMessageBox>([&](QMessageBox* box) {
        // Through the window system, where modality is enforced.
        auto* ok = help->findChild<QPushButton*>("ok");
        // This overload takes a window handle and a position inside that window, hence the mapping
        // of the button's centre. Clicking the widget directly would deliver the event past the
        // modality check and prove nothing.
        QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {},
                          ok->mapTo(help, ok->rect().center()));
        // Gone and hidden both count as closed. The wait runs the event loop, which has to deliver
        // the click while the question is still open.
        helpClosed = QTest::qWaitFor([&] { return help.isNull() || !help->isVisible(); }, 1000);
        const QPoint cell = window->canvas()->mapTo(window.get(), QPoint(170, 60));
        // Aims at the cell of 05h. If the blocked window took the click, the code field would
        // change from 30h to 05h.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, cell);
        QTest::qWait(20);
        codeWhileAsking = window->codeField()->text();
        // Ends the question. Without it the click on BtnEditingHelp below would not return.
        box->buttons().front()->click();
    });
    window->button(BtnEditingHelp)->click();  // "?": the editing help, a box of the main window

    EXPECT_TRUE(helpClosed);
    EXPECT_EQ(codeWhileAsking, "30h");  // the main window itself took no click meanwhile
}

// "*.*" shows every file, as it does where the texts come from, and letter case does not
// hide an image or a picture.
TEST_F(WindowTest, FileFiltersShowWhatTheirNamesPromise) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Pairs such as satz.bin and SATZ.BIN need a file system that tells upper from lower case,
    // otherwise they would be one file.
    for (const char* name :
         {"ohne_endung", "satz.bin", "SATZ.BIN", "bild.bmp", "BILD.BMP", "font.psf", "FONT.PSF.GZ",
          "font.bdf", "bogen.png", "satz.hex", "satz.s19"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    using Names = std::set<std::string>;
    const struct {
        int command;
        const char* filter;
        Names shown;
    } cases[] = {
        {CmdLoadFile, "Binärdateien (*.bin)", {"satz.bin", "SATZ.BIN"}},
        {CmdLoadFile,
         "Alle Dateien (*.*)",
         {"ohne_endung", "satz.bin", "SATZ.BIN", "bild.bmp", "BILD.BMP", "font.psf", "FONT.PSF.GZ",
          "font.bdf", "bogen.png", "satz.hex", "satz.s19"}},
        {CmdSaveAs, "Binärdateien (*.bin)", {"satz.bin", "SATZ.BIN"}},
        {CmdPhoto, "Bitmapdateien (*.bmp)", {"bild.bmp", "BILD.BMP"}},
        {CmdImportFont,
         "Schriften (*.psf *.psf.gz *.bdf *.png)",
         {"font.psf", "FONT.PSF.GZ", "font.bdf", "bogen.png"}},
        {CmdExportPicture, "PNG-Bilder (*.png)", {"bogen.png"}},
        {CmdExportPsf, "PSF-Schriften (*.psf)", {"font.psf"}},
        {CmdIntelHex, "Intel-HEX (*.hex)", {"satz.hex"}},
        {CmdSRecord, "S-Record (*.s19)", {"satz.s19"}},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        // Both are filled by the callback while the command is still running, so they are complete
        // when the command returns.
        Names shown;
        QStringList offered;
        onNextModal<QFileDialog>([&](QFileDialog* dialog) {
            // "fileTypeCombo" and "listView" are the object names inside Qt's own file dialog.
            // They can be found only when Qt draws the dialog itself, not when the desktop
            // supplies a native one.
            auto* combo = dialog->findChild<QComboBox*>("fileTypeCombo");
            for (int i = 0; combo && i < combo->count(); ++i) offered << combo->itemText(i);
            dialog->setDirectory(dir.path());
            // As the user picks it from the list.
            if (const int i = static_cast<int>(offered.indexOf(QString::fromUtf8(c.filter)));
                i >= 0) {
                combo->setCurrentIndex(i);
                // Setting the index from code does not emit activated, which is the signal the
                // dialog applies its filter on, so it is sent by hand.
                Q_EMIT combo->activated(i);
            }
            auto* view = dialog->findChild<QListView*>("listView");
            const auto names = [&] {
                Names n;
                // Asked for anew on each call, since the file model fills in the background and
                // the root can change after setDirectory.
                const QModelIndex root = view->rootIndex();
                for (int r = 0; r < view->model()->rowCount(root); ++r)
                    n.insert(view->model()->index(r, 0, root).data().toString().toStdString());
                return n;
            };
            (void)QTest::qWaitFor([&] { return names().size() >= c.shown.size(); }, 2000);
            // The wait above ends as soon as enough names are there, so a wrong extra one could
            // still be on its way at that point.
            QTest::qWait(50);  // anything that should not be there has arrived too
            shown = names();
            // Cancels, so no file is picked and the directory keeps the same content for the next
            // case.
            dialog->reject();
        });
        window->core().command(c.command);
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(offered.contains(QString::fromUtf8(c.filter)))
            << offered.join(" | ").toStdString();
    }
}

// The proposal as it stands: the start directory and the set's name.
TEST_F(WindowTest, PhotoUnderTheProposedName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    start("", DialogVariant::Small, dir.path());
    onNextModal<QFileDialog>([](QFileDialog* dialog) {  // the proposal as it stands
        // accept is protected in QFileDialog, so it is called by name through the meta-object.
        // Queued, it runs from the event loop after this callback has returned.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    SeenBox seen;
    answerNextBox("OK", &seen);
    window->core().command(CmdPhoto);

    // The directory comes from start, the name from the template shown in the status bar, and
    // ".bmp" is added to it.
    const QString expected = QDir(dir.path()).filePath("Vorlage_ZG1.bmp");
    EXPECT_EQ(seen.caption, "Zeichensatz wurde als BMP gespeichert:");
    EXPECT_EQ(seen.text.toStdString(), expected.toStdString());
    EXPECT_TRUE(QFile::exists(expected));
}

// Whatever the dialog was asked with comes back as it was: the filter chosen last is offered
// first by the next dialog, and a proposed name keeps its extension.
TEST_F(WindowTest, FileDialogsOfferTheLastFilterAndTheProposedName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString noExtension = dir.filePath("zeichensatz");
    {
        // The inner block closes the file, so all 1024 bytes, the size of a 1K set, are on disk
        // before it is loaded.
        QFile f(noExtension);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1024, 0x18));
    }
    start();
    // Opens a dialog through `open` and lets `look` handle it.
    const auto withDialog = [](const std::function<void()>& open,
                               const std::function<void(QFileDialog*)>& look) {
        // The handler has to be registered before open runs, because open does not return until
        // the dialog is finished.
        onNextModal<QFileDialog>(look);
        open();
    };

    withDialog([&] { window->core().command(CmdLoadFile); },
               [&](QFileDialog* dialog) {
                   auto* combo = dialog->findChild<QComboBox*>("fileTypeCombo");
                   const int all = combo->findText("Alle Dateien (*.*)");
                   ASSERT_GE(all, 0);
                   combo->setCurrentIndex(all);
                   Q_EMIT combo->activated(all);
                   // QFileDialog::selectFile does not overwrite the name field while that field
                   // has the focus, so the focus is taken away first.
                   if (QWidget* focused = dialog->focusWidget()) focused->clearFocus();
                   dialog->selectFile(noExtension);
                   QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
               });
    // Fatal, because the second dialog can offer the remembered filter only if the first one
    // really loaded the file.
    ASSERT_EQ(status(StatusField::Name), noExtension.toStdString());

    QString offered;
    withDialog([&] { window->core().command(CmdLoadFile); },
               [&](QFileDialog* dialog) {
                   // Read before anything is touched: this is the filter the dialog opened with,
                   // not one chosen here.
                   offered = dialog->findChild<QComboBox*>("fileTypeCombo")->currentText();
                   dialog->reject();
               });
    EXPECT_EQ(offered.toStdString(), "Alle Dateien (*.*)");

    // A foreign extension, an upper-case one and none at all, each proposed under the binary
    // filter. An appended ".bin" or a changed case would show in the comparison.
    for (const char* name : {"d.txt", "B.BIN", "ohne"}) {
        SCOPED_TRACE(name);
        QString proposed;
        const std::string path = QDir(dir.path()).filePath(name).toStdString();
        withDialog(
            [&] {
                (void)window->desktop().saveFileName(
                    {"Zeichensatz speichern unter", FileFilter::Binary, path});
            },
            [&](QFileDialog* dialog) {
                // value(0) gives an empty string for an empty selection, so a missing proposal
                // fails the comparison instead of crashing.
                proposed = dialog->selectedFiles().value(0);
                dialog->reject();
            });
        EXPECT_EQ(proposed.toStdString(), path);
    }
}

// While the window waits for an answer it cannot be closed under its question, and the
// question is wide enough that no window manager has to cut its caption short.
TEST_F(WindowTest, AQuestionHoldsItsWindowAndShowsItsWholeCaption) {
    start();
    const QString caption = "Zeichensatz wurde als BMP gespeichert:";
    bool stayed = false;
    int width = 0;
    onNextModal<QMessageBox>([&](QMessageBox* box) {
        // Tries to close the window from inside its own question. The result is noted after the
        // event loop has run, in case the closing takes effect late.
        window->close();
        QTest::qWait(20);
        stayed = window->isVisible();
        // Measured while the box is open, because it no longer exists once messageBox has
        // returned.
        width = box->width();
        box->buttons().front()->click();
    });
    EXPECT_EQ(window->desktop().messageBox(
                  {caption.toStdString(), "x", Buttons::Ok, Answer::Ok, Owner::MainWindow}),
              Answer::Ok);
    EXPECT_TRUE(stayed);
    // The window's font stands in for the title bar's, and the extra 100 pixels leave room for the
    // buttons and borders beside the caption.
    EXPECT_GE(width, QFontMetrics(window->font()).horizontalAdvance(caption) + 100);
}

}  // namespace
}  // namespace orb7::qt
