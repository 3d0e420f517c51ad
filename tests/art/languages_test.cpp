// The pictures by language: every picture with words has a copy in every language under
// assets/lang/<code>/ (and none left in the common folder), words are outlined in the
// pictures rather than set in a font at run time, and the real scenes find every picture
// they name in every language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "host/check_scene.h"
#include "platform/assets.h"

namespace yashiki::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = YASHIKI_SOURCE_ASSETS_DIR;

std::set<std::string> files_under(const fs::path& top) {
    std::set<std::string> files;
    if (!fs::is_directory(top)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(top))
        if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), top).string());
    return files;
}

TEST(ArtLanguages, EveryPictureWithWordsExistsInEveryLanguage) {
    std::set<std::string> with_words;
    for (std::string_view code : kLanguages)
        with_words.merge(files_under(kAssets / "lang" / std::string(code)));
    EXPECT_TRUE(with_words.contains("pictures/hints/page-00.svg"));
    EXPECT_TRUE(with_words.contains("pictures/menu/hints.svg"));
    for (const std::string& rel : with_words) {
        for (std::string_view code : kLanguages)
            EXPECT_TRUE(fs::is_regular_file(kAssets / "lang" / std::string(code) / rel))
                << rel << " has no copy in lang/" << code;
        EXPECT_FALSE(fs::exists(kAssets / rel)) << rel << " is also left in the common folder";
    }
}

TEST(ArtLanguages, NoPictureSetsWordsInAFontAtRunTime) {
    std::size_t pictures = 0;
    for (const fs::path& top : {kAssets / "pictures", kAssets / "ads", kAssets / "lang"}) {
        for (const auto& entry : fs::recursive_directory_iterator(top)) {
            if (entry.path().extension() != ".svg") continue;
            ++pictures;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            EXPECT_EQ(text.str().find("<text"), std::string::npos)
                << fs::relative(entry.path(), kAssets) << " sets words in a font";
        }
    }
    EXPECT_GT(pictures, 100u);
}

TEST(ArtLanguages, TheRealScenesFindEveryPictureInEveryLanguage) {
    for (const char* scene : {"TitleScene.json", "GameScene.json"}) {
        auto problems = check_scene_file(kAssets / "scenes" / scene, kAssets);
        EXPECT_FALSE(problems) << *problems;
    }
}

}  // namespace
}  // namespace yashiki::testing
