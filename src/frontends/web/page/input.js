// Touches, clicks and keys, forwarded to the game. Positions go over in the
// canvas's own pixels; the game decides what a press and a release make.
// A release that completes a tap runs a frame at once, inside the touch, so
// what the tap does (a sound, a web address) counts as the player's doing.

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
  canvas.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    sound.unlock();
    currentGame().press(event.pointerId, ...pixel(event));
  });
  canvas.addEventListener('pointerup', (event) => {
    event.preventDefault();
    sound.unlock();
    if (currentGame().release(event.pointerId, ...pixel(event))) runFrame();
  });
  canvas.addEventListener('pointercancel', () => currentGame().cancelPresses());
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  window.addEventListener('blur', () => currentGame().cancelPresses());
  window.addEventListener('keydown', (event) => {
    if (event.repeat || !['Escape', 'Backspace', 'BrowserBack'].includes(event.key)) return;
    event.preventDefault();
    if (currentGame().back()) runFrame();
  });
}
