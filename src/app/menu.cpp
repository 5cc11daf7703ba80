#include "app/menu.h"

#include <array>

#include "app/ids.h"

namespace orb7 {
namespace {

constexpr std::array<MenuEntry, 3> kFileMenu{{{CmdInfo, "Info"}, {0, ""}, {CmdQuit, "Beenden"}}};
constexpr std::array<MenuEntry, 4> kScreenMenu{{{CmdBlackWhite, "schwarz-weiss", true},
                                                {CmdGreen, "grün", true},
                                                {0, ""},
                                                {CmdInverse, "invers", true}}};
constexpr std::array<MenuEntry, 6> kSetMenu{
    {{CmdTemplateStandard, "Vorlage Standard", true},
     {CmdTemplateExtended, "Vorlage Erweitert (mit Grafik-Teil)", true},
     {0, ""},
     {CmdLoadFile, "aus Datei laden", true},
     {0, ""},
     {CmdSaveAs, "in Datei speichern unter..."}}};

constexpr std::array<MenuSpec, 5> kMenu{{
    {"&Datei", 0, kFileMenu},
    {"&Bildschirm", 0, kScreenMenu},
    {"&Zeichensatz", 0, kSetMenu},
    {"&Fotografieren", CmdPhoto, {}},
    {"&Hilfe", CmdHelp, {}},
}};

}  // namespace

std::span<const MenuSpec> mainMenu() { return kMenu; }

}  // namespace orb7
