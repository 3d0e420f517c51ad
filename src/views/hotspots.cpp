// The hotspots: the table's rows applied to a tap, the steps of the hotspots
// that do more than change the view, and the book close-up's page controls.
#include <optional>

#include "views/hotspot_table.h"
#include "views/object_ops.h"

namespace yashiki {

namespace {

constexpr double kKeyStepDelay = 1;

// The page the book shows: the first entry of the list that is its picture.
std::optional<std::size_t> book_page(const SceneObject* book, const PictureList& pages) {
    if (book == nullptr || !book->image()) return std::nullopt;
    for (std::size_t k = 0; k < pages.size(); ++k)
        if (pages[k] == book->image()->picture) return k;
    return std::nullopt;
}

}  // namespace

void MoveManager::run_hotspot(std::size_t first_row) {
    const HotspotRow* row = choose_hotspot_row(hotspot_rows_from(first_row), *this, items());
    if (row == nullptr) {
        Display();
        return;
    }
    run_step(row->step);
    if (row->view != kStay) wallNo = row->view;
    play_field(row->sound);
    lay_out(row->layout);
}

void MoveManager::lay_out(Layout layout) {
    if (layout == Layout::AtOnce) Display();
    if (layout == Layout::Delayed) invoke("Display", kLayoutDelay);
}

void MoveManager::run_step(HotspotStep step) {
    switch (step) {
        case HotspotStep::None:
            return;
        case HotspotStep::DoorStep:
            AAApushButton_Door();
            return;
        case HotspotStep::Fade:
            AAAFADE_0();
            return;
        case HotspotStep::Attic:
            climb_to_attic();
            return;
        case HotspotStep::BlossomStart:
            start_blossom_event();
            return;
        case HotspotStep::KeyStart:
            start_key_step();
            return;
    }
}

// The fade's midpoint turns "GENKAN" into "YANEURA" while Back2_In is 1.
void MoveManager::climb_to_attic() {
    Back2_In = 1;
    AAAFADE_0();
}

void MoveManager::start_key_step() {
    NoBack_In = 1;
    invoke("Kagiopen", kKeyStepDelay);
}

void MoveManager::Kagiopen() {
    wallNo = "GENKAN";
    Display();
    NoBack_In = 0;
}

void MoveManager::AAPush_Book1_1() {
    if (auto k = book_page(Book1_Go, Book1_Sp))
        show_entry(Book1_Go, Book1_Sp, (*k + 1) % Book1_Sp.size());
    play(book_Oto);
}

void MoveManager::AAPush_Book1_2() {
    if (auto k = book_page(Book1_Go, Book1_Sp)) {
        std::size_t pages = Book1_Sp.size();
        show_entry(Book1_Go, Book1_Sp, (*k + pages - 1) % pages);
    }
    play(book_Oto);
}

}  // namespace yashiki
