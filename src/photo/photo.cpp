#include "photo/photo.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "photo/bmp_file.h"
#include "platform/safe_file.h"
#include "platform/utf8_path.h"
#include "screen/layout.h"
#include "texts/messages.h"
#include "texts/texts.h"

namespace fs = std::filesystem;

namespace orb7 {

std::string proposePhotoName(const std::string& startDirectory, const std::string& setName) {
    // A path would not make a usable name inside another folder, so only its base name counts.
    const fs::path set = pathFromUtf8(setName);
    const std::string base = set.has_parent_path() ? utf8FromPath(set.stem()) : setName;
    return utf8FromPath(pathFromUtf8(startDirectory) / pathFromUtf8(base + ".bmp"));
}

namespace {

// The name as typed, with ".bmp" appended unless it already ends so in any letter case.
std::string withBmpExtension(const std::string& name) {
    constexpr std::string_view ext = ".bmp";
    const bool hasExt =
        name.size() >= ext.size() &&
        std::equal(ext.begin(), ext.end(), name.end() - static_cast<std::ptrdiff_t>(ext.size()),
                   [](char e, char c) { return e == std::tolower(static_cast<unsigned char>(c)); });
    return hasExt ? name : name + std::string(ext);
}

// Steps up to the written file; the caller brings the frame back whatever happens here.
void saveOverview(DisplayMode& mode, const CharSetImage& image, const std::string& startDirectory,
                  Desktop& desktop) {
    const auto chosen = desktop.saveFileName({std::string(text::kPhotoTitle), FileFilter::Picture,
                                              proposePhotoName(startDirectory, image.name)});
    if (!chosen) return;
    const std::string path = withBmpExtension(*chosen);

    if (pathExists(pathFromUtf8(path))) {
        const Answer answer =
            desktop.messageBox({std::string(text::kError), std::string(text::kFileExists),
                                Buttons::YesNo, Answer::No, Owner::MainWindow});
        if (answer != Answer::Yes) return;
    }

    mode.photo = true;
    desktop.invalidate(kWholeWindow);
    desktop.repaintNow();

    if (!writeBmp(desktop, path, kPhotoArea)) {
        desktop.setStatus(StatusField::Name, std::string(text::kStatusError));
        showErrorBox(desktop, text::kCannotOpenId);
        return;
    }
    desktop.messageBox(
        {std::string(text::kPhotoSaved), path, Buttons::Ok, Answer::Ok, Owner::MainWindow});
}

}  // namespace

void takePhoto(DisplayMode& mode, const CharSetImage& image, const std::string& startDirectory,
               Desktop& desktop) {
    saveOverview(mode, image, startDirectory, desktop);
    mode.photo = false;
    desktop.invalidate(kWholeWindow);
}

}  // namespace orb7
