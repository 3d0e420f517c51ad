// The scene loader on broken scenes: each row writes a few files into a fresh
// assets folder, loads "Bad", and names what the message must contain (the
// file, the JSON path, the problem).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/scene_loader.h"
#include "scene_loader_harness.h"

namespace yashiki::testing {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// One row of the table: the files to write, the scene to load and the text that must turn up in
// the error. Rows are brace-initialised by position, so reordering the fields breaks the table.
struct BadScene {
    // Becomes the last part of the gtest name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    std::string title;
    // Pairs of path and content, with paths relative to the assets root. An empty list leaves
    // scenes/ empty, as the NoSuchScene row needs.
    Files files;
    // Each needle is searched for on its own, so their order and the text between them are not
    // checked. DuplicateName uses this to leave open what stands between "already used at " and
    // the second path. An empty list would check only that the load fails.
    std::vector<std::string> needles;
    // Stands last with a default so that a row can leave it out; only rows that ask for another
    // scene name set it.
    std::string load = "Bad";
};

// Both arguments are pasted in as raw JSON text, without quoting or checks, which lets rows pass
// broken content such as a bare 3. `more_keys` goes in front of "objects", so it must be empty or
// end with a comma: "canvas": [720, 0], gives {"scene": "Bad", "canvas": [720, 0], "objects": []}.
std::string scene_of(const std::string& objects, const std::string& more_keys = "") {
    return R"({"scene": "Bad", )" + more_keys + R"("objects": [)" + objects + "]}";
}
// The "scene" value and the file name agree here, as the loader demands (see SceneNameDiffers), so
// what the row passes in is the only thing wrong.
Files bad(const std::string& objects, const std::string& more_keys = "") {
    return {{"scenes/Bad.json", scene_of(objects, more_keys)}};
}
// One object "Probe" with a Probe component with these fields.
std::string probe_with(const std::string& fields) {
    // The closing text ends the fields object, the component, the component list and the object,
    // in that order. Empty `fields` gives a valid "fields": {}, which bad_button relies on.
    return R"({"name": "Probe", "components": [{"type": "Probe", "fields": {)" + fields + "}}]}";
}
// `more_objects` follows the Probe object directly, so it must be empty or start with a comma, as
// in the UnknownObject row. Probe stays the first object, which keeps the paths built from
// kFieldsAt right.
Files bad_fields(const std::string& fields, const std::string& more_objects = "") {
    return bad(probe_with(fields) + more_objects);
}
// A Probe object and a button object "B" with these handlers.
Files bad_button(const std::string& handlers, const std::string& more_objects = "") {
    // Probe takes index 0 and "B" index 1, so errors about these handlers are expected under
    // /objects/1/button/. `handlers` is the inside of the array: string entries need their own
    // quotes, while HandlerIsANumber passes a bare 3.
    return bad(probe_with("") + R"(, {"name": "B", "button": [)" + handlers + "]}" + more_objects);
}
// Adds a Bad.json that includes the files in `more`. `includes` is the inside of the array, so it
// holds quoted paths separated by commas, relative to scenes/. The object "A" at /objects/0 is the
// one that DuplicateNameAcrossFiles collides with.
Files including(const std::string& includes, Files more) {
    // `more` is taken by value, so the row's list can be extended here and handed back. The
    // position in the list has no effect on loading, because the test writes all files before it
    // loads.
    more.insert(more.begin(), {"scenes/Bad.json",
                               scene_of(R"({"name": "A"})", R"("include": [)" + includes + "], ")});
    return more;
}
// Objects nested `depth` levels deep, the innermost with an empty children list. A depth of 2
// gives {"name": "N0", "children": [{"name": "N1", "children": []}]}. The level number in the name
// keeps the names distinct, so no duplicate name gets in the way of the depth error.
std::string nested_objects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += R"({"name": "N)" + std::to_string(i) + R"(", "children": [)";
    // Closes one children array and one object per level, so this loop must run as often as the
    // one above for the text to stay valid JSON.
    for (int i = 0; i < depth; ++i)
        text += "]}";
    return text;
}
// Bad.json includes c/0.json, which includes 1.json, and so on. The later links have no "c/"
// because an include is relative to the folder of the file that holds it. The last file names one
// that is not written: with 300, files 0 to 299 exist and 299.json asks for 300.json. Together
// with Bad.json that makes 301 files, so the limit of 256 has to be reported before the missing
// file is reached.
Files include_chain(int files) {
    Files chain{{"scenes/Bad.json", scene_of("", R"("include": ["c/0.json"], )")}};
    for (int i = 0; i < files; ++i)
        chain.push_back({"scenes/c/" + std::to_string(i) + ".json",
                         R"({"include": [")" + std::to_string(i + 1) + R"(.json"]})"});
    return chain;
}

