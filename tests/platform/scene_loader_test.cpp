// The scene loader on a good scene: every field kind, includes under a parent,
// forward references, placeholders, colours, buttons with several handlers;
// and randomly damaged copies of it, which must load or fail, never crash.
#include "platform/scene_loader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "scene_loader_harness.h"

namespace yashiki::testing {
namespace {

// Loads the "Good" scene through a LoaderHarness and compares the resulting object tree, component
// fields and button handlers with fixed expectations. The fixture loads a fresh scene before each
// of its tests, and its lookups then dereference without checking for null. A separate test starts
// the same scene in the harness's game and taps it, to see the handlers run. The last test
// rewrites the scene's text in a scratch folder with seeded random damage and accepts either a
// successful load or an error that names the scene.
std::vector<std::string> names_of(const std::vector<SceneObject*>& objects) {
    std::vector<std::string> names;
    for (const SceneObject* o : objects)
        names.push_back(o->name());
    return names;
}

class SceneLoaderGood : public ::testing::Test {
  protected:
    // A fatal failure in here makes GoogleTest skip the test body, so the tests can rely on a
    // loaded scene that holds these eight names.
    void SetUp() override {
        auto loaded = harness.load("Good");
        ASSERT_TRUE(loaded.ok()) << loaded.error();
        scene = std::move(*loaded);
        for (const char* name :
             {"Backdrop", "Probe", "Second", "Panel", "Switch", "Lamp", "Speaker", "Overlay"})
            ASSERT_NE(scene->find(name), nullptr) << name;
    }
    // The name must be one that SetUp has checked; for another name find() may give null, which is
    // dereferenced here.
    SceneObject& at(std::string_view name) const { return *scene->find(name); }
    // Use this only for objects that carry a Probe component, which in these tests means "Probe"
    // and "Second".
    Probe& probe(std::string_view name) const { return *at(name).component<Probe>(); }

