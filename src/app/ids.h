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
    CmdImportFont = 4510,
    CmdExportPicture = 4520,
    CmdExportPsf = 4530,
    CmdSplit = 4540,
    CmdJoin = 4550,
    CmdIntelHex = 4560,
    CmdSRecord = 4570,
    CmdChecksums = 4580,
    CmdSampleText = 4590,
    CmdPhoto = 5000,
    CmdHelp = 9999,
    // "Bearbeiten"
    CmdUndoStep = 6001,
    CmdRedoStep = 6002,
    CmdCopy = 6011,
    CmdPaste = 6012,
    CmdFlipLeftRight = 6021,
    CmdFlipTopBottom = 6022,
    CmdRotate = 6023,
    // Ctrl with an arrow key: the neighbouring code in the overview
    CmdCodeLeft = 6031,
    CmdCodeRight = 6032,
    CmdCodeUp = 6033,
    CmdCodeDown = 6034,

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
    switch (control) {
        case Control::CommitButton:
            return BtnCommit;
        case Control::UndoButton:
            return BtnUndo;
        case Control::UndoStepItem:
            return CmdUndoStep;
        case Control::RedoStepItem:
            return CmdRedoStep;
        case Control::RotateItem:
            return CmdRotate;
    }
    return 0;
}

}  // namespace orb7
