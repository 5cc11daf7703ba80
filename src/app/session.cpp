/*
 * Routes the input of the main window to the code that handles it, and owns the state that code
 * shares: the character set, the edit state and the display mode. open() has to run before other
 * input, since it loads the first set and selects a character. Commands and clicks then change the
 * state through free functions that receive it by reference, and paint() shows the result.
 * Wherever this class itself would drop the set, it first asks about saving through
 * askSaveFirst().
 */
#include "app/session.h"

#include "app/ids.h"
#include "app/paint_handler.h"
#include "app/set_commands.h"
#include "charset/templates.h"
#include "editor/commit.h"
#include "editor/edit_commands.h"
#include "editor/save_first.h"
#include "editor/selection.h"
#include "photo/photo.h"
#include "screen/hit_test.h"
#include "screen/regions.h"
#include "texts/texts.h"

namespace orb7 {

namespace {

// A name other than kExtendedTemplate counts as the standard template.
int templateCommand(std::string_view name) {
    return name == kExtendedTemplate ? CmdTemplateExtended : CmdTemplateStandard;
}

}  // namespace

// Only stores the options and touches no window; the desktop is kept by reference and must outlive
// the session.
Session::Session(Desktop& desktop, const StartOptions& options, std::string startDirectory)
    : desktop_(desktop),
      startTemplate_(options.startTemplate),
      startDirectory_(std::move(startDirectory)) {
    mode_.green = options.green;
    mode_.inverse = options.inverse;
}

void Session::open() {
    desktop_.enableControl(Control::CommitButton, false);
    desktop_.enableControl(Control::UndoButton, false);
    // The set is loaded first, because the status fields below read its kind and name.
    loadTemplate(image_, startTemplate_);
    desktop_.setStatus(StatusField::Kind, std::string(text::kindText(image_.extended)));
    desktop_.setStatus(StatusField::Name, image_.name);
    mode_.photo = false;
    checkSetSource(desktop_, templateCommand(startTemplate_));
    // Code 48, the digit 0 in ASCII. It is set before loadCurrent(), which receives it in edit_.
    edit_.currentCode = 0x30;
    loadCurrent(edit_, image_, desktop_);
    updateDisplayMenu();
}

// Brings all three marks and the colours in step with mode_, so callers change mode_ first and
// then call this.
void Session::updateDisplayMenu() {
    desktop_.checkMenuItem(CmdBlackWhite, !mode_.green);
    desktop_.checkMenuItem(CmdGreen, mode_.green);
    desktop_.checkMenuItem(CmdInverse, mode_.inverse);
    setColours(mode_, desktop_);
}

void Session::switchTemplate(std::string_view name) {
    // A set whose commit could not be written is not thrown away.
    if (askSaveFirst(edit_, image_, desktop_, text::kQuestion, Leaving::Set) != SaveFirst::GoOn)
        return;
    // Cleared only after the question has been settled, so that refusing leaves the pending change
    // marked.
    edit_.modified = false;
    loadTemplate(image_, name);
    desktop_.setStatus(StatusField::Name, image_.name);
    // The edit state still belongs to the previous set until this call, so it comes after
    // loadTemplate() and before the redraw is requested. Unlike open(), this method does not set
    // the code back to 30h.
    loadCurrent(edit_, image_, desktop_);
    desktop_.invalidate(kWholeWindow);
    desktop_.setStatus(StatusField::Kind, std::string(text::kindText(image_.extended)));
    checkSetSource(desktop_, templateCommand(name));
}

// Ids of the main window only: HelpList in the help dialog has the same number as BtnEditingHelp,
// 3015, and would trigger that button's command here.
void Session::command(int id, int notification) {
    if (notification != 0) return;
    switch (id) {
        case CmdInfo:
            desktop_.showAuthorDialog();
            break;
        case CmdHelp:
            desktop_.showHelpDialog();
            break;
        case CmdQuit:
            desktop_.endWindow();
            break;
        case CmdTemplateStandard:
            switchTemplate(kStandardTemplate);
            break;
        case CmdTemplateExtended:
            switchTemplate(kExtendedTemplate);
            break;
        case CmdLoadFile:
            loadFromFile(image_, edit_, desktop_);
            break;
        case CmdSaveAs:
            saveAs(image_, edit_, desktop_);
            break;
        case CmdPhoto:
            takePhoto(mode_, image_, startDirectory_, desktop_);
            break;
        case CmdBlackWhite:
            mode_.green = false;
            updateDisplayMenu();
            break;
        case CmdGreen:
            mode_.green = true;
            updateDisplayMenu();
            break;
        case CmdInverse:
            // This one toggles, while the two colour commands set a fixed value, so choosing green
            // twice leaves it green.
            mode_.inverse = !mode_.inverse;
            updateDisplayMenu();
            break;
        case BtnCommit:
            commit(edit_, image_, desktop_);
            break;
        case BtnUndo:
            undo(edit_, image_, desktop_);
            break;
        case BtnShiftLeft:
            shiftLeft(edit_, image_, desktop_);
            break;
        case BtnShiftRight:
            shiftRight(edit_, image_, desktop_);
            break;
        case BtnShiftUp:
            shiftUp(edit_, image_, desktop_);
            break;
        case BtnShiftDown:
            shiftDown(edit_, image_, desktop_);
            break;
        case BtnInvert:
            invert(edit_, image_, desktop_);
            break;
        case BtnSetAll:
            setAll(edit_, image_, desktop_);
            break;
        case BtnEditingHelp:
            showEditingHelp(desktop_);
            break;
        default:
            break;
    }
}

void Session::leftButton(Point p) {
    if (image_.size == 0) return;
    // The optional is tested, not the code in it, so a click on character 0 counts as a hit as
    // well.
    if (const auto code = hitOverview(p)) {
        selectCode(edit_, image_, desktop_, *code);
        return;
    }
    // The click is passed on as a pending action, which handlePaint() carries out before it draws.
    magnifierClick(edit_, image_, desktop_, p, PendingAction::Set);
}

// The overview is not consulted, so the right button does not select a character.
void Session::rightButton(Point p) {
    if (image_.size == 0) return;
    magnifierClick(edit_, image_, desktop_, p, PendingAction::Clear);
}

void Session::paint(Surface& surface, const Rect& clip) {
    handlePaint(surface, clip, image_, edit_, mode_, desktop_);
}

void Session::helpRequest() { desktop_.showHelpDialog(); }

// Asks as switchTemplate() does, but with the text for quitting.
bool Session::closeRequest() {
    // After Yes with a failed write the window stays, so the change can still be saved
    // under another name.
    return askSaveFirst(edit_, image_, desktop_, text::kQuitQuestion, Leaving::Set) ==
           SaveFirst::GoOn;
}

}  // namespace orb7