    // Declared before the scene, so it is destroyed after it: components in the scene refer to
    // harness.game as their runtime.
    LoaderHarness harness{kLoaderAssets};
    std::unique_ptr<Scene> scene;
};

TEST_F(SceneLoaderGood, PlacesOwnObjectsBeforeIncludedOnesUnderTheirParent) {
    EXPECT_EQ(scene->name(), "Good");
    EXPECT_EQ(scene->canvas().width, 640);
    EXPECT_EQ(scene->canvas().height, 960);
    EXPECT_EQ(names_of(scene->roots()),
              (std::vector<std::string>{"Backdrop", "Probe", "Second", "Panel", "Overlay"}));
    EXPECT_EQ(names_of(at("Panel").children()),
              (std::vector<std::string>{"Switch", "Lamp", "Speaker"}));
    // Five roots and three children of Panel already make eight, so this leaves no room for a
    // stray object or one nested deeper.
    EXPECT_EQ(scene->objects().size(), 8u);
}

TEST_F(SceneLoaderGood, ReadsEveryObjectKey) {
    const auto& backdrop = at("Backdrop");
    ASSERT_TRUE(backdrop.image().has_value());
    EXPECT_EQ(backdrop.image()->picture->key, "pictures/room.svg");
    // Half-range channels are written as a division, about 0.502, because a rounded decimal would
    // be a different float.
    EXPECT_EQ(backdrop.image()->color, (Color{1, 128 / 255.0f, 0, 128 / 255.0f}));
    EXPECT_EQ(backdrop.size().width, 640);
    EXPECT_EQ(at("Probe").position(), (Vec3{10, -20, 3}));
    EXPECT_EQ(at("Probe").scale().x, 2);
    EXPECT_EQ(at("Probe").scale().y, 2);
    // Unequal factors catch a loader that copies x into y; the equal pair on Probe above would
    // not.
    EXPECT_EQ(at("Overlay").scale().x, 0.5f);
    EXPECT_EQ(at("Overlay").scale().y, 2);
    EXPECT_TRUE(at("Panel").clips());
    EXPECT_FALSE(at("Lamp").shown());
    ASSERT_TRUE(at("Lamp").image().has_value());
    const Picture* lamp = at("Lamp").image()->picture;
    // A placeholder carries a label and a colour to draw, where Backdrop's picture is known by the
    // key of its file.
    EXPECT_TRUE(lamp->placeholder());
    EXPECT_EQ(lamp->label, "Lamp");
    EXPECT_EQ(lamp->color, (Color{0, 1, 0, 1}));
    EXPECT_TRUE(at("Speaker").blocks_touches());
    ASSERT_NE(at("Speaker").sound().music, nullptr);
    EXPECT_EQ(at("Speaker").sound().music->key, "sounds/beep.wav");
    EXPECT_EQ(at("Speaker").sound().volume, 0.5f);
    EXPECT_TRUE(at("Switch").shown());
    // Parts an object lacks stay empty optionals: Switch has a button but no image, Backdrop an
    // image but no button.
    EXPECT_FALSE(at("Switch").image().has_value());
    EXPECT_FALSE(at("Backdrop").button().has_value());
}

TEST_F(SceneLoaderGood, BindsEveryFieldKindIncludingForwardReferences) {
    Probe& p = probe("Probe");
    EXPECT_EQ(p.presses, -7);
    EXPECT_EQ(p.delay, 0.25f);
    EXPECT_EQ(p.label, "hello");
    EXPECT_EQ(p.other_scene, "Other");
    // Compares addresses, so the reference must lead to the very object in the tree. Lamp comes
    // from an include and is placed after Probe, so it cannot be resolved in a single pass over
    // the objects in that order.
    EXPECT_EQ(p.target, &at("Lamp"));
    // Lamp is listed twice on purpose: a list keeps its order and its duplicates.
    EXPECT_EQ(p.targets, (ObjectList{&at("Lamp"), &at("Backdrop"), &at("Lamp")}));
    ASSERT_NE(p.picture, nullptr);
    EXPECT_EQ(p.picture->label, "MAE");
    EXPECT_EQ(p.picture->color, (Color{0.2f, 0.4f, 0.6f, 1}));
    // Pictures are shared by identity: the same path or label is the same object.
    EXPECT_EQ(p.pictures, (PictureList{at("Backdrop").image()->picture, p.picture,
                                       at("Backdrop").image()->picture}));
    ASSERT_NE(p.clip, nullptr);
    // Sounds are shared like pictures: the field and Speaker hold the same pointer.
    EXPECT_EQ(p.clip, at("Speaker").sound().music);
    EXPECT_EQ(p.source, &at("Speaker").sound());
    EXPECT_EQ(p.numbers, (IntList{4, 5, 6, 7}));
    EXPECT_EQ(p.later, 0) << "a field the scene does not mention keeps its start value";
    Probe& untouched = probe("Second");
    EXPECT_EQ(untouched.delay, 1);
    // The default list has three entries, while Probe's loaded list above has four, so loading
    // replaces the list instead of filling the default's slots.
    EXPECT_EQ(untouched.numbers, IntList(3));
    EXPECT_EQ(untouched.target, nullptr);
}

TEST_F(SceneLoaderGood, LeavesTheHooksToTheGame) {
    for (const char* name : {"Probe", "Second"}) {
        // Loading only builds and binds. The start and update counters must still be zero, yet the
        // links to the owning object and the runtime, checked below, are already set.
        EXPECT_FALSE(probe(name).started());
        EXPECT_EQ(probe(name).starts, 0);
        EXPECT_EQ(probe(name).updates, 0);
        EXPECT_EQ(&probe(name).object(), &at(name));
        EXPECT_EQ(&probe(name).runtime(), static_cast<Runtime*>(&harness.game));
    }
}

TEST_F(SceneLoaderGood, BindsButtonHandlersInOrderToTheNamedComponents) {
    ASSERT_TRUE(at("Switch").button().has_value());
    // Flattened to pairs so that one comparison covers count, order, target component and handler
    // name. The views point into the handlers' own names and are used only while the scene is
    // alive.
    std::vector<std::pair<Component*, std::string_view>> bound;
    for (const HandlerBinding& b : at("Switch").button()->on_tap)
        bound.emplace_back(b.component, b.handler->name);
    Component* first = &probe("Probe");
    Component* second = &probe("Second");
    // "Press" occurs three times on two components, so neither merging equal names nor binding by
    // name alone would pass.
    EXPECT_EQ(bound, (std::vector<std::pair<Component*, std::string_view>>{{first, "Press"},
                                                                           {second, "Press"},
                                                                           {first, "HideTarget"},
                                                                           {first, "ShowTarget"},
                                                                           {first, "Press"}}));
}

TEST(SceneLoaderGame, ATapRunsTheBoundHandlersInOrder) {
    LoaderHarness harness{kLoaderAssets};
    ASSERT_EQ(harness.game.start("Good"), std::nullopt);
    Scene& scene = harness.game.scene();
    // The point has to fall on Switch, and the effects are checked only after the tick that
    // follows.
    harness.game.tap({0, 100});
    harness.game.tick(0.02);
    // Probe starts at -7 and is pressed twice, giving -5; Second is pressed once, giving 1.
    EXPECT_EQ(scene.find("Probe")->component<Probe>()->presses, -5);
    EXPECT_EQ(scene.find("Second")->component<Probe>()->presses, 1);
    // Hide then show: run in the other order the lamp would stay hidden.
    EXPECT_TRUE(scene.find("Lamp")->shown());
}

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
// which the caller has to check.
std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Damage the good scene at random: bytes overwritten with JSON punctuation,
// or the text cut short. Each copy must load or fail with a message.
TEST(SceneLoaderRobustness, DamagedScenesFailWithAMessageAndNeverCrash) {
    const std::string good = read_file(kLoaderAssets / "scenes" / "Good.json");
    // Besides catching a missing file, this keeps the modulo by the text's size below from
    // dividing by zero.
    ASSERT_FALSE(good.empty());
    ScratchAssets scratch;
    // The folder beside Good.json is copied once and stays intact; only Good.json itself is
    // rewritten in each round.
    std::filesystem::copy(kLoaderAssets / "scenes" / "Good", scratch.root() / "scenes" / "Good",
                          std::filesystem::copy_options::recursive);
    constexpr unsigned kSeed = 20240611;
    SCOPED_TRACE("seed " + std::to_string(kSeed));
    std::mt19937 random(kSeed);
    // Beyond JSON's own characters this holds a control character and the byte 0xff, which never
    // occurs in valid UTF-8.
    const std::string punctuation = "{}[]\":,.-0123456789eE\\ \n\x01\xff";
    int failures = 0;
    for (int round = 0; round < 300; ++round) {
        std::string text = good;
        // Rounds 0, 5, 10 and so on, 60 of the 300, cut the text to between 0 and size - 1 bytes,
        // so it is always shorter.
        if (round % 5 == 0) {
            text.resize(random() % text.size());
        } else {
            // One to three bytes are overwritten. An edit may put back the same character or land
            // in harmless text, so a copy that still loads is not an error.
            for (int edits = 1 + random() % 3; edits > 0; --edits)
                text[random() % text.size()] = punctuation[random() % punctuation.size()];
        }
        scratch.write("scenes/Good.json", text);
        // A new harness in each round, so that no round depends on what an earlier one loaded.
        LoaderHarness harness{scratch.root()};
        auto loaded = harness.load("Good");
        if (loaded.ok()) continue;
        ++failures;
        EXPECT_NE(loaded.error().find("Good"), std::string::npos)
            << "round " << round << ": " << loaded.error();
    }
    // Without this floor the test would also pass if the damage never reached the loader.
    EXPECT_GT(failures, 200) << "the damage should break most copies";
}

}  // namespace
}  // namespace yashiki::testing
