// Drawing draw lists offscreen: letterbox bars, clipped windows over a wide
// stage, tints and alpha, and screenshots written as PNG files.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "desktop/desktop_test_support.h"
#include "frontends/desktop/offscreen.h"
#include "platform/store_test_support.h"

namespace yashiki::desktop {
namespace {

using test::near;
using test::pixel;
using test::Rgb;

// Builds scenes and draw lists in code, renders them without a window and compares the pixels with
// colours worked out by hand. The same stage scene serves both the direct drawing tests and the
// screenshot tests, so one set of coordinates explains most of the sampled points. Scene positions
// are centres, with y growing upwards from the middle of the canvas, while surface pixels count
// down from the top left. The screenshot tests also check what is left on disk when a save fails.
constexpr Rgb kBars{18, 18, 20};
constexpr Rgb kGrey{128, 128, 128};
constexpr Rgb kGreen{0, 255, 0};

// With no parent given the object goes to the scene itself. The image has no picture, so it draws
// as a plain rectangle of the colour.
SceneObject& add_view(Scene& scene, const std::string& name, Vec3 at, Size size, Color color,
                      SceneObject* parent = nullptr) {
    SceneObject* o = scene.create_object(name, parent);
    o->set_position(at);
    o->set_size(size);
    o->image() = ImageElement{nullptr, color};
    return *o;
}

// A grey backdrop, and a clipped 480x640 window at (0, 100) over a stage of
// three views side by side; at stage_x 0 the window frames the green one.
void build_stage(Scene& scene, float stage_x = 0) {
    // A channel of 0.5 is 127.5 out of 255 and comes out as 128, the value of kGrey.
    add_view(scene, "Backdrop", {0, 0, 0}, {720, 1280}, {0.5f, 0.5f, 0.5f, 1});
    SceneObject* window = scene.create_object("Window");
    window->set_position({0, 100, 0});
    window->set_size({480, 640});
    window->set_clips(true);
    SceneObject* stage = scene.create_object("Stage", window);
    stage->set_position({stage_x, 0, 0});
    add_view(scene, "Red", {-480, 0, 0}, {480, 640}, {1, 0, 0, 1}, stage);
    add_view(scene, "Green", {0, 0, 0}, {480, 640}, {0, 1, 0, 1}, stage);
    add_view(scene, "Blue", {480, 0, 0}, {480, 640}, {0, 0, 1, 1}, stage);
}

// The right and bottom edges are excluded: a rectangle at x 160 with width 480 covers pixels 160
// to 639.
bool inside(const PixelRect& r, int x, int y) {
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

// Draws the stage and compares every pixel with what `expected` says it should be.
void expect_pixels(float stage_x, PixelSize output, const std::function<Rgb(int, int)>& expected) {
    Scene scene("Stage");
    build_stage(scene, stage_x);
    auto renderer = OffscreenRenderer::create(output, {});
    ASSERT_TRUE(renderer.ok()) << renderer.error();
    (*renderer)->draw(build_draw_list({&scene, nullptr}), scene.canvas());
    const SDL_Surface& s = (*renderer)->surface();
    // Counts the whole surface but reports just the first five wrong pixels, so that a shifted
    // picture does not flood the log with a million failures.
    int wrong = 0;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x)
            if (pixel(s, x, y) != expected(x, y) && wrong++ < 5)
                ADD_FAILURE() << "pixel " << x << "," << y;
    EXPECT_EQ(wrong, 0);
}

struct StageCase {
    const char* what;
    PixelSize output;
    PixelRect canvas;  // where the canvas lands; bars elsewhere
    PixelRect window;  // where the window lands
};

// In the first case the scale is 1 and the 80 spare columns split into two bars of 40. The
// window's centre is then at x 40 + 360 = 400 and y 640 - 100 = 540, which puts its corner at 160,
// 220. In the last case the scale is 360 / 720 = 0.5, which halves these distances, and the bars
// are (900 - 640) / 2 = 130 high.
const StageCase kStageCases[] = {
    {"wide output, bars left and right", {800, 1280}, {40, 0, 720, 1280}, {160, 220, 480, 640}},
    {"tall output, bars top and bottom", {720, 1500}, {0, 110, 720, 1280}, {120, 330, 480, 640}},
    {"small output at half scale", {360, 900}, {0, 130, 360, 640}, {60, 240, 240, 320}},
};

TEST(OffscreenRender, TheWindowShowsOneViewOfTheStageAndTheBarsFillTheRest) {
    for (const StageCase& c : kStageCases) {
        SCOPED_TRACE(c.what);
        expect_pixels(0, c.output, [&](int x, int y) {
            // The window lies within the canvas, so it has to be tested first.
            return inside(c.window, x, y) ? kGreen : inside(c.canvas, x, y) ? kGrey : kBars;
        });
    }
}

TEST(OffscreenRender, AStageMidSlideIsCutAtTheWindowsEdges) {
    // Slid 200 units left: green's right part and blue's left part share the
    // window, and neither spills past it onto the backdrop.
    const PixelRect canvas{40, 0, 720, 1280};
    const PixelRect window{160, 220, 480, 640};
    const Rgb blue{0, 0, 255};
    expect_pixels(-200, {800, 1280}, [&](int x, int y) {
        // Green's right edge moves from 240 to 40 units right of the centre. The centre is at
        // pixel 400, so blue starts at 440.
        if (inside(window, x, y)) return x < 440 ? kGreen : blue;
        return inside(canvas, x, y) ? kGrey : kBars;
    });
}

struct CompositeCase {
    const char* what;
    const char* svg;  // nullptr: a plain rectangle of the colour
    Color color;
    Rgb expected;  // over an opaque blue backdrop
};

// The expected values follow from colour * alpha + backdrop * (1 - alpha), with alpha held between
// 0 and 1. White at 0.25 over blue gives 255 * 0.25 = 64 in red and green, while blue stays at
// 255.
const CompositeCase kComposites[] = {
    {"a 50% red SVG blends half over the backdrop", "half_red.svg", {1, 1, 1, 1}, {128, 0, 127}},
    {"a tint colours a white picture", "white.svg", {0, 1, 0, 1}, {0, 255, 0}},
    {"a tint's alpha fades a picture", "white.svg", {1, 1, 1, 0.25f}, {64, 64, 255}},
    {"an alpha above 1 draws as opaque", "white.svg", {1, 1, 1, 1.7f}, {255, 255, 255}},
    {"an alpha below 0 draws nothing", "white.svg", {1, 1, 1, -0.5f}, {0, 0, 255}},
    {"a plain rectangle blends by its alpha", nullptr, {1, 0, 0, 0.5f}, {128, 0, 127}},
    {"a plain rectangle with alpha below 0", nullptr, {1, 0, 0, -2}, {0, 0, 255}},
};

TEST(OffscreenRender, PicturesAndRectanglesCompositeWithStraightAlpha) {
    // A tenth of the canvas in both directions, so there are no bars. The 400-unit square covers
    // 40 pixels around (36, 64), and the point (2, 2) shows the untouched backdrop.
    auto renderer = OffscreenRenderer::create({72, 128}, {});
    ASSERT_TRUE(renderer.ok()) << renderer.error();
    Rect canvas = Rect::centred({0, 0}, {720, 1280});
    for (const CompositeCase& c : kComposites) {
        SCOPED_TRACE(c.what);
        // The draw item holds a pointer to this picture, so it has to live until the draw is over.
        Picture picture = c.svg ? test::file_picture(c.svg) : Picture{};
        std::vector<DrawItem> items = {
            {nullptr, nullptr, canvas, canvas, {0, 0, 1, 1}},
            {nullptr, c.svg ? &picture : nullptr, Rect::centred({0, 0}, {400, 400}), canvas,
             c.color},
        };
        (*renderer)->draw(items, {720, 1280});
        Rgb centre = pixel((*renderer)->surface(), 36, 64);
        EXPECT_TRUE(near(centre, c.expected)) << centre.r << "," << centre.g << "," << centre.b;
        EXPECT_EQ(pixel((*renderer)->surface(), 2, 2), (Rgb{0, 0, 255}));
    }
}

TEST(OffscreenRender, ABrokenPictureDrawsAsAPlaceholderWithOneWarning) {
    std::vector<std::string> warnings;
    auto renderer =
        OffscreenRenderer::create({72, 128}, [&](std::string_view w) { warnings.emplace_back(w); });
    ASSERT_TRUE(renderer.ok());
    Picture broken = test::file_picture("broken.svg");
    Rect canvas = Rect::centred({0, 0}, {720, 1280});
    // The change of size asks for the placeholder at new dimensions, and the return to 400 asks
    // for the first one again. The warning must still come once for the file, not once for each
    // size.
    for (float side : {400.0f, 500.0f, 400.0f}) {
        (*renderer)->draw({{nullptr, &broken, Rect::centred({0, 0}, {side, side}), canvas, {}}},
                          {720, 1280});
        // Inside the border, away from the label: the placeholder's fill.
        EXPECT_TRUE(near(pixel((*renderer)->surface(), 36 - 16, 64 - 16), {140, 56, 115}));
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("broken.svg"), std::string::npos) << warnings[0];
}

TEST(OffscreenRender, TheScreenshotterWritesWhatTheGameShowsAsAPng) {
    yashiki::test::TempDir dir;
    test::SceneGame session([](Scene& scene, Runtime&) { build_stage(scene); });
    ASSERT_FALSE(session.problem().has_value());
    // This is the wide output of the stage cases: x 5 is in the left bar, x 100 is on the backdrop
    // left of the window, and (400, 540) is the window's centre.
    auto screenshots = make_offscreen_screenshotter_at({800, 1280}, {});
    ASSERT_NE(screenshots, nullptr);
    auto file = dir.path() / "stage.png";
    ASSERT_FALSE(screenshots->save(session.game(), file).has_value());
    SurfacePtr png(IMG_Load(file.c_str()));
    ASSERT_NE(png, nullptr) << IMG_GetError();
    ASSERT_EQ(png->w, 800);
    ASSERT_EQ(png->h, 1280);
    EXPECT_EQ(pixel(*png, 5, 640), kBars);
    EXPECT_EQ(pixel(*png, 100, 500), kGrey);
    EXPECT_EQ(pixel(*png, 400, 540), kGreen);
}

TEST(OffscreenRender, AScreenshotIntoAMissingFolderIsAnError) {
    test::SceneGame session([](Scene& scene, Runtime&) { build_stage(scene); });
    auto screenshots = make_offscreen_screenshotter_at({72, 128}, {});
    ASSERT_NE(screenshots, nullptr);
    auto problem = screenshots->save(session.game(), "/nonexistent-folder/shot.png");
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find("/nonexistent-folder/shot.png"), std::string::npos) << *problem;
}

// What saving a screenshot says in a child process that may write at most
// `limit` bytes to a file, as on a disk that fills; "" when it succeeded.
std::string save_under_file_size_limit(Screenshotter& screenshots, const Game& game,
                                       const std::filesystem::path& file, rlim_t limit) {
    int pipe_ends[2];
    // The child has its own copy of memory, so its message has to come back through a pipe.
    if (pipe(pipe_ends) != 0) return "no pipe";
    // The size limit holds for a whole process and a lowered hard limit cannot normally be raised
    // again, so it is set in a child and the test process keeps its own.
    pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        // Past the limit a write fails with EFBIG instead of killing the process.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit bound{limit, limit};
        setrlimit(RLIMIT_FSIZE, &bound);
        // A successful save returns no problem, which becomes the empty string here.
        std::string said = screenshots.save(game, file).value_or("");
        ssize_t written = write(pipe_ends[1], said.data(), said.size());
        // Leaves at once, without running the exit handlers or flushing the stream buffers that
        // the child inherited from the test program.
        _exit(written == ssize_t(said.size()) ? 0 : 1);
    }
    // The parent must give up its own write end, or the loop below would wait forever for the end
    // of the pipe.
    close(pipe_ends[1]);
    std::string said;
    char buffer[256];
    // A read of 0 means that the child has closed its end. Draining the pipe before waiting keeps
    // the child from blocking on a full pipe while the parent waits for it.
    for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, std::size_t(n));
    close(pipe_ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child was killed";
    return said;
}

