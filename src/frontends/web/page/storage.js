// Texts kept in the browser's local storage; the game's C++ decides what
// they hold. A failure is answered with its reason, never thrown. Only the
// tab that saves the game writes (writer.js); the others' writes are refused.

const ELSEWHERE = 'the game is being played in another tab, which saves it; this tab does not';

// Why a write failed, as the game reads it: {full: true} when the browser
// keeps no more for this site.
function reason(problem) {
  const message = String(problem?.message ?? problem);
  return problem?.name === 'QuotaExceededError' ? { full: true, message } : message;
}

// The storage of one game of this tab. retire() refuses its writes for good,
// once the tab has started a new game in its place. A write that finds
// another tab's claim stops this tab saving at once.
export function savedStorage(writer) {
  let retired = false;
  return {
    retire() {
      retired = true;
    },
    read(key) {
      try {
        return window.localStorage.getItem(key);
      } catch {
        return null;
      }
    },
    write(key, text) {
      if (retired) return ELSEWHERE;
      if (!writer.mayWrite()) {
        writer.stop();
        return ELSEWHERE;
      }
      try {
        window.localStorage.setItem(key, text);
        return null;
      } catch (problem) {
        return reason(problem);
      }
    },
  };
}

// What a tab that does not save shows behind its card: no save, and none kept.
export const unsavedStorage = {
  retire() {},
  read: () => null,
  write: () => ELSEWHERE,
};
