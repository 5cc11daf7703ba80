/*
 * Carries out the commands of one menu and decides which of its items can be chosen. Commands that
 * only read the set are passed straight on, while the two that replace it also clear the mark
 * showing where the set came from. Nothing is remembered here, so enableExtras() has to run again
 * after the set changes.
 */
#include "app/extras_commands.h"

#include "app/ids.h"
#include "app/set_commands.h"
#include "extras/checksum_box.h"
#include "extras/eprom_commands.h"
#include "extras/export_commands.h"
#include "extras/import_command.h"

namespace orb7 {
namespace {

// A set that came from neither a template nor a set file: no check mark in "Zeichensatz".
void replaced(bool done, Desktop& desktop) {
    // Id 0 matches none of the commands that checkSetSource() compares, so all its marks go. If
    // nothing was replaced, the old mark stays.
    if (done) checkSetSource(desktop, 0);
}

}  // namespace

// The result tells whether the id belongs here, not whether the command succeeded: an import that
// replaced nothing still returns true.
bool extrasCommand(int id, CharSetImage& image, EditState& edit, Desktop& desktop) {
    switch (id) {
        case CmdImportFont:
            replaced(importFontFile(image, edit, desktop), desktop);
            return true;
        case CmdExportPicture:
            exportPicture(image, desktop);
            return true;
        case CmdExportPsf:
            exportPsf(image, desktop);
            return true;
        case CmdSplit:
            splitForEproms(image, desktop);
            return true;
        case CmdJoin:
            replaced(loadFromHalves(image, edit, desktop), desktop);
            return true;
        case CmdIntelHex:
            saveIntelHex(image, desktop);
            return true;
        case CmdSRecord:
            saveSRecord(image, desktop);
            return true;
        case CmdChecksums:
            showChecksums(image, edit, desktop);
            return true;
        case CmdSampleText:
            desktop.showSampleText();
            return true;
        default:
            return false;
    }
}

void enableExtras(const CharSetImage& image, Desktop& desktop) {
    const bool held = image.size != 0;
    // These two bring in a set of their own, so they work without one.
    for (const int id : {CmdImportFont, CmdJoin}) desktop.enableMenuItem(id, true);
    for (const int id :
         {CmdExportPicture, CmdExportPsf, CmdIntelHex, CmdSRecord, CmdChecksums, CmdSampleText})
        desktop.enableMenuItem(id, held);
    desktop.enableMenuItem(CmdSplit, held && image.extended);
}

}  // namespace orb7
