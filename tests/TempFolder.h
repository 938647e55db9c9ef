#pragma once
// A fresh folder of its own under the system's temporary folder, removed with all it holds when
// its owner goes. Shared by the tests and the benchmarks.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace tissage {

class TempFolder {
public:
    // `prefix` names the folder: "tissage-loom" gives <base>/tissage-loom-XXXXXX, the base
    // being the system's temporary folder unless another is given.
    explicit TempFolder(const std::string& prefix,
                        const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
        std::string pattern = (base / (prefix + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) != nullptr)
            path_ = pattern;
    }
    ~TempFolder() {
        if (path_.empty())
            return;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // False when no folder could be made; path() is then empty.
    bool exists() const { return !path_.empty(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace tissage
