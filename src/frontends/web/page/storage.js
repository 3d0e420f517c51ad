// Texts kept in the browser's local storage; the game's C++ decides what
// they hold. A failure is answered with its reason, never thrown.

export const storage = {
  read(key) {
    try {
      return window.localStorage.getItem(key);
    } catch {
      return null;
    }
  },
  write(key, text) {
    try {
      window.localStorage.setItem(key, text);
      return null;
    } catch (problem) {
      return String(problem && problem.message ? problem.message : problem);
    }
  },
};
