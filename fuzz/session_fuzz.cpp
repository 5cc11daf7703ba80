// Whole sessions of the main window: commands, clicks, paints and answers in any order, with
// files of every kind behind the file dialogs.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "app/ids.h"
#include "app/session.h"
#include "charset/templates.h"
#include "editor/selection.h"
#include "fuzz_dir.h"
#include "screen/layout.h"
#include "screen/regions.h"
#include "support/quiet_desktop.h"

namespace fs = std::filesystem;

namespace {

// The loop picks an entry by a byte modulo the length, so adding, removing or moving entries
// changes what saved inputs do. The two bare numbers at the end go to command() like the named
// ids.
constexpr int kCommands[] = {orb7::CmdInfo,
                             orb7::CmdQuit,
                             orb7::CmdBlackWhite,
                             orb7::CmdGreen,
                             orb7::CmdInverse,
                             orb7::CmdTemplateStandard,
                             orb7::CmdTemplateExtended,
                             orb7::CmdLoadFile,
                             orb7::CmdSaveAs,
                             orb7::CmdPhoto,
                             orb7::CmdHelp,
                             orb7::BtnEditingHelp,
                             orb7::BtnCommit,
                             orb7::BtnUndo,
                             orb7::BtnShiftLeft,
                             orb7::BtnShiftRight,
                             orb7::BtnShiftUp,
                             orb7::BtnShiftDown,
                             orb7::BtnInvert,
                             orb7::BtnSetAll,
                             0,
                             4711};

// Deals the fuzzer's bytes out as decisions. Past the end byte() returns 0 instead of failing, so
// a step that begins on the last byte still runs to its end with zeros.
class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    // Two bytes give 0 to 65535, enough for bounds above 256 such as the window's width; with
    // bound 800 the value 801 becomes 1. The bound must be above zero.
    int number(int bound) { return (byte() << 8 | byte()) % bound; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// The paths the file dialogs can return: sets of both sizes, a file of the wrong size, a
// missing file, a folder, a file in a missing folder, fresh names and a link to a set.
std::vector<std::string> prepareFiles(const fs::path& dir) {
    // All inputs of a process share one folder, and an earlier session may have saved into it.
    // Emptying and refilling it makes each input behave the same whatever ran before.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) fs::remove_all(entry.path(), ec);
    const auto normal = orb7::templateBytes(orb7::kStandardTemplate);
    const auto extended = orb7::templateBytes(orb7::kExtendedTemplate);
    orb7::fuzz::writeFile(dir / "normal.bin", normal.data(), normal.size());
    orb7::fuzz::writeFile(dir / "extended.bin", extended.data(), extended.size());
    orb7::fuzz::writeFile(dir / "short.bin", normal.data(), 500);
    fs::create_directory(dir / "folder", ec);
    fs::create_symlink(dir / "normal.bin", dir / "link.bin", ec);
    // The order matters to saved inputs, since the loop chooses a path by its index.
    return {(dir / "normal.bin").string(), (dir / "extended.bin").string(),
            (dir / "short.bin").string(),  (dir / "missing.bin").string(),
            (dir / "folder").string(),     (dir / "nowhere" / "x.bin").string(),
            (dir / "new.bin").string(),    (dir / "photo").string(),
            (dir / "photo.BMP").string(),  (dir / "link.bin").string()};
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// Painting pixel by pixel would take most of the time; what matters here is that nothing is
// drawn off the client area.
class CheckingSurface final : public orb7::Surface {
  public:
    void fillRect(const orb7::Rect& rect, orb7::Rgb) override { check(rect); }
    void outlineRect(const orb7::Rect& rect, orb7::Rgb, orb7::Rgb) override { check(rect); }

  private:
    static void check(const orb7::Rect& rect) {
        // An empty rectangle fails too, so the core has to drop what is clipped away before it
        // calls the surface. The limit is the whole window, not the clip given to paint.
        if (rect.empty() || !orb7::within(rect, orb7::kWholeWindow))
            fail("drawing off the client area");
    }
};

// What holds between any two events.
void checkAlways(const orb7::Session& window) {
    // These rules may not wait for a paint: they must hold as soon as a command, click or answer
    // has been dealt with.
    const orb7::CharSetImage& image = window.image();
    const orb7::EditState& edit = window.edit();
    if (image.size != orb7::kNormalSize && image.size != orb7::kExtendedSize)
        fail("set size neither 1K nor 2K");
    if (edit.currentCode < 0 || edit.currentCode >= orb7::kCodeCount ||
        orb7::isControlCode(edit.currentCode))
        fail("current code out of range or a control code");
    // Whatever changes the set or the current code must also reload the saved rows. Only the rows
    // active for the set's extended flag are compared.
    for (int r = 0; r < orb7::activeRows(image.extended); ++r)
        if (edit.savedRows[static_cast<std::size_t>(r)] !=
            image.buffer[orb7::rowOffset(edit.currentCode, r)])
            fail("saved rows differ from the set");
}

// What a paint of the whole window brings up to date.
void checkAfterPaint(const orb7::Session& window, const orb7::test::QuietDesktop& desktop) {
    // A click may leave work for the next paint, so these values can lag until then. That is why
    // this check follows only paints of the whole window.
    const orb7::CharSetImage& image = window.image();
    const orb7::EditState& edit = window.edit();
    if (desktop.status[1] != std::to_string(image.size)) fail("size field out of date");
    if (edit.pendingAction != orb7::PendingAction::None) fail("pending click left after paint");
    const bool differs = !orb7::rowsEqual(edit.workingRows, edit.savedRows, image.extended);
    // A read-only set never counts as modified, even when the working rows differ from the saved
    // ones.
    if (edit.modified != (differs && !image.readOnly)) fail("modified flag out of step");
}

}  // namespace

// One input is one session: the first byte sets the start options, then each step takes a byte for
// the kind of event and further bytes for its details.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& dir = orb7::fuzz::scratchDir();
    const std::vector<std::string> paths = prepareFiles(dir);
    Input in(data, size);

    const std::uint8_t flags = in.byte();
    orb7::StartOptions options;
    // The three lowest bits are used: a flags byte of 5 starts in green with the extended
    // template, not inverse.
    options.green = flags & 1;
    options.inverse = flags & 2;
    options.startTemplate =
        std::string(flags & 4 ? orb7::kExtendedTemplate : orb7::kStandardTemplate);

    // Declared before the window, so it is destroyed after it.
    orb7::test::QuietDesktop desktop;
    orb7::Session window(desktop, options, dir.string());
    window.open();
    CheckingSurface screen;
    window.paint(screen, orb7::kWholeWindow);
    checkAlways(window);
    checkAfterPaint(window, desktop);

    // The limit of 200 steps bounds the time a long input can take. An empty input still opens the
    // window and paints it twice.
    for (int steps = 0; !in.empty() && steps < 200; ++steps) {
        switch (in.byte() % 9) {
            case 0:
                // The flag is true for just one byte value in 256, so it is seldom set.
                window.command(kCommands[in.byte() % std::size(kCommands)], in.byte() == 0xFF);
                break;
            case 1:
                // x runs from -10 to 789 and y from -10 to 409, so some clicks fall left of or
                // above the client area.
                window.leftButton({in.number(800) - 10, in.number(420) - 10});
                break;
            case 2:
                window.rightButton({in.number(800) - 10, in.number(420) - 10});
                break;
            case 3:
                window.paint(screen, orb7::kWholeWindow);
                checkAfterPaint(window, desktop);
                break;
            case 4: {
                // The four numbers are drawn independently and not put in order, so paint must
                // cope with odd clips. Such a paint need not bring everything up to date, hence no
                // checkAfterPaint.
                const orb7::Rect clip{in.number(800), in.number(400), in.number(800),
                                      in.number(400)};
                window.paint(screen, clip);
                break;
            }
            case 5: {
                constexpr orb7::Answer answers[] = {orb7::Answer::Yes, orb7::Answer::No,
                                                    orb7::Answer::Cancel};
                // The answer is only queued here, ready for a question that a later step may
                // raise.
                desktop.answers.push_back(answers[in.byte() % 3]);
                break;
            }
            case 6: {
                const std::size_t i = in.byte() % (paths.size() + 1);
                // With ten paths the index runs from 0 to 10, and 10 queues an empty result in
                // place of a file name.
                desktop.fileNames.push_back(i < paths.size() ? std::optional(paths[i])
                                                             : std::nullopt);
                break;
            }
            case 7:
                // Neither this nor the quit command ends the loop, so the session has to stay
                // usable afterwards.
                window.closeRequest();
                break;
            case 8: {
                // Clicks on the cells of the overview and the squares of the magnifier.
                const int code = in.byte() % orb7::kCodeCount;
                const int column = in.byte() % 8;
                // Rows go up to 13 whichever template is loaded.
                const int row = in.byte() % 14;
                // Code 0x41 is cell 1 of row 4 and is clicked at 90, 188; square 7 of row 13 lies
                // at 600, 308. The second choice byte is read only when the first is even.
                if (in.byte() & 1)
                    window.leftButton({70 + 20 * (code % 16), 60 + 32 * (code / 16)});
                else if (in.byte() & 1)
                    window.leftButton({460 + 20 * column, 48 + 20 * row});
                else
                    window.rightButton({460 + 20 * column, 48 + 20 * row});
                break;
            }
        }
        checkAlways(window);
    }
    // Inputs may end between a click and its paint; this last one makes the deferred work happen,
    // so it is checked too.
    window.paint(screen, orb7::kWholeWindow);
    checkAlways(window);
    checkAfterPaint(window, desktop);
    return 0;
}
