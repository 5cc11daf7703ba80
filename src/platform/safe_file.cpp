#include "platform/safe_file.h"

#include <random>
#include <string>
#include <system_error>

#include "platform/file_site.h"

namespace fs = std::filesystem;

namespace orb7 {
namespace {

using detail::Adopted;
using detail::FileSite;
using detail::Presence;
using detail::TempMade;

// Collisions only come from files left by other saves; a few fresh names get past them.
constexpr int kNameAttempts = 64;

// Short and of one length, so that beside a file of the longest name there is still room
// for it; random, so that leftovers of killed saves cannot use the names up.
std::string randomTempName() {
    static constexpr char kDigits[] = "abcdefghijklmnopqrstuvwxyz234567";
    thread_local std::mt19937_64 engine = [] {
        std::random_device device;
        return std::mt19937_64((std::uint64_t{device()} << 32) ^ device());
    }();
    std::uint64_t bits = engine();
    std::string name = ".orb7-";
    for (int i = 0; i < 10; ++i, bits >>= 5) name += kDigits[bits & 31];
    return name + ".tmp";
}

}  // namespace

bool pathExists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

bool replaceFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
    FileSite site;
    if (!site.locate(path)) return false;
    const Presence presence = site.inspect();
    if (presence == Presence::Refused) return false;
    const bool hadFile = presence == Presence::File;
    if (hadFile && site.hasOtherNames()) return site.writeInPlace(bytes);

    TempMade made = TempMade::NameTaken;
    for (int attempt = 0; attempt < kNameAttempts && made == TempMade::NameTaken; ++attempt)
        made = site.createTemp(randomTempName());
    if (made == TempMade::FolderLocked) return hadFile && site.writeInPlace(bytes);
    if (made != TempMade::Created) return false;

    // From here on every way out but the completed rename removes the temporary file.
    if (!site.writeTemp(bytes)) return false;
    if (hadFile) {
        switch (site.adoptOld()) {
            case Adopted::Done:
                break;
            case Adopted::OwnerRefused:
                // Handing a set someone else owns to whoever saved it is worse than a write
                // that is not atomic.
                site.discardTemp();
                return site.writeInPlace(bytes);
            case Adopted::Failed:
                return false;
        }
    }
    return site.commitTemp();
}

}  // namespace orb7
