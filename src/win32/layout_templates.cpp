/*
 * Translates the core's dialog tables into Windows dialog templates. itemFor gives one control its
 * class and styles, build adds the header and gathers the items, and the public functions pair a
 * table with the window styles of its dialog. The items keep the table's order, which Windows also
 * takes as the tab order.
 */
#include "win32/layout_templates.h"

#include <windows.h>

#include "win32/wide.h"

namespace orb7::win32 {
namespace {

// Kinds that leave windowClass alone keep the default of DialogItem; their SS_ styles are those of
// static controls.
DialogItem itemFor(const ControlSpec& c) {
    DialogItem item;
    item.x = c.x;
    item.y = c.y;
    item.width = c.width;
    item.height = c.height;
    // An id of 0 in the table means that nobody looks the control up: 0 becomes -1, while 7 stays
    // 7.
    item.id = c.id == 0 ? -1 : c.id;  // IDC_STATIC
    item.text = widen(c.text);
    switch (c.kind) {
        case ControlKind::Line:
            item.windowClass = ItemClass::Button;
            item.style = BS_GROUPBOX;
            break;
        case ControlKind::Label:
        case ControlKind::CodeField:
            // WS_GROUP starts a new group at the label, which ends the arrow-key group of the
            // controls before it.
            item.style = SS_LEFT | WS_GROUP;
            break;
        case ControlKind::Frame:
            item.style = SS_BLACKFRAME;
            break;
        case ControlKind::Button:
            item.windowClass = ItemClass::Button;
            item.style = BS_PUSHBUTTON | WS_TABSTOP;
            break;
        case ControlKind::DefaultButton:
            item.windowClass = ItemClass::Button;
            item.style = BS_DEFPUSHBUTTON | WS_TABSTOP;
            break;
        case ControlKind::ListBox:
            item.windowClass = ItemClass::ListBox;
            // A horizontal scroll bar as well: the longer help lines are wider than the list.
            item.style =
                LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_VSCROLL | WS_HSCROLL;
            break;
        case ControlKind::GroupBox:
            item.windowClass = ItemClass::Button;
            item.style = BS_GROUPBOX;
            item.exStyle = WS_EX_TRANSPARENT;
            break;
        case ControlKind::Picture:
            // fitPicture finds the portrait by this type and enlarges the window by the static
            // edge.
            item.style = SS_BITMAP;
            item.exStyle = WS_EX_STATICEDGE;
            item.imageResource = kPortraitResource;
            break;
        case ControlKind::Link:
            // Without SS_NOTIFY a static control lets the mouse through to the dialog, and
            // linkProc would see neither moves nor clicks.
            item.style = SS_LEFT | SS_NOTIFY;
            item.exStyle = WS_EX_TRANSPARENT;
            break;
    }
    return item;
}

DialogTemplate build(const DialogSpec& description, DWORD style, DWORD exStyle = 0) {
    DialogHeader header;
    header.style = style;
    header.exStyle = exStyle;
    header.width = description.width;
    header.height = description.height;
    header.caption = widen(description.caption);
    header.fontFace = widen(description.fontFace);
    header.fontPoints = description.fontPoints;
    std::vector<DialogItem> items;
    // The order must be kept: Tab walks through the controls as they stand here.
    for (const ControlSpec& c : description.controls) items.push_back(itemFor(c));
    return DialogTemplate(header, items);
}

}  // namespace

DialogTemplate mainWindowTemplate(DialogVariant variant) {
    return build(mainDialog(variant), DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_VISIBLE |
                                          WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
}

DialogTemplate helpTemplate() {
    // Kept above other windows (the system-modal style alone does not do that everywhere);
    // no system menu, yet Alt+F4 closes it.
    return build(helpDialog(),
                 DS_MODALFRAME | DS_CENTER | DS_SYSMODAL | WS_POPUP | WS_VISIBLE | WS_CAPTION,
                 WS_EX_TOPMOST);
}

DialogTemplate authorTemplate() {
    // WS_SYSMENU gives this box a close button, which arrives in authorProc as WM_CLOSE.
    return build(authorDialog(),
                 DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU);
}

}  // namespace orb7::win32