TEST(OffscreenRender, AScreenshotThatCannotBeWrittenWholeIsAnErrorAndLeavesTheOldFile) {
    yashiki::test::TempDir dir;
    test::SceneGame session([](Scene& scene, Runtime&) { build_stage(scene); });
    auto screenshots = make_offscreen_screenshotter_at({720, 1280}, {});
    ASSERT_NE(screenshots, nullptr);
    const auto file = dir.path() / "shot.png";
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the child starts.
    std::ofstream(file) << "the last good picture";

    std::string said = save_under_file_size_limit(*screenshots, session.game(), file, 1000);
    // The tail of the message is the system's text for EFBIG, the error of a write past the limit.
    EXPECT_EQ(said, file.string() + ": cannot be written: File too large");
    std::ifstream kept(file);
    std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "the last good picture");
    auto files = std::distance(std::filesystem::directory_iterator(dir.path()), {});
    EXPECT_EQ(files, 1) << "no temporary file is left beside it";

    // One mebibyte is enough for this picture. The limit of 1000 bytes ended with the first child,
    // so the same screenshotter can now replace the old file.
    EXPECT_EQ(save_under_file_size_limit(*screenshots, session.game(), file, 1 << 20), "");
    SurfacePtr png(IMG_Load(file.c_str()));
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(pixel(*png, 360, 540), kGreen);
}

TEST(OffscreenRender, AScreenshotOverAPipeOrAFolderIsRefusedAndLeavesThemBe) {
    yashiki::test::TempDir dir;
    test::SceneGame session([](Scene& scene, Runtime&) { build_stage(scene); });
    auto screenshots = make_offscreen_screenshotter_at({72, 128}, {});
    ASSERT_NE(screenshots, nullptr);
    // A pipe stands for any special file (/dev/full): renaming over it would replace it.
    const auto pipe = dir.path() / "pipe.png";
    // Opening a pipe for writing normally waits for a reader, and there is none here, so the save
    // has to refuse the target before such an open.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const auto folder = dir.path() / "folder.png";
    std::filesystem::create_directory(folder);
    for (const std::filesystem::path& target : {pipe, folder})
        EXPECT_EQ(screenshots->save(session.game(), target),
                  target.string() + ": cannot be written: not a regular file");
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    // An empty folder and a count of two entries show that no temporary file stayed inside the
    // folder or beside it.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

TEST(OffscreenRender, AnEmptySizeIsRefused) {
    EXPECT_FALSE(OffscreenRenderer::create({0, 1280}, {}).ok());
}

}  // namespace
}  // namespace yashiki::desktop
