/*
 * Replaces the current set with bytes from outside and writes a list of codes as text with
 * neighbouring codes drawn together. The image is filled first, and the edit state and the status
 * fields are then set from it.
 */
#include "extras/adopt_set.h"

#include <algorithm>

#include "screen/regions.h"
#include "texts/texts.h"

namespace orb7 {

void adoptSet(CharSetImage& image, EditState& edit, Desktop& desktop,
              std::span<const std::uint8_t> bytes, const std::string& name) {
    clearImage(image);
    std::copy(bytes.begin(), bytes.end(), image.buffer.begin());
    image.size = static_cast<std::uint32_t>(bytes.size());
    image.extended = image.size == kExtendedSize;
    image.readOnly = true;
    image.name = name;
    edit.modified = false;
    loadCurrent(edit, image, desktop);
    desktop.invalidate(kWholeWindow);
    desktop.setStatus(StatusField::Name, image.name);
    desktop.setStatus(StatusField::Kind, std::string(text::kindText(image.extended)));
}

std::string codeRanges(const std::vector<int>& codes) {
    std::string text;
    for (std::size_t i = 0; i < codes.size();) {
        // For the codes 0, 1, 2 and 7, j runs to index 2 and a range is written; the next pass
        // starts at 7, where j stays at i.
        std::size_t j = i;
        while (j + 1 < codes.size() && codes[j + 1] == codes[j] + 1) ++j;
        if (!text.empty()) text += ", ";
        text += codeFieldText(codes[i]);
        if (j > i) text += "..." + codeFieldText(codes[j]);
        i = j + 1;
    }
    return text;
}

}  // namespace orb7
