// Touches, clicks and keys, forwarded to the game. Positions go over in the
// canvas's own pixels; the game decides what a press and a release make.
// A release that completes a tap runs a frame at once, inside the touch, so
// what the tap does (a sound, a web address) counts as the player's doing.
//
// Two fingers laid on the screen together and lifted where they were are no
// taps: they outline, for two seconds, every control a tap can reach (as Tab
// does on a keyboard), the cure for hunting a picture for the spot to tap.

// Follows the touches of one gesture. press() is true once the gesture has
// become a two-finger one (its presses must then be taken back), release()
// is true when its last finger lifts and it was a two-finger tap.
export class TwoFingerTap {
  constructor(slop) {
    this.slop = slop;
    this.fingers = new Map();
    this.twoFinger = false;
    this.wandered = false;
  }
  press(id, x, y) {
    this.fingers.set(id, [x, y]);
    if (this.fingers.size >= 2) this.twoFinger = true;
    return this.twoFinger;
  }
  release(id, x, y) {
    const start = this.fingers.get(id);
    if (!start) return false;
    this.fingers.delete(id);
    if (Math.hypot(x - start[0], y - start[1]) > this.slop) this.wandered = true;
    if (this.fingers.size > 0) return false;
    const tapped = this.twoFinger && !this.wandered;
    this.reset();
    return tapped;
  }
  // True while a two-finger gesture is under way: its touches are not the game's.
  active() {
    return this.twoFinger;
  }
  reset() {
    this.fingers.clear();
    this.twoFinger = false;
    this.wandered = false;
  }
}

// How far a finger may move, as a share of the canvas's width: 24 of its 720 units.
const SLOP = 24 / 720;

// currentGame() is the game the page plays now: a tab that takes the save
// over starts a new one.
export function listen(canvas, currentGame, sound, runFrame) {
  const pixel = (event) => {
    const box = canvas.getBoundingClientRect();
    return [
      ((event.clientX - box.left) * canvas.width) / box.width,
      ((event.clientY - box.top) * canvas.height) / box.height,
    ];
  };
  const gesture = new TwoFingerTap(SLOP * canvas.width);
  const reveal = () => {
    currentGame().revealControls();
    runFrame();
  };
  canvas.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    sound.unlock();
    const at = pixel(event);
    gesture.slop = SLOP * canvas.width;
    if (event.pointerType === 'touch' && gesture.press(event.pointerId, ...at)) {
      currentGame().cancelPresses();
      return;
    }
    currentGame().press(event.pointerId, ...at);
  });
  canvas.addEventListener('pointerup', (event) => {
    event.preventDefault();
    sound.unlock();
    const at = pixel(event);
    if (event.pointerType === 'touch' && gesture.active()) {
      if (gesture.release(event.pointerId, ...at)) reveal();
      return;
    }
    if (event.pointerType === 'touch') gesture.release(event.pointerId, ...at);
    if (currentGame().release(event.pointerId, ...at)) runFrame();
  });
  canvas.addEventListener('pointercancel', () => {
    gesture.reset();
    currentGame().cancelPresses();
  });
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  window.addEventListener('blur', () => {
    gesture.reset();
    currentGame().cancelPresses();
  });
  window.addEventListener('keydown', (event) => {
    if (event.repeat) return;
    if (event.key === 'Tab') {
      event.preventDefault();
      reveal();
      return;
    }
    if (!['Escape', 'Backspace', 'BrowserBack'].includes(event.key)) return;
    event.preventDefault();
    if (currentGame().back()) runFrame();
  });
}
