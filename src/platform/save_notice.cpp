// What the player reads when saving changes: what happened to their progress
// and what they can do about it, in a sentence or two.
#include "platform/notices.h"

namespace yashiki {

namespace {

// Why progress does not reach the disk.
std::string reason(SaveCause cause) {
    // Each answer starts in lower case and ends with a full stop, because save_notice puts it
    // after a colon and follows it with another sentence. None and Unusable name nothing the
    // player could act on, so they share the general answer at the end.
    switch (cause) {
        case SaveCause::ReadOnly:
            return "the save file or its folder cannot be written to.";
        case SaveCause::DiskFull:
            return "the disk is full.";
        case SaveCause::Locked:
            return "another program is holding the save file.";
        case SaveCause::StorageFull:
            return "this browser has no room left to store it.";
        case SaveCause::NoHome:
            return "there is no home folder to keep a save in.";
        case SaveCause::None:
        case SaveCause::Unusable:
            break;
    }
    return "the save file cannot be used.";
}

// What to do while the game keeps retrying.
std::string while_retrying(SaveCause cause) {
    // These also follow a colon, so they start in lower case. NoHome, None and Unusable take the
    // default, which promises only another try.
    switch (cause) {
        case SaveCause::DiskFull:
            return "free some space and saving catches up.";
        case SaveCause::Locked:
            return "saving catches up once that program lets go.";
        case SaveCause::ReadOnly:
            return "make it writable and saving catches up.";
        case SaveCause::StorageFull:
            return "saving catches up once the browser has room again.";
        default:
            return "saving is tried again and again.";
    }
}

// What to do when this run cannot save at all.
std::string for_next_time(SaveCause cause) {
    // Unlike the two helpers above, these stand as sentences of their own after the reason's full
    // stop, so they start with a capital.
    switch (cause) {
        case SaveCause::ReadOnly:
            return "Make it writable, then start the game again.";
        case SaveCause::DiskFull:
            return "Free some space, then start the game again.";
        case SaveCause::Locked:
            return "Close that program, then start the game again.";
        case SaveCause::NoHome:
            return "Start the game with --save FILE to keep it.";
        case SaveCause::StorageFull:
            return "Play in a window that is not private, or make room in this browser, then open "
                   "the game again.";
        case SaveCause::None:
        case SaveCause::Unusable:
            break;
    }
    return "The game's log says why.";
}

}  // namespace

// Only Failing and NotKept look at the cause; the other cases have fixed words. Failing with
// DiskFull reads "Progress is not being saved: the disk is full. Nothing is lost while the game
// stays open: free some space and saving catches up." The joining spaces are added here, so the
// helpers' texts must not bring their own.
Notice save_notice(const SaveStatus& status) {
    switch (status.event) {
        case SaveEvent::Failing:
            return {"Progress is not being saved: " + reason(status.cause) +
                    " Nothing is lost while the game stays open: " + while_retrying(status.cause)};
        case SaveEvent::Resumed:
            // The one case that sets a tone: the others leave it out and get Trouble, the default
            // in Notice.
            return {"Progress is being saved again. Everything you did is safe.", NoticeTone::Good};
        case SaveEvent::NotKept:
            return {"Progress will not be kept when the game closes: " + reason(status.cause) +
                    " " + for_next_time(status.cause)};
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
    // Reached by an event that has no case above; the status's own message is then shown as it
    // stands, with the Trouble tone.
    return {status.message};
}

}  // namespace yashiki
