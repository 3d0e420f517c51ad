// Touches, clicks and keys, forwarded to the game. Positions go over in the
// canvas's own pixels; the game decides what a press and a release make.
// A release that completes a tap runs a frame at once, inside the touch, so
// what the tap does (a sound, a web address) counts as the player's doing.

export function listen(canvas, game, sound, runFrame) {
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
    game.press(event.pointerId, ...pixel(event));
  });
  canvas.addEventListener('pointerup', (event) => {
    event.preventDefault();
    sound.unlock();
    if (game.release(event.pointerId, ...pixel(event))) runFrame();
  });
  canvas.addEventListener('pointercancel', () => game.cancelPresses());
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  window.addEventListener('blur', () => game.cancelPresses());
  window.addEventListener('keydown', (event) => {
    if (event.repeat || !['Escape', 'Backspace', 'BrowserBack'].includes(event.key)) return;
    event.preventDefault();
    if (game.back()) runFrame();
  });
}