// Path prefix for a field of the first component on the first object, which is where probe_with
// puts it. The field name is appended directly, hence the trailing slash.
const std::string kFieldsAt = "Bad.json: /objects/0/components/0/fields/";
// The same for a key inside "image" of the first object.
const std::string kImageAt = "Bad.json: /objects/0/image/";

// Columns count from 1. In MalformedJson the second line starts with a space, "objects" fills
// columns 2 to 10, then come the colon, a space, the bracket and a space, so the stray brace is at
// 15. In NulByte the brace and "scene" take columns 1 to 8 and the NUL is at 9. Rows with a NUL in
// the text give the length (13 and 3) because a string built from a plain literal would stop at
// it. TenMegabytesOfBrackets expects the refusal at the 257th bracket, one past the allowed 256
// levels.
std::vector<BadScene> bad_scenes() {
    // ObjectsTooDeep uses 70 objects to pass the limit of 64. An object and its children array add
    // two levels of JSON, so with the outer two the text is only 142 deep and stays under the
    // 256-level limit, which would otherwise answer first. IntegerBeyond32Bits uses 3000000000
    // because it is above 2147483647 yet still a whole number, unlike the 1.5 row. In
    // HandlerAmbiguous the two components sit on "A" and "C", since the message depends on no
    // object named "Probe" holding one; HandlerOnObjectWithTwo covers that other case.
    return {
        // The text itself.
        {"MalformedJson",
         {{"scenes/Bad.json", "{\"scene\": \"Bad\",\n \"objects\": [ }"}},
         {"Bad.json: line 2, column 15: malformed JSON"}},
        {"NulByte",
         {{"scenes/Bad.json", std::string("{\"scene\"\0: 1}", 13)}},
         {"Bad.json: line 1, column 9: a NUL byte"}},
        {"NulAfterTheDocument",
         {{"scenes/Bad.json", scene_of("") + std::string("\n\0{", 3)}},
         {"Bad.json: line 2, column 1: a NUL byte"}},
        {"EmptyFile", {{"scenes/Bad.json", ""}}, {"Bad.json: line 1, column 1: malformed JSON"}},
        {"InvalidUtf8",
         {{"scenes/Bad.json", "{\"scene\": \"B\xff\"}"}},
         {"Bad.json: line 1", "malformed JSON"}},
        {"NumberOverflow",
         bad_fields(R"("delay": 1e999)"),
         {"Bad.json: malformed JSON: number overflow"}},
        {"TenMegabytesOfBrackets",
         {{"scenes/Bad.json", std::string(10 << 20, '[')}},
         {"Bad.json: line 1, column 257: values nest deeper than 256 levels"}},
        {"DeepArrayInAField",
         bad_fields(R"("numbers": )" + std::string(300, '[') + std::string(300, ']')),
         {"Bad.json: line 1", "nest deeper than 256"}},
        {"DuplicateKey",
         bad(R"({"name": "A", "position": [1, 2], "position": [3, 4]})"),
         {"Bad.json: /objects/0/position: this key appears twice"}},
        {"NotAnObject",
         {{"scenes/Bad.json", "[1, 2]"}},
         {"Bad.json: a scene file must hold a JSON object"}},
        // The top level.
        {"MissingSceneKey",
         {{"scenes/Bad.json", R"({"objects": []})"}},
         {"Bad.json: a scene file needs \"scene\""}},
        {"SceneNameDiffers",
         {{"scenes/Bad.json", R"({"scene": "Other", "objects": []})"}},
         {"Bad.json: /scene: the scene is called \"Other\" but its file is \"Bad.json\""}},
        {"MissingObjects",
         {{"scenes/Bad.json", R"({"scene": "Bad"})"}},
         {"Bad.json: a scene file needs \"objects\""}},
        {"TopLevelTypo",
         {{"scenes/Bad.json", R"({"scene": "Bad", "objects": [], "canvs": [1, 1]})"}},
         {"Bad.json: /canvs: unknown key \"canvs\"; did you mean \"canvas\"?"}},
        {"FlatCanvas",
         bad("", R"("canvas": [720, 0], )"),
         {"Bad.json: /canvas: a canvas needs a positive"}},
        {"NoSuchScene", {}, {"scenes/Missing.json: no such file"}, "Missing"},
        {"SceneNameWithFolder", {}, {"scene name \"../Bad\" must be a plain file name"}, "../Bad"},
        // Objects.
        {"TypoInObjectKey",
         bad(R"({"name": "A", "positon": [1, 2]})"),
         {"Bad.json: /objects/0/positon: unknown key \"positon\"; did you mean \"position\"?"}},
        {"UnknownObjectKey",
         bad(R"({"name": "A", "colour": 1})"),
         {"/objects/0/colour: unknown key \"colour\"; allowed here: name shown position"}},
        {"ObjectsNotAnArray",
         {{"scenes/Bad.json", R"({"scene": "Bad", "objects": {}})"}},
         {"Bad.json: /objects: expected an array, got an object"}},
        {"ObjectIsANumber", bad("3"), {"Bad.json: /objects/0: expected an object, got 3"}},
        {"ChildrenIsANumber",
         bad(R"({"name": "A", "children": 3})"),
         {"Bad.json: /objects/0/children: expected an array, got 3"}},
        {"MissingName",
         bad(R"({"shown": true})"),
         {"Bad.json: /objects/0: an object needs a \"name\""}},
        {"EmptyName", bad(R"({"name": ""})"), {"/objects/0/name: expected a non-empty string"}},
        {"NameWithColon",
         bad(R"({"name": "A:B"})"),
         {"Bad.json: /objects/0/name: an object name may not contain ':'"}},
        {"DuplicateName",
         bad(R"({"name": "A"}, {"name": "B", "children": [{"name": "A"}]})"),
         {"Bad.json: /objects/1/children/0/name: the object name \"A\" is already used at ",
          "Bad.json: /objects/0/name"}},
        {"DuplicateNameAcrossFiles",
         including(R"("Bad/part.json")",
                   {{"scenes/Bad/part.json", R"({"objects": [{"name": "A"}]})"}}),
         {"part.json: /objects/0/name: the object name \"A\" is already used at ",
          "Bad.json: /objects/0/name"}},
        {"ShownNotABoolean",
         bad(R"({"name": "A", "shown": 1})"),
         {"Bad.json: /objects/0/shown: expected true or false, got 1"}},
        {"PositionOfOneNumber",
         bad(R"({"name": "A", "position": [1]})"),
         {"/objects/0/position: expected [x, y] or [x, y, z], got an array"}},
        {"PositionWithAString",
         bad(R"({"name": "A", "position": [1, "2"]})"),
         {"/objects/0/position: entry 1: expected a number, got the string \"2\""}},
        {"NegativeSize",
         bad(R"({"name": "A", "size": [-1, 2]})"),
         {"/objects/0/size: a width or height cannot be negative"}},
        {"ScaleBeyondFloat",
         bad(R"({"name": "A", "scale": 1e300})"),
         {"/objects/0/scale: expected a number within the range of a float"}},
        {"LoudVolume",
         bad(R"({"name": "A", "sound": {"volume": 2}})"),
         {"/objects/0/sound/volume: expected a volume from 0 to 1, got 2"}},
        {"ImageKeyTypo",
         bad(R"({"name": "A", "image": {"pictures": "pictures/room.svg"}})"),
         {kImageAt + "pictures: unknown key \"pictures\"; did you mean \"picture\"?"}},
        {"ObjectsTooDeep",
         bad(nested_objects(70)),
         {"Bad.json: /objects/0/children/0/children/0/", "objects nest deeper than 64 levels"}},
        // Assets and colours.
        {"MissingPicture",
         bad(R"({"name": "A", "image": {"picture": "pictures/nope.svg"}})"),
         {kImageAt + "picture: asset file \"pictures/nope.svg\" does not exist"}},
        {"PictureOutsideAssets",
         bad(R"({"name": "A", "image": {"picture": "../secret.svg"}})"),
         {kImageAt +
          "picture: asset path \"../secret.svg\" must be relative to the assets folder"}},
        {"PictureWithEscapedNul",
         bad(R"({"name": "A", "image": {"picture": "pictures/room.svg\u0000x"}})"),
         {kImageAt + "picture: an asset path may not contain a NUL character"}},
        {"PictureIsANumber",
         bad(R"({"name": "A", "image": {"picture": 7}})"),
         {kImageAt + "picture: expected a picture"}},
        {"MissingMusic",
         bad(R"({"name": "A", "sound": {"music": "sounds/nope.wav"}})"),
         {"/objects/0/sound/music: asset file \"sounds/nope.wav\" does not exist"}},
        {"MissingClipInField",
         bad_fields(R"("clip": "sounds/nope.wav")"),
         {kFieldsAt + "clip: asset file \"sounds/nope.wav\" does not exist"}},
        {"MissingPictureInList",
         bad_fields(R"("pictures": ["pictures/room.svg", "pictures/nope.svg"])"),
         {kFieldsAt + "pictures/1: asset file \"pictures/nope.svg\""}},
        {"ShortHexColour",
         bad(R"({"name": "A", "image": {"color": "#12345"}})"),
         {kImageAt +
          "color: expected \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a], got the string \"#12345\""}},
        {"NonHexColour",
         bad(R"({"name": "A", "image": {"color": "#gg0000"}})"),
         {kImageAt + "color: expected \"#rrggbb\""}},
        {"ChannelAboveOne",
         bad(R"({"name": "A", "image": {"color": [1.5, 0, 0, 1]}})"),
         {kImageAt + "color: colour channel 0 must be a number from 0 to 1, got 1.5"}},
        {"TwoChannels",
         bad(R"({"name": "A", "image": {"color": [1, 0]}})"),
         {kImageAt + "color: expected \"#rrggbb\""}},
        {"PlaceholderColourByName",
         bad(R"({"name": "A", "image": {"picture": {"placeholder": "X", "color": "red"}}})"),
         {kImageAt + "picture/color: expected \"#rrggbb\""}},
        {"PlaceholderWithoutLabel",
         bad(R"({"name": "A", "image": {"picture": {"color": "#ffffff"}}})"),
         {kImageAt + "picture/placeholder: a placeholder needs a label"}},
        // Components and fields.
        {"UnknownComponentType",
         bad(R"({"name": "A", "components": [{"type": "Prob"}]})"),
         {"Bad.json: /objects/0/components/0/type: unknown component type \"Prob\"; did you mean "
          "\"Probe\"?"}},
        {"ComponentWithoutType",
         bad(R"({"name": "A", "components": [{"fields": {}}]})"),
         {"/objects/0/components/0: a component needs a \"type\""}},
        {"ComponentKeyTypo",
         bad(R"({"name": "A", "components": [{"type": "Probe", "field": {}}]})"),
         {"/objects/0/components/0/field: unknown key \"field\"; did you mean \"fields\"?"}},
        {"FieldsNotAnObject",
         bad(R"({"name": "A", "components": [{"type": "Probe", "fields": []}]})"),
         {"/objects/0/components/0/fields: expected an object of field values"}},
        {"UnknownField",
         bad_fields(R"("presess": 1)"),
         {kFieldsAt + "presess: Probe has no field \"presess\"; did you mean \"presses\"?"}},
        {"IntegerGivenString",
         bad_fields(R"("presses": "3")"),
         {kFieldsAt + "presses: Probe.presses: expected an integer, got the string \"3\""}},
        {"IntegerGivenFraction",
         bad_fields(R"("presses": 1.5)"),
         {kFieldsAt + "presses: Probe.presses: expected an integer", "got 1.5"}},
        {"IntegerGiven1e20",
         bad_fields(R"("presses": 1e20)"),
         {kFieldsAt + "presses: Probe.presses: expected an integer", "got 1e+20"}},
        {"IntegerBeyond32Bits",
         bad_fields(R"("presses": 3000000000)"),
         {"from -2147483648 to 2147483647, got 3000000000"}},
        {"NumberGivenBoolean",
         bad_fields(R"("delay": true)"),
         {kFieldsAt + "delay: Probe.delay: expected a number, got true"}},
        {"StringGivenNumber",
         bad_fields(R"("label": 3)"),
         {kFieldsAt + "label: Probe.label: expected a string, got 3"}},
        {"ObjectGivenNumber",
         bad_fields(R"("target": 3)"),
         {kFieldsAt + "target: Probe.target: expected an object name, got 3"}},
        {"ObjectListGivenString",
         bad_fields(R"("targets": "Probe")"),
         {kFieldsAt + "targets: Probe.targets: expected an array of object names"}},
        {"PictureListGivenString",
         bad_fields(R"("pictures": "pictures/room.svg")"),
         {kFieldsAt + "pictures: Probe.pictures: expected an array of pictures"}},
        {"IntListWithFraction",
         bad_fields(R"("numbers": [1, 1.5])"),
         {kFieldsAt + "numbers/1: Probe.numbers: expected an integer", "got 1.5"}},
        {"SourceGivenArray",
         bad_fields(R"("source": [])"),
         {kFieldsAt + "source: Probe.source: expected a name of an object with a sound source"}},
        {"UnknownObject",
         bad_fields(R"("target": "Lamb")", R"(, {"name": "Lamp"})"),
         {kFieldsAt + "target: no object named \"Lamb\" in the scene; did you mean \"Lamp\"?"}},
        {"UnknownObjectInList",
         bad_fields(R"("targets": ["Probe", "Ghost"])"),
         {kFieldsAt + "targets/1: no object named \"Ghost\""}},
        {"SourceWithoutSound",
         bad_fields(R"("source": "Probe")"),
         {kFieldsAt + "source: object \"Probe\" has no sound source; give it \"sound\": {}"}},
        // Buttons.
        {"UnknownHandler",
         bad_button(R"("Probe.Pres")"),
         {"Bad.json: /objects/1/button/0: Probe has no handler \"Pres\"; did you mean \"Press\"?"}},
        {"HandlerOfUnknownType",
         bad_button(R"("Prob.Press")"),
         {"/objects/1/button/0: unknown component type \"Prob\""}},
        {"HandlerWithoutType",
         bad_button(R"("Press")"),
         {"/objects/1/button/0: expected a handler \"Type.Handler\" or \"Object:Type.Handler\", "
          "got the string \"Press\""}},
        {"HandlerIsANumber", bad_button("3"), {"/objects/1/button/0: expected a handler"}},
        {"ButtonNotAnArray",
         bad(R"({"name": "B", "button": "Probe.Press"})"),
         {"/objects/0/button: expected an array"}},
        {"HandlerWithNoComponent",
         bad(R"({"name": "B", "button": ["Probe.Press"]})"),
         {"/objects/0/button/0: no Probe component in the scene"}},
        {"HandlerAmbiguous",
         bad(R"({"name": "A", "components": [{"type": "Probe"}]}, {"name": "C", "components": [{"type": "Probe"}]}, {"name": "B", "button": ["Probe.Press"]})"),
         {"/objects/2/button/0: 2 Probe components in the scene and no object named \"Probe\" "
          "holds one; write \"Object:Probe.Press\""}},
        {"HandlerOnUnknownObject",
         bad_button(R"("Nope:Probe.Press")"),
         {"/objects/1/button/0: no object named \"Nope\""}},
        {"HandlerOnObjectWithoutIt",
         bad_button(R"("B:Probe.Press")"),
         {"/objects/1/button/0: object \"B\" has 0 Probe components"}},
        {"HandlerOnObjectWithTwo",
         bad(R"({"name": "Probe", "components": [{"type": "Probe"}, {"type": "Probe"}], "button": ["Probe.Press"]})"),
         {"/objects/0/button/0: object \"Probe\" has 2 Probe components; a handler must reach "
          "exactly one"}},
        // Included files.
        {"UnknownParent",
         including(R"("Bad/part.json")",
                   {{"scenes/Bad/part.json", R"({"parent": "Nowhere", "objects": []})"}}),
         {"scenes/Bad/part.json: /parent: no object named \"Nowhere\""}},
        {"ParentDeclaredLater",
         including(R"("Bad/p1.json", "Bad/p2.json")",
                   {{"scenes/Bad/p1.json", R"({"parent": "Late"})"},
                    {"scenes/Bad/p2.json", R"({"objects": [{"name": "Late"}]})"}}),
         {"p1.json: /parent: no object named \"Late\" is declared before this file"}},
        {"IncludeCycle",
         including(R"("Bad/a.json")", {{"scenes/Bad/a.json", R"({"include": ["b.json"]})"},
                                       {"scenes/Bad/b.json", R"({"include": ["../Bad.json"]})"}}),
         {"scenes/Bad/b.json: /include/0: include cycle: ", "Bad.json -> ", "Bad/a.json -> ",
          "Bad/b.json -> "}},
        {"IncludesItself", including(R"("Bad.json")", {}), {"Bad.json: /include/0: include cycle"}},
        {"IncludedTwice",
         including(R"("Bad/a.json", "Bad/a.json")", {{"scenes/Bad/a.json", "{}"}}),
         {"Bad.json: /include/1: ", "a.json is already part of the scene"}},
        {"IncludeLeavesAssets",
         including(R"("../../outside.json")", {}),
         {"Bad.json: /include/0: include \"", "outside.json\" leads outside the assets folder"}},
        {"IncludeAbsolute",
         including(R"("/etc/hostname")", {}),
         {"Bad.json: /include/0: an include is a path relative to this file's folder"}},
        {"IncludeMissing",
         including(R"("Bad/none.json")", {}),
         {"Bad.json: /include/0: included file \"", "none.json\" does not exist"}},
        {"IncludeWithEscapedNul",
         including(R"("Bad/a.json\u0000x")", {{"scenes/Bad/a.json", "{}"}}),
         {"Bad.json: /include/0: a file path may not contain a NUL character"}},
        {"IncludeNotAnArray",
         bad("", R"("include": "Bad/a.json", )"),
         {"Bad.json: /include: expected an array of file paths"}},
        {"IncludedFileMalformed",
         including(R"("Bad/a.json")", {{"scenes/Bad/a.json", "{"}}),
         {"scenes/Bad/a.json: line 1, column 2: malformed JSON"}},
        {"IncludedFileIsAString",
         including(R"("Bad/a.json")", {{"scenes/Bad/a.json", "\"x\""}}),
         {"scenes/Bad/a.json: an included file must hold a JSON object"}},
        {"IncludedFileNamesAScene",
         including(R"("Bad/a.json")", {{"scenes/Bad/a.json", R"({"scene": "Bad"})"}}),
         {"scenes/Bad/a.json: /scene: unknown key \"scene\"; allowed here: parent include "
          "objects"}},
        {"TooManyFiles",
         include_chain(300),
         {"/include/0: a scene may be made of at most 256 files"}},
    };
}

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of BadScene.
// Without it a failing row would be printed as a dump of the struct's bytes.
void PrintTo(const BadScene& c, std::ostream* out) {
    *out << c.title;
}

// Empty because it only gives the test access to GetParam(); the folder and the harness are made
// in the test body, anew for each row.
class SceneLoaderErrors : public ::testing::TestWithParam<BadScene> {};

// Runs once per row: writes the files, loads the scene, expects a failure and looks for the
// needles in its message.
TEST_P(SceneLoaderErrors, NameTheFileThePathAndTheProblem) {
    const BadScene& c = GetParam();
    // Declared before the harness so that it is destroyed after it, and the folder is removed only
    // once the harness is gone.
    ScratchAssets scratch;
    // write() creates parent folders, so rows can name nested paths such as scenes/Bad/a.json. It
    // opens the file in binary mode, so NUL and invalid UTF-8 bytes reach the disk as given.
    for (const auto& [path, text] : c.files)
        scratch.write(path, text);
    LoaderHarness harness{scratch.root()};
    auto loaded = harness.load(c.load);
    // Stops the row if the scene loads, because the loop below reads the error of a failed load.
    ASSERT_FALSE(loaded.ok());
    // EXPECT rather than ASSERT, so that one run lists all the missing needles, each with the full
    // message beside it.
    for (const std::string& needle : c.needles)
        EXPECT_NE(loaded.error().find(needle), std::string::npos)
            << "missing: " << needle << "\nin: " << loaded.error();
}

// The lambda replaces gtest's default index with the title, giving names such as
// SceneLoader/SceneLoaderErrors.NameTheFileThePathAndTheProblem/EmptyFile. A single row can then
// be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(SceneLoader, SceneLoaderErrors, ::testing::ValuesIn(bad_scenes()),
                         [](const auto& info) { return info.param.title; });

// A load must gather problems instead of stopping at the first one, and list them in the order of
// the objects they belong to.
TEST(SceneLoaderReport, ListsSeveralProblemsInFileOrder) {
    ScratchAssets scratch;
    // Three objects with one problem each: a misspelt key at index 0, a repeated name at 1 and a
    // handler without a Probe component at 2. The second "A" counts as a duplicate only if the
    // first still claims its name in spite of its bad key.
    scratch.write(
        "scenes/Bad.json",
        scene_of(
            R"({"name": "A", "positon": [1, 2]}, {"name": "A"}, {"name": "B", "button": ["Probe.Press"]})"));
    LoaderHarness harness{scratch.root()};
    auto loaded = harness.load("Bad");
    ASSERT_FALSE(loaded.ok());
    const std::string& message = loaded.error();
    // The offsets serve twice: to show that each problem is present, and to compare their order.
    auto typo = message.find("/objects/0/positon: unknown key");
    auto duplicate = message.find("/objects/1/name: the object name \"A\" is already used");
    auto handler = message.find("/objects/2/button/0: no Probe component");
    // These checks must come before the comparisons. npos is the largest value of its type, so a
    // missing handler error would otherwise pass as the last in order.
    ASSERT_NE(typo, std::string::npos) << message;
    ASSERT_NE(duplicate, std::string::npos) << message;
    ASSERT_NE(handler, std::string::npos) << message;
    EXPECT_LT(typo, duplicate);
    EXPECT_LT(duplicate, handler);
}

// A library that keeps its files reads each once: a later change on disk is
// not seen, while a file that failed is read, and reported, again.
TEST(SceneLoaderKeptFiles, KeptFilesAreReadOnceAndFailuresAgain) {
    ScratchAssets scratch;
    // "more.json" is resolved against the folder of Kept.json, so it means scenes/more.json, the
    // file that is rewritten below.
    scratch.write("scenes/Kept.json",
                  R"({"scene": "Kept", "objects": [{"name": "A"}], "include": ["more.json"]})");
    scratch.write("scenes/more.json", R"({"objects": [{"name": "B"}]})");
    // Cut off after the opening bracket, so it is malformed whenever it is read.
    scratch.write("scenes/Broken.json", R"({"scene": "Broken", "objects": [)");
    LoaderHarness kept{scratch.root()};
    // Switched on before the first load, so that the files read by that load are the ones kept.
    kept.library.keep_files();
    // Works on the same folder but without keep_files(). Its only load comes after the rewrite,
    // which shows what is on disk by then.
    LoaderHarness fresh{scratch.root()};
    // This load reads Kept.json and more.json while the latter still declares "B".
    ASSERT_TRUE(kept.load("Kept").ok());
    // Replaces the whole file, so "B" is no longer on disk and can come only from what the library
    // kept.
    scratch.write("scenes/more.json", R"({"objects": [{"name": "C"}]})");
    auto again = kept.load("Kept");
    ASSERT_TRUE(again.ok()) << again.error();
    // `again` wraps a unique_ptr, so the star reaches the pointer and the arrow the Scene. Finding
    // "B" shows that the included file was kept too, not just the scene file itself.
    EXPECT_NE((*again)->find("B"), nullptr);
    auto reread = fresh.load("Kept");
    ASSERT_TRUE(reread.ok()) << reread.error();
    // Finding "C" confirms that the rewrite took effect. Without this check, the "B" above could
    // also mean that the write had failed.
    EXPECT_NE((*reread)->find("C"), nullptr);
    // The second pass is the important one: after a failure, a library that keeps files must fail
    // again with a message that names the file, not return a scene or an empty error.
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto broken = kept.load("Broken");
        ASSERT_FALSE(broken.ok());
        EXPECT_NE(broken.error().find("Broken.json"), std::string::npos) << broken.error();
    }
}

}  // namespace
}  // namespace yashiki::testing
