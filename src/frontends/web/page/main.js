// Starts the game on the page: loads the module, hands it the page's sound,
// storage and browser, and runs one game frame per animation frame, painting
// only when what the frame shows changed.
import { listen } from './input.js';
import { Painter } from './painter.js';
import { Sound } from './sound.js';
import { storage } from './storage.js';

const canvas = document.getElementById('game');
const notice = document.getElementById('notice');

function pageHost(sound) {
  return {
    playOnce: (key, volume) => sound.playOnce(key, volume),
    startMusic: (id, key, volume, from) => sound.startMusic(id, key, volume, from),
    stopMusic: (id) => sound.stopMusic(id),
    seekMusic: (id, seconds) => sound.seekMusic(id, seconds),
    openAddress: (address) => window.open(address, '_blank', 'noopener'),
    readText: (key) => storage.read(key),
    writeText: (key, text) => storage.write(key, text),
    warn: (message) => console.warn(`yashiki: ${message}`),
  };
}

// The canvas's size in the screen's pixels. The exact size is taken only when
// it agrees with the pixel ratio: some emulators report CSS pixels there.
function screenPixels(entry) {
  const ratio = window.devicePixelRatio || 1;
  const width = entry.contentRect.width * ratio;
  const height = entry.contentRect.height * ratio;
  const exact = entry.devicePixelContentBoxSize?.[0];
  if (exact && Math.abs(exact.inlineSize - width) < 2 && Math.abs(exact.blockSize - height) < 2) {
    return [exact.inlineSize, exact.blockSize];
  }
  return [Math.round(width), Math.round(height)];
}

// Keeps the canvas's pixels one to one with the screen's.
function trackSize(onChange) {
  const observer = new ResizeObserver(([entry]) => {
    const [width, height] = screenPixels(entry);
    if (width === canvas.width && height === canvas.height) return;
    canvas.width = width;
    canvas.height = height;
    onChange();
  });
  try {
    observer.observe(canvas, { box: 'device-pixel-content-box' });
  } catch {
    observer.observe(canvas);
  }
}

class Loop {
  constructor(game) {
    this.game = game;
    this.painter = new Painter(canvas, (index) => game.picture(index), () => this.repaint());
    this.last = performance.now();
    this.stale = true;
    this.titleDrawn = false;
  }

  repaint() {
    this.stale = true;
  }

  run() {
    const next = () => {
      this.frame();
      requestAnimationFrame(next);
    };
    requestAnimationFrame(next);
  }

  frame() {
    const now = performance.now();
    this.game.tick((now - this.last) / 1000);
    this.last = now;
    this.paint();
  }

  paint() {
    if (canvas.width === 0 || canvas.height === 0) return;
    const changed = this.game.frame(canvas.width, canvas.height);
    if (!changed && !this.stale) return;
    this.stale = false;
    const items = this.game.items().slice();
    const complete = this.painter.paint(items, canvas.width / canvas.clientWidth);
    if (complete && !this.titleDrawn) this.firstTitleFrame();
  }

  firstTitleFrame() {
    this.titleDrawn = true;
    performance.mark('yashiki-title-drawn');
    notice.textContent = '';
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
  }
}

// Where a point of the canvas's pixels lies on the page, for the browser tests.
function clientPoint([x, y]) {
  const box = canvas.getBoundingClientRect();
  return [box.left + (x * box.width) / canvas.width, box.top + (y * box.height) / canvas.height];
}

async function boot() {
  const sound = new Sound();
  const module = await window.createYashiki();
  const game = new module.Game(pageHost(sound));
  const problem = game.start((navigator.languages || [navigator.language]).join(','));
  if (problem) {
    notice.textContent = `The game cannot start: ${problem}`;
    return;
  }
  const loop = new Loop(game);
  trackSize(() => loop.repaint());
  listen(canvas, game, sound, () => loop.frame());
  document.addEventListener('visibilitychange', () => sound.setHidden(document.hidden));
  // What the browser tests look at; they tap through real touches.
  window.yashiki = { game, sound, clientPoint };
  loop.run();
}

boot().catch((problem) => {
  notice.textContent = 'This browser cannot run the game.';
  console.error(problem);
});
