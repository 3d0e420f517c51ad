// The privacy link opens its setting's address, and only an https one.
#include <gtest/gtest.h>

#include <ostream>

#include "shell/code_scene.h"
#include "shell/title_manager.h"

namespace yashiki {
namespace {

using testing::CodeScene;

// Checks which privacy settings AAPush_Puraibasi() passes on to the browser. Each LinkCase holds a
// setting and whether it should open; the test starts a scene with only a TitleManager in it,
// calls the handler directly and compares the addresses the browser recorded.
struct LinkCase {
    const char* setting;  // nullptr: the setting is missing
    bool opens;
};

// GoogleTest finds this by its name and the argument's namespace and uses it to print the
// parameter. The null check is needed because a null char pointer must not be streamed.
void PrintTo(const LinkCase& c, std::ostream* out) {
    *out << (c.setting != nullptr ? c.setting : "(no setting)");
}

class PrivacyLink : public CodeScene, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(PrivacyLink, OpensOnlyAnHttpsAddress) {
    Settings settings;
    // A null case leaves the key out altogether, which is a different input from the empty string.
    if (GetParam().setting != nullptr)
        settings.values[std::string(TitleManager::kPrivacySetting)] = GetParam().setting;
    start([](Scene& scene, Runtime& runtime) { add<TitleManager>(scene, runtime, "TitleManager"); },
          settings);
    object("TitleManager").component<TitleManager>()->AAPush_Puraibasi();
    std::vector<std::string> expected;
    // An accepted address must arrive unchanged, with its capitals kept; a refused one leaves the
    // list empty.
    if (GetParam().opens) expected.emplace_back(GetParam().setting);
    EXPECT_EQ(browser_.opened(), expected);
}

// The scheme matches in either case, while a bare scheme with nothing after it and an address with
// a space are refused.
INSTANTIATE_TEST_SUITE_P(Settings, PrivacyLink,
                         ::testing::Values(LinkCase{"https://example.com/privacy", true},
                                           LinkCase{"HTTPS://example.com/privacy", true},
                                           LinkCase{"http://example.com/privacy", false},
                                           LinkCase{"javascript:alert(1)", false},
                                           LinkCase{"file:///etc/passwd", false},
                                           LinkCase{"https://", false},
                                           LinkCase{"https://example.com/a b", false},
                                           LinkCase{"", false}, LinkCase{nullptr, false}));

}  // namespace
}  // namespace yashiki
