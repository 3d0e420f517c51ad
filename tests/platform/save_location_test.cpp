// Where the save file goes, from the XDG and HOME variables.
#include "platform/save_location.h"

#include <gtest/gtest.h>

namespace yashiki {
namespace {

TEST(SaveLocationTest, FollowsXdgDataHomeThenHomeThenTheWorkingFolder) {
    struct Case {
        const char* xdg_data_home;
        const char* home;
        const char* expected;
    };
    // An empty, unset or relative variable is passed over, so "relative/data" with "/home/u" gives
    // "/home/u/.local/share/yashiki/save.db". When neither variable holds an absolute path, the
    // result is a bare file name, which resolves against the working folder.
    const Case cases[] = {
        {"/data", "/home/u", "/data/yashiki/save.db"},
        {"relative/data", "/home/u", "/home/u/.local/share/yashiki/save.db"},
        {"", "/home/u", "/home/u/.local/share/yashiki/save.db"},
        {nullptr, "/home/u", "/home/u/.local/share/yashiki/save.db"},
        {nullptr, "", "yashiki-save.db"},
        {nullptr, nullptr, "yashiki-save.db"},
        {"", "relative-home", "yashiki-save.db"},
    };
    for (const Case& c : cases) {
        // The null checks matter because building a std::string from a null pointer is undefined
        // behaviour.
        SCOPED_TRACE(std::string(c.xdg_data_home ? c.xdg_data_home : "(unset)") + " / " +
                     (c.home ? c.home : "(unset)"));
        EXPECT_EQ(save_path_for(c.xdg_data_home, c.home), std::filesystem::path(c.expected));
    }
}

}  // namespace
}  // namespace yashiki
