// Where the save file goes, from the XDG and HOME variables and the password
// database, and never the working folder.
#include "platform/save_location.h"

#include <gtest/gtest.h>

namespace yashiki {
namespace {

// Runs one table through the path lookup, passing the three candidate folders as arguments, so the
// real environment plays no part. Unset, empty and relative values of the first two fall through
// to the next candidate, and no usable candidate means no path.
TEST(SaveLocationTest, FollowsXdgDataHomeThenHomeThenThePasswordDatabase) {
    struct Case {
        const char* xdg_data_home;
        const char* home;
        const char* password_home;
        const char* expected;  // null: no save file
    };
    // The XDG folder is followed directly by yashiki/save.db, while a home folder gets
    // .local/share in between.
    const Case cases[] = {
        {"/data", "/home/u", "/home/p", "/data/yashiki/save.db"},
        {"relative/data", "/home/u", "/home/p", "/home/u/.local/share/yashiki/save.db"},
        {"", "/home/u", nullptr, "/home/u/.local/share/yashiki/save.db"},
        {nullptr, "/home/u", "/home/p", "/home/u/.local/share/yashiki/save.db"},
        {nullptr, nullptr, "/home/p", "/home/p/.local/share/yashiki/save.db"},
        {nullptr, "", "/home/p", "/home/p/.local/share/yashiki/save.db"},
        {"", "relative-home", "/home/p", "/home/p/.local/share/yashiki/save.db"},
        {nullptr, nullptr, nullptr, nullptr},
        {nullptr, "relative-home", "", nullptr},
    };
    for (const Case& c : cases) {
        // Null pointers are given words first, because a std::string cannot be built from null.
        SCOPED_TRACE(std::string(c.xdg_data_home ? c.xdg_data_home : "(unset)") + " / " +
                     (c.home ? c.home : "(unset)") + " / " +
                     (c.password_home ? c.password_home : "(none)"));
        const auto found = save_path_for(c.xdg_data_home, c.home, c.password_home);
        // A path cannot be built from null either, so the case without a save file is compared
        // with an empty optional.
        if (c.expected == nullptr) {
            EXPECT_EQ(found, std::nullopt);
        } else {
            EXPECT_EQ(found, std::filesystem::path(c.expected));
        }
    }
}

}  // namespace
}  // namespace yashiki
