// Every picture the game shows is drawn: no scene file may still carry a
// placeholder rectangle. A failure names the file and the JSON pointer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Reads each .json file under the scenes folder, walks its tree depth-first and gathers the path
// of every object that has a "placeholder" key. The walk appends to a list its caller owns, and
// the test puts the file's relative path before each hit. Nothing fails until all files are read,
// so one run lists every placeholder.
void find_placeholders(const nlohmann::json& value, const std::string& pointer,
                       std::vector<std::string>& found) {
    if (value.is_object()) {
        if (value.contains("placeholder")) found.push_back(pointer);
        for (const auto& [key, child] : value.items())
            find_placeholders(child, pointer + "/" + key, found);
    } else if (value.is_array()) {
        // The index becomes a path step: the fourth element of "/objects" is reported as
        // "/objects/3".
        for (std::size_t i = 0; i < value.size(); ++i)
            find_placeholders(value[i], pointer + "/" + std::to_string(i), found);
    }
}

TEST(ArtTest, NoSceneFileCarriesAPlaceholder) {
    const fs::path scenes = fs::path(YASHIKI_SOURCE_ASSETS_DIR) / "scenes";
    std::vector<std::string> found;
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(scenes)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        std::ifstream in(entry.path());
        std::vector<std::string> here;
        // Malformed JSON makes parse throw, which fails the test instead of skipping the file.
        find_placeholders(nlohmann::json::parse(in), "", here);
        for (const std::string& pointer : here)
            found.push_back(fs::relative(entry.path(), scenes).string() + ": " + pointer);
    }
    // At least three files must have been read; otherwise an empty folder would pass with nothing
    // checked.
    EXPECT_GT(files, 2u) << "no scene files under " << scenes;
    std::string listing;
    for (const std::string& f : found)
        listing += "\n  " + f;
    EXPECT_TRUE(found.empty()) << found.size() << " placeholders left:" << listing;
}

}  // namespace
