/*
 * Gives the tests of the extras a small BDF font, a way to write text files and access to the
 * orb7rom tool. twoGlyphBdf puts its text together from bdfGlyph and the two row tables, so tests
 * can compare imported rows with the tables themselves. Tests ask haveOrb7rom before they call
 * runOrb7rom.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/editor_fixture.h"
#include "support/temp_dir.h"
#include "support/template_file.h"

namespace orb7::test {

// A BDF font of 8 x 8 cells with glyphs for 'A' and 'B' only.
inline constexpr std::uint8_t kBdfA[8] = {0x18, 0x24, 0x42, 0x7E, 0x42, 0x42, 0x42, 0x00};
inline constexpr std::uint8_t kBdfB[8] = {0x7C, 0x42, 0x42, 0x7C, 0x42, 0x42, 0x7C, 0x00};

// The box of 8 rows from -1 has seven rows above the baseline and one below, matching the ascent 7
// and descent 1 in twoGlyphBdf.
inline std::string bdfGlyph(const char* name, int encoding, const std::uint8_t (&rows)[8]) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text = std::string("STARTCHAR ") + name + "\nENCODING " + std::to_string(encoding) +
                       "\nSWIDTH 500 0\nDWIDTH 8 0\nBBX 8 8 0 -1\nBITMAP\n";
    // High digit first: row 7Eh becomes the line "7E".
    for (const std::uint8_t row : rows) text += {kHex[row >> 4], kHex[row & 15], '\n'};
    return text + "ENDCHAR\n";
}

inline std::string twoGlyphBdf() {
    return "STARTFONT 2.1\nFONT -orb7-test-medium-r-normal--8-80-75-75-c-80-iso10646-1\n"
           "SIZE 8 75 75\nFONTBOUNDINGBOX 8 8 0 -1\nSTARTPROPERTIES 2\nFONT_ASCENT 7\n"
           "FONT_DESCENT 1\nENDPROPERTIES\nCHARS 2\n" +
           bdfGlyph("A", 0x41, kBdfA) + bdfGlyph("B", 0x42, kBdfB) + "ENDFONT\n";
}

inline void writeText(const std::string& path, const std::string& text) {
    writeBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// orb7rom as built beside the editor, when it is; its exit status.
inline bool haveOrb7rom() {
#ifdef ORB7ROM
    return true;
#else
    return false;
#endif
}

inline int runOrb7rom(const std::string& arguments) {
#ifdef ORB7ROM
    const std::string command = std::string("\"") + ORB7ROM + "\" " + arguments + " 2>&1";
    return std::system(command.c_str());
#else
    // Fails the test and returns a status other than 0, so a caller that did not ask haveOrb7rom
    // cannot pass unnoticed.
    ADD_FAILURE() << "orb7rom is not built";
    (void)arguments;
    return -1;
#endif
}

// Single quotes keep spaces in a path together for a POSIX shell; the path itself may hold no
// single quote.
inline std::string quoted(const std::string& path) { return "'" + path + "'"; }

}  // namespace orb7::test
