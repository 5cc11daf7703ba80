#pragma once

#include "platform/desktop.h"

namespace orb7 {

// Command and control ids; the numbers are fixed.
enum Id : int {
    CmdInfo = 2001,
    CmdQuit = 1010,
    CmdBlackWhite = 3001,
    CmdGreen = 3002,
    CmdInverse = 3003,
    CmdTemplateStandard = 4010,
    CmdTemplateExtended = 4020,
    CmdLoadFile = 4030,
    CmdSaveAs = 4040,
    CmdPhoto = 5000,
    CmdHelp = 9999,

    CtlCodeField = 3005,
    BtnEditingHelp = 3015,
    BtnCommit = 3020,
    BtnUndo = 3021,
    BtnShiftLeft = 3030,
    BtnShiftRight = 3031,
    BtnShiftUp = 3032,
    BtnShiftDown = 3033,
    BtnInvert = 3034,
    BtnSetAll = 3035,

    // Help dialog
    HelpList = 3015,
    HelpOk = 3010,
    // Author dialog
    AuthorOk = 3000,
    AuthorTitle = 3080,
    AuthorMailLink = 3081,
    AuthorDownload = 3082,
};

// The id of a control that the Desktop names.
constexpr int controlId(Control control) {
    return control == Control::CommitButton ? BtnCommit : BtnUndo;
}

}  // namespace orb7
