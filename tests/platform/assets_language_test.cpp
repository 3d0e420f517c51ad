// Pictures by language: a path resolves to the language's copy under lang/<code>/ where one
// exists and to the common file otherwise; switching language re-points the same pictures.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/assets.h"
#include "platform/language.h"
#include "platform/store_test_support.h"

namespace yashiki::testing {
namespace {

namespace fs = std::filesystem;

class AssetsByLanguage : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* file : {"pictures/plain.svg", "lang/en/pictures/sign.svg",
                                 "lang/ja/pictures/sign.svg", "lang/en/pictures/only-en.svg"}) {
            // An output stream does not create folders, so they must exist before the file is
            // written. Folders already made for an earlier file are no error.
            fs::create_directories((dir.path() / file).parent_path());
            std::ofstream(dir.path() / file) << "<svg/>";
        }
    }
    fs::path at(const char* file) const { return dir.path() / file; }

    yashiki::test::TempDir dir;
};

TEST_F(AssetsByLanguage, APathResolvesToTheLanguagesCopyElseToTheCommonFile) {
    AssetLibrary library(dir.path(), "ja");
    auto sign = library.picture("pictures/sign.svg");
    auto plain = library.picture("pictures/plain.svg");
    ASSERT_TRUE(sign && plain);
    EXPECT_EQ((*sign)->file, at("lang/ja/pictures/sign.svg"));
    EXPECT_EQ((*plain)->file, at("pictures/plain.svg"));
    // With Japanese chosen there is neither a common file nor a Japanese copy. The English copy is
    // not used in its place, and the error names the folder that was searched.
    auto missing = library.picture("pictures/only-en.svg");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("nor its copy in lang/ja"), std::string::npos)
        << missing.error();
}

TEST_F(AssetsByLanguage, SwitchingRePointsTheSamePictures) {
    AssetLibrary library(dir.path(), "en");
    // This pointer is taken before the switch and read after it, so set_language must update the
    // existing Picture and not replace it.
    const Picture* sign = *library.picture("pictures/sign.svg");
    EXPECT_EQ(sign->file, at("lang/en/pictures/sign.svg"));
    // An empty result means success. The English-only picture does not stand in the way here,
    // because this library was never asked for it.
    EXPECT_EQ(library.set_language("ja"), std::nullopt);
    EXPECT_EQ(library.language(), "ja");
    EXPECT_EQ(*library.picture("pictures/sign.svg"), sign);
    EXPECT_EQ(sign->file, at("lang/ja/pictures/sign.svg"));
}

TEST_F(AssetsByLanguage, ASwitchThatWouldLoseAPictureChangesNothing) {
    AssetLibrary library(dir.path(), "en");
    // Asking for this picture is what makes the switch to Japanese impossible.
    const Picture* only = *library.picture("pictures/only-en.svg");
    const Picture* sign = *library.picture("pictures/sign.svg");
    auto refused = library.set_language("ja");
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("pictures/only-en.svg"), std::string::npos) << *refused;
    EXPECT_EQ(library.language(), "en");
    EXPECT_EQ(only->file, at("lang/en/pictures/only-en.svg"));
    // The sign has a Japanese copy but must stay English too: a switch moves all the loaded
    // pictures or none.
    EXPECT_EQ(sign->file, at("lang/en/pictures/sign.svg"));
    EXPECT_EQ(library.set_language("fr"), std::optional<std::string>("unknown language \"fr\""));
}

TEST(PreferredLanguage, JapaneseForJaAndEnglishOtherwise) {
    struct Case {
        const char* lc_all;
        const char* lc_messages;
        const char* lang;
        const char* language;
    };
    // The variables are tried in the order LC_ALL, LC_MESSAGES, LANG, and the first that is set
    // and not empty decides alone. "C" in LC_ALL therefore gives English although both others say
    // Japanese. Letter case does not matter, as "JA" shows.
    const Case cases[] = {
        {nullptr, nullptr, "ja_JP.UTF-8", "ja"},   {nullptr, nullptr, "en_GB.UTF-8", "en"},
        {"", "ja_JP.eucJP", "en_US.UTF-8", "ja"},   // an empty variable does not count
        {"C", "ja_JP.UTF-8", "ja_JP.UTF-8", "en"},  // LC_ALL overrides the rest
        {nullptr, nullptr, "fr_FR.UTF-8", "en"},   {nullptr, nullptr, "JA", "ja"},
        {nullptr, nullptr, nullptr, "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(locale_language(c.lc_all, c.lc_messages, c.lang), c.language)
            << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_messages ? c.lc_messages : "-") << " "
            << (c.lang ? c.lang : "-");
    // The browser's list is in order of preference. French is not offered and is passed over, so
    // "ja" wins before "en-US"; in the second list "en-US" comes first and wins over "ja-JP".
    const std::string_view browser_ja[] = {"fr-FR", "ja", "en-US"};
    const std::string_view browser_en[] = {"en-US", "ja-JP"};
    EXPECT_EQ(preferred_language(browser_ja), "ja");
    EXPECT_EQ(preferred_language(browser_en), "en");
    // An empty list falls back to English.
    EXPECT_EQ(preferred_language({}), "en");
}

}  // namespace
}  // namespace yashiki::testing
