// What the player reads when saving changes: what happened to their progress
// and what they can do about it, in a sentence or two.
#include "platform/notices.h"

namespace yashiki {

namespace {

std::string why_not(SaveCause cause) {
    switch (cause) {
        case SaveCause::ReadOnly:
            return "the save folder cannot be written to. Make it writable to keep your progress.";
        case SaveCause::DiskFull:
            return "the disk is full. Free some space to keep your progress.";
        case SaveCause::Locked:
            return "another program is holding the save file. Close it to keep your progress.";
        case SaveCause::StorageFull:
            return "this browser has no room left to store it; saving resumes by itself when "
                   "there is.";
        case SaveCause::NoHome:
            return "there is no home folder to keep a save in. Start the game with --save FILE.";
        case SaveCause::None:
        case SaveCause::Unusable:
            break;
    }
    return "the save file cannot be used. The log says why.";
}

}  // namespace

Notice save_notice(const SaveStatus& status) {
    switch (status.event) {
        case SaveEvent::Failing:
            return {"Progress is not being saved: " + why_not(status.cause) +
                    " Play on: nothing is lost while the game stays open."};
        case SaveEvent::Resumed:
            return {"Progress is being saved again. Everything you did is safe.", NoticeTone::Good};
        case SaveEvent::NotKept:
            return {
                "Your saved game is loaded, but new progress will be lost when the game "
                "closes: " +
                why_not(status.cause) + " Then start the game again."};
        case SaveEvent::InUse:
            return {
                "This save is open in another Yashiki window. Progress made here will not be "
                "kept: play in the other window, or close it and start this one again."};
        case SaveEvent::KeptAside:
            return {
                "The saved game was damaged, so a new one has begun. The damaged file was "
                "kept beside it, untouched."};
        case SaveEvent::PartlyRead:
            return {
                "Part of the saved game could not be read and was left out. The rest of your "
                "progress is here."};
    }
    return {status.message};
}

}  // namespace yashiki
