/*
 * Defines the menu bar, its pull-down menus and the window's extra key shortcuts as constant
 * tables. Each entry ties a text to a command id, and the bar's table refers to the entry tables
 * by span, so those come first. The accessors return views of these constants, which stay valid
 * for the whole run.
 */
#include "app/menu.h"

#include <array>

#include "app/ids.h"
#include "texts/extras_texts.h"

namespace orb7 {
namespace {

constexpr std::array<MenuEntry, 3> kFileMenu{{{CmdInfo, "Info"}, {0, ""}, {CmdQuit, "Beenden"}}};
// Values are matched to members by position, so `false` has to be written out before a list of
// keys. A command may have several keys, as CmdRedoStep does.
constexpr std::array<MenuEntry, 9> kEditMenu{{
    {CmdUndoStep, "&Rückgängig", false, {"Ctrl+Z"}},
    {CmdRedoStep, "&Wiederherstellen", false, {"Ctrl+Y", "Ctrl+Shift+Z"}},
    {0, ""},
    {CmdCopy, "&Kopieren", false, {"Ctrl+C"}},
    {CmdPaste, "&Einfügen", false, {"Ctrl+V"}},
    {0, ""},
    {CmdFlipLeftRight, "&Links/rechts spiegeln"},
    {CmdFlipTopBottom, "&Oben/unten spiegeln"},
    {CmdRotate, "&Um 90° drehen"},
}};
// The first two are alternatives, of which Session checks exactly one; CmdInverse is switched
// independently of them.
constexpr std::array<MenuEntry, 4> kScreenMenu{{{CmdBlackWhite, "schwarz-weiss", true},
                                                {CmdGreen, "grün", true},
                                                {0, ""},
                                                {CmdInverse, "invers", true}}};
// The three checkable entries are the ones checkSetSource() goes through; a further source of sets
// has to be added in both places.
constexpr std::array<MenuEntry, 6> kSetMenu{
    {{CmdTemplateStandard, "Vorlage Standard", true},
     {CmdTemplateExtended, "Vorlage Erweitert (mit Grafik-Teil)", true},
     {0, ""},
     {CmdLoadFile, "aus Datei laden", true},
     {0, ""},
     {CmdSaveAs, "in Datei speichern unter..."}}};

// The count includes the separators. If it were larger than the list, the rest would be zeroed
// entries, and id 0 means a separator.
constexpr std::array<MenuEntry, 14> kExtrasMenu{{{CmdImportFont, text::kImportFontItem},
                                                 {0, ""},
                                                 {CmdExportPicture, text::kExportPictureItem},
                                                 {CmdExportPsf, text::kExportPsfItem},
                                                 {0, ""},
                                                 {CmdSplit, text::kSplitItem},
                                                 {CmdJoin, text::kJoinItem},
                                                 {0, ""},
                                                 {CmdIntelHex, text::kIntelHexItem},
                                                 {CmdSRecord, text::kSRecordItem},
                                                 {0, ""},
                                                 {CmdChecksums, text::kChecksumsItem},
                                                 {0, ""},
                                                 {CmdSampleText, text::kSampleTextItem}}};

// An item has either entries and id 0, or a command id and no entries. "Bearbeiten" takes its
// second letter as mnemonic because "Bildschirm" uses the B.
constexpr std::array<MenuSpec, 7> kMenu{{
    {"&Datei", 0, kFileMenu},
    {"B&earbeiten", 0, kEditMenu},
    {"&Bildschirm", 0, kScreenMenu},
    {"&Zeichensatz", 0, kSetMenu},
    {text::kExtrasMenu, 0, kExtrasMenu},
    {"&Fotografieren", CmdPhoto, {}},
    {"&Hilfe", CmdHelp, {}},
}};

constexpr std::array<Shortcut, 4> kWindowShortcuts{{
    {CmdCodeLeft, "Ctrl+Left"},
    {CmdCodeRight, "Ctrl+Right"},
    {CmdCodeUp, "Ctrl+Up"},
    {CmdCodeDown, "Ctrl+Down"},
}};

}  // namespace

std::span<const MenuSpec> mainMenu() { return kMenu; }

std::span<const Shortcut> windowShortcuts() { return kWindowShortcuts; }

}  // namespace orb7
