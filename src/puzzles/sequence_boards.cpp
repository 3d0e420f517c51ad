// The keypad boards and the button boards: presses step the puzzle code by
// each control's rule, and a marker or pressed picture shows for a moment.
#include "puzzles/board_ops.h"
#include "puzzles/board_tables.h"

namespace yashiki {

void ButtonPassManager::press_key(KeypadId id, int key) {
    const boards::Keypad& pad = boards::row_of(boards::kKeypads, id);
    const auto k = static_cast<std::size_t>(key);
    // An open lock silences the keypad, but its code still steps.
    if (!guarded(pad.guard)) {
        boards::set_shown(boards::object_at(this->*pad.markers, k), true);
        invoke(pad.release, boards::kReleaseSeconds);
        play(this->*pad.sound);
    }
    buttonNo = pad.rules[k].apply(buttonNo);
}

// The first release hides the markers of every press made before it.
void ButtonPassManager::release_keys(KeypadId id) {
    const boards::Keypad& pad = boards::row_of(boards::kKeypads, id);
    for (std::size_t k = 0; k < pad.key_count; ++k)
        boards::set_shown(boards::object_at(this->*pad.markers, k), false);
}

// A board whose image is away from its rest picture refuses the press
// entirely, so presses within the release time are lost.
void ButtonPassManager::press_button(ButtonBoardId id, int button) {
    const boards::ButtonBoard& board = boards::row_of(boards::kButtonBoards, id);
    SceneObject* image = this->*board.image;
    const PictureList& pictures = this->*board.pictures;
    const auto pressed = static_cast<std::size_t>(button) + 1;
    if (pictures.size() <= pressed || !boards::shows(image, pictures.front())) return;
    boards::show_picture(image, pictures[pressed]);
    play(this->*board.sound);
    invoke(board.release, boards::kReleaseSeconds);
    buttonNo = board.rules[static_cast<std::size_t>(button)].apply(buttonNo);
}

void ButtonPassManager::release_button(ButtonBoardId id) {
    const boards::ButtonBoard& board = boards::row_of(boards::kButtonBoards, id);
    const PictureList& pictures = this->*board.pictures;
    if (!pictures.empty()) boards::show_picture(this->*board.image, pictures.front());
}

}  // namespace yashiki
