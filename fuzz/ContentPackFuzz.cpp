// Feeds arbitrary text to the content pack's reader as one of its family files, as a broken or
// hostile pack would. The first byte picks the file; the rest replaces it in a copy of the real
// pack. No input may crash the reader, and a pack it takes must hold what the game cannot start
// without.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "AssetData/ContentPackReader.h"
#include "AssetData/PersistenceAsset.h"
#include "Engine/ContentFiles.h"
#include "Engine/Log.h"

namespace {

namespace fs = std::filesystem;

fs::path packDir;
std::vector<std::string> originals;  // by family file, as shipped

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setSink([](engine::Log::Level, std::string_view, std::string_view) {});
    packDir = fs::temp_directory_path() / ("quorin-content-fuzz-" + std::to_string(::getpid()));
    fs::remove_all(packDir);
    fs::create_directories(packDir);
    for (const auto& entry : fs::directory_iterator(QUORIN_SOURCE_CONTENT_DIR))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), packDir / entry.path().filename());
    for (std::string_view file : Quorin::ContentPackReader::familyFiles) {
        std::ifstream in(packDir / file, std::ios::binary);
        originals.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    engine::ContentFiles::setRoot(packDir.string());
    std::atexit([] { fs::remove_all(packDir); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    constexpr std::size_t kFiles = std::size(Quorin::ContentPackReader::familyFiles);
    const std::size_t pick = data[0] % kFiles;
    const fs::path file = packDir / Quorin::ContentPackReader::familyFiles[pick];
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data + 1),
                                                                    static_cast<std::streamsize>(size - 1));
    Quorin::PersistenceAsset registry;
    std::vector<engine::JsonError> errors;
    const bool loaded = registry.load(errors);
    check(loaded == errors.empty());
    if (loaded) check(registry.getHero(7) != nullptr && registry.getTower(1) != nullptr);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << originals[pick];
    return 0;
}
