/*
 * Splits an extended set into two half files and joins two halves into a set again. Both
 * directions work out the pair of file names from one name through pairStem and halfNames.
 * Splitting asks for a name, settles overwriting for the pair and hands both files to
 * writeTogether. Joining first settles unsaved work, then decides which file is the low half and
 * which the high one, reads both and joins them. Adopting the result is its last step, which a
 * cancelled dialog or an unusable half never reaches.
 */
#include "extras/eprom_commands.h"

#include <filesystem>
#include <string_view>
#include <vector>

#include "editor/save_first.h"
#include "extras/adopt_set.h"
#include "extras/file_output.h"
#include "formats/eprom_halves.h"
#include "formats/format_error.h"
#include "platform/safe_file.h"
#include "texts/extras_texts.h"
#include "texts/messages.h"
#include "texts/texts.h"

namespace fs = std::filesystem;

namespace orb7 {
namespace {

constexpr std::string_view kLowSuffix = "-lo";
constexpr std::string_view kHighSuffix = "-hi";

std::string splitTitle() { return std::string(text::titleOf(text::kSplitItem)); }
std::string joinTitle() { return std::string(text::titleOf(text::kJoinItem)); }

// The stem without a -lo or -hi it ends in, and which of the two it was.
std::pair<std::string, std::string_view> pairStem(const fs::path& path) {
    // For "satz-lo.bin" this returns "satz" and "-lo", for "satz.bin" it returns "satz" and an
    // empty view. A file called just "-lo.bin" keeps its stem, because something must be left in
    // front of the suffix. The view points at a literal and so outlives the call.
    std::string stem = path.stem().string();
    for (const std::string_view suffix : {kLowSuffix, kHighSuffix})
        if (stem.size() > suffix.size() && stem.ends_with(suffix)) {
            stem.resize(stem.size() - suffix.size());
            return {stem, suffix};
        }
    return {stem, {}};
}

std::string withSuffix(const fs::path& path, const std::string& stem, std::string_view suffix) {
    return (path.parent_path() / (stem + std::string(suffix) + path.extension().string())).string();
}

// What stands in the way of writing both halves: those that exist.
std::vector<std::string> existing(const std::pair<std::string, std::string>& names) {
    std::vector<std::string> present;
    for (const std::string* name : {&names.first, &names.second})
        if (pathExists(*name)) present.push_back(*name);
    return present;
}

// A half read for joining, or nothing after the failure was shown.
std::optional<Bytes> readHalf(Desktop& desktop, const std::string& path) {
    // The limit is twice the size of a half. A file of 1500 bytes is therefore read and then
    // refused by its size, while one above 2048 comes back as TooLarge; both end in the same
    // message.
    FileRead half = readWholeFile(path, kExtendedSize);
    if (half.status == ReadStatus::CannotOpen) {
        desktop.setStatus(StatusField::Name, std::string(text::kStatusError));
        showErrorBox(desktop, text::kCannotOpenId);
        return std::nullopt;
    }
    if (half.status == ReadStatus::TooLarge || half.bytes.size() != kNormalSize) {
        std::error_code ec;
        // Asked of the file system because a read that was too large hands back no bytes to count.
        // If this fails as well, the message gives 0.
        const auto size = fs::file_size(path, ec);
        showFailure(desktop, std::string(text::kNotAHalf) + "\n" + path + "\n" +
                                 describe(failure(Problem::NotAHalf,
                                                  static_cast<std::int64_t>(ec ? 0 : size))));
        return std::nullopt;
    }
    return std::move(half.bytes);
}

}  // namespace

std::pair<std::string, std::string> halfNames(const std::string& path) {
    const fs::path p(path);
    // The suffix is taken off before either one is put on, so both names of a pair lead to the
    // same pair.
    const std::string stem = pairStem(p).first;
    return {withSuffix(p, stem, kLowSuffix), withSuffix(p, stem, kHighSuffix)};
}

void splitForEproms(const CharSetImage& image, Desktop& desktop) {
    if (!image.extended) return;  // the menu offers it for extended sets only
    const auto halves = splitSet({image.buffer.data(), kExtendedSize});
    if (!halves.ok()) return;
    // Kept outside the loop, so that a name proposed after a declined overwrite is still there
    // when the dialog opens again.
    FileRequest request{splitTitle(), FileFilter::Binary, proposedName(image, ".bin")};
    for (;;) {
        const auto path = desktop.saveFileName(request);
        if (!path) return;
        // The name from the dialog is just the base. The files written, and so the ones to test
        // for overwriting, are the two derived from it.
        const auto names = halfNames(*path);
        if (const auto present = existing(names); !present.empty()) {
            // One or two names are present here; the question lists both when there are two.
            std::string list = present.front();
            if (present.size() > 1) list += "\n" + present.back();
            const WriteResult answer = askOverwrite(desktop, present.front(), list);
            if (answer == WriteResult::Declined) {
                request.proposedName = *path;
                continue;
            }
            if (answer == WriteResult::Cancelled) return;
        }
        const FileBytes files[] = {{names.first, halves.value.low},
                                   {names.second, halves.value.high}};
        if (!writeTogether(files)) {
            showFailure(desktop, text::kWriteFailed);
            return;
        }
        desktop.messageBox({splitTitle(),
                            std::string(text::kSplitDone) + "\n" + std::string(text::kLowHalf) +
                                names.first + "\n" + std::string(text::kHighHalf) + names.second,
                            Buttons::Ok, Answer::Ok, Owner::MainWindow});
        return;
    }
}

bool loadFromHalves(CharSetImage& image, EditState& edit, Desktop& desktop) {
    // A set whose commit could not be written is not thrown away.
    if (askSaveFirst(edit, image, desktop, text::kQuestion, Leaving::Set) != SaveFirst::GoOn)
        return false;
    // The question above has settled what becomes of the change, so the flag is cleared before the
    // dialog opens.
    edit.modified = false;
    const auto chosen = desktop.openFileName({joinTitle(), FileFilter::BinaryOrAll, std::string()});
    if (!chosen) return false;

    // The other half by its name where it has one, else from a second dialog.
    const std::string_view suffix = pairStem(fs::path(*chosen)).second;
    const auto [lowName, highName] = halfNames(*chosen);
    // The file chosen first starts out as the low half; the branches below fill in the high half
    // or swap the roles.
    std::string low = *chosen;
    std::string high;
    if (suffix == kLowSuffix && pathExists(highName)) {
        high = highName;
    } else if (suffix == kHighSuffix && pathExists(lowName)) {
        // The high half was chosen: "satz-hi.bin" becomes high and the "satz-lo.bin" beside it
        // becomes low.
        low = lowName;
        high = *chosen;
    } else {
        const auto second =
            desktop.openFileName({joinTitle(), FileFilter::BinaryOrAll, std::string()});
        if (!second) return false;
        high = *second;
    }

    const auto lowBytes = readHalf(desktop, low);
    if (!lowBytes) return false;
    const auto highBytes = readHalf(desktop, high);
    if (!highBytes) return false;
    const auto joined = joinHalves(*lowBytes, *highBytes);
    if (!joined.ok()) {
        showFailure(desktop, describe(joined.error));
        return false;
    }
    // The joined set goes by the name of its low half.
    adoptSet(image, edit, desktop, joined.value, low);
    return true;
}

}  // namespace orb7
