/*
 * Holds the layouts of the main window, the help list and the author dialog as tables fixed at
 * compile time, and hands them out as spans. The main window's two tables are put together by
 * controls() from the shared entries, one cursor label and the edit buttons. mainDialog() adds
 * caption, font and size to the table that dialogControls() returns for the same variant, so the
 * two must keep choosing alike. The spans point into constants of static lifetime, so callers may
 * keep them.
 */
#include "app/dialog_controls.h"

#include <array>

#include "app/ids.h"
#include "dialogs/author_info.h"
#include "dialogs/help_text.h"
#include "texts/texts.h"

namespace orb7 {
namespace {

using K = ControlKind;

// Both variants share everything but the cursor label and the edit buttons' places.
constexpr std::array kCommon{
    ControlSpec{K::Line, 0, "", 0, 0, 520, 1},
    ControlSpec{K::Label, 0, "Zeichen-", 5, 10, 50, 10},
    ControlSpec{K::Label, 0, "Code", 5, 18, 30, 10},
    ControlSpec{K::Frame, 0, "", 36, 24, 221, 167},
    ControlSpec{K::Label, 0, "0", 44, 10, 10, 10},
    ControlSpec{K::Label, 0, "1", 57, 10, 10, 10},
    ControlSpec{K::Label, 0, "2", 70, 10, 10, 10},
    ControlSpec{K::Label, 0, "3", 83, 10, 10, 10},
    ControlSpec{K::Label, 0, "4", 97, 10, 10, 10},
    ControlSpec{K::Label, 0, "5", 110, 10, 10, 10},
    ControlSpec{K::Label, 0, "6", 124, 10, 10, 10},
    ControlSpec{K::Label, 0, "7", 137, 10, 10, 10},
    ControlSpec{K::Label, 0, "8", 151, 10, 10, 10},
    ControlSpec{K::Label, 0, "9", 164, 10, 10, 10},
    ControlSpec{K::Label, 0, "A", 178, 10, 10, 10},
    ControlSpec{K::Label, 0, "B", 191, 10, 10, 10},
    ControlSpec{K::Label, 0, "C", 204, 10, 10, 10},
    ControlSpec{K::Label, 0, "D", 217, 10, 10, 10},
    ControlSpec{K::Label, 0, "E", 230, 10, 10, 10},
    ControlSpec{K::Label, 0, "F", 244, 10, 10, 10},
    ControlSpec{K::Label, 0, "0*", 20, 32, 10, 10},
    ControlSpec{K::Label, 0, "1*", 20, 52, 10, 10},
    ControlSpec{K::Label, 0, "2*", 20, 72, 10, 10},
    ControlSpec{K::Label, 0, "3*", 20, 92, 10, 10},
    ControlSpec{K::Label, 0, "4*", 20, 112, 10, 10},
    ControlSpec{K::Label, 0, "5*", 20, 132, 10, 10},
    ControlSpec{K::Label, 0, "6*", 20, 152, 10, 10},
    ControlSpec{K::Label, 0, "7*", 20, 172, 10, 10},
    ControlSpec{K::Label, 0, "Klicke auf ein Zeichen, um dieses in der Lupe anzuzeigen.", 50, 200,
                300, 10},
    ControlSpec{K::Label, 0, "HEX:", 445, 10, 35, 10},
    ControlSpec{K::CodeField, CtlCodeField, "", 465, 10, 18, 12},
};

// The edit buttons in tab order; the large-font variant has them `dy` units lower.
constexpr std::array<ControlSpec, 9> editButtons(int dy) {
    // The arrows form a cross around BtnEditingHelp with a pitch of 13 units, a 12-unit button and
    // a gap of 1. With dy = 0 BtnShiftUp is at y = 54, with dy = 100 at y = 154; BtnUndo then ends
    // at 110 + 100 + 15 = 225, still inside the dialog height of 240.
    return {{
        {K::Button, BtnShiftUp, "^", 455, 54 + dy, 12, 12},
        {K::Button, BtnShiftLeft, "<", 442, 67 + dy, 12, 12},
        {K::Button, BtnEditingHelp, "?", 455, 67 + dy, 12, 12},
        {K::Button, BtnShiftRight, ">", 468, 67 + dy, 12, 12},
        {K::Button, BtnShiftDown, "v", 455, 80 + dy, 12, 12},
        {K::Button, BtnInvert, "I", 480, 80 + dy, 12, 12},
        {K::Button, BtnSetAll, "A", 429, 80 + dy, 12, 12},
        {K::Button, BtnCommit, "Änderung übernehmen", 420, 95 + dy, 80, 15},
        {K::Button, BtnUndo, "Änderung rückgängig", 420, 110 + dy, 80, 15},
    }};
}

// The size is the shared entries plus 1 cursor label plus the 9 edit buttons, here 31 + 1 + 9 =
// 41. A new button needs the 9 changed here and in editButtons(). A sum that is too small stops
// the build, because the write past the end happens during constant evaluation; one that is too
// large leaves zeroed entries, which read as Line controls without a size.
constexpr auto controls(const ControlSpec& cursorLabel, int buttonsDy) {
    std::array<ControlSpec, kCommon.size() + 1 + 9> all{};
    std::size_t n = 0;
    for (const auto& c : kCommon) all[n++] = c;
    all[n++] = cursorLabel;
    // The buttons are copied in the order of editButtons(), because position in the array is the
    // tab order.
    for (const auto& c : editButtons(buttonsDy)) all[n++] = c;
    return all;
}

constexpr auto kSmall = controls({K::Label, 0, "Kursorzeile>", 260, 110, 38, 10}, 0);
// Only the label's text and width and the shift of 100 units set this table apart from kSmall.
constexpr auto kLarge = controls({K::Label, 0, "Kursor --->", 260, 110, 35, 10}, 100);

constexpr std::array kHelpControls{
    ControlSpec{K::ListBox, HelpList, "", 10, 10, 430, 260},
    ControlSpec{K::Button, HelpOk, help::kOk, 190, 275, 50, 18},
};

constexpr std::array kAuthorControls{
    ControlSpec{K::Label, AuthorTitle, author::kProgramTitle, 8, 5, 140, 15},
    ControlSpec{K::Frame, 0, "", 8, 18, 180, 1},
    ControlSpec{K::Label, 0, author::kAuthorLine, 8, 25, 105, 15},
    ControlSpec{K::Label, 0, author::kEmailLabel, 8, 40, 20, 10},
    ControlSpec{K::Link, AuthorMailLink, author::kMailAddress, 35, 40, 74, 10},
    ControlSpec{K::GroupBox, 0, author::kDownloadGroup, 8, 60, 110, 35},
    ControlSpec{K::Link, AuthorDownload, author::kDownloadField, 18, 74, 90, 10},
    ControlSpec{K::Picture, 0, "", 125, 35, 0, 0},
    ControlSpec{K::DefaultButton, AuthorOk, author::kOk, 70, 100, 53, 15},
};

}  // namespace

std::span<const ControlSpec> dialogControls(DialogVariant variant) {
    if (variant == DialogVariant::Large) return kLarge;
    return kSmall;
}

// The values are matched to the members of DialogSpec by position. Both variants are 520 by 240
// units, but a unit depends on the font, so the pixel size follows from the face and point size
// given here.
DialogSpec mainDialog(DialogVariant variant) {
    if (variant == DialogVariant::Large)
        return {"ZGDialogG", text::kWindowTitle, "Arial", 6, 520, 240, kLarge};
    return {"ZGDialogK", text::kWindowTitle, "MS Sans Serif", 8, 520, 240, kSmall};
}

DialogSpec helpDialog() {
    return {"Infodialog", help::kTitle, "MS Sans Serif", 8, 450, 300, kHelpControls};
}

DialogSpec authorDialog() {
    return {"Autor", author::kCaption, "MS Sans Serif", 8, 195, 120, kAuthorControls};
}

}  // namespace orb7
