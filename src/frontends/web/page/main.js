// Starts the game on the page: loads the module, hands it the page's sound,
// storage and browser, and runs one game frame per animation frame, painting
// only when what the frame shows changed. Only one tab saves (writer.js); a
// tab that does not shows the game's card saying so, and playing here starts
// a new game on the save the other tab left.
import { listen } from './input.js';
import { Painter } from './painter.js';
import { Sound } from './sound.js';
import { savedStorage, unsavedStorage } from './storage.js';
import { SaveWriter } from './writer.js';

const canvas = document.getElementById('game');
const notice = document.getElementById('notice');

function pageHost(sound, storage) {
  return {
    playOnce: (key, volume) => sound.playOnce(key, volume),
    startMusic: (id, key, volume, from) => sound.startMusic(id, key, volume, from),
    stopMusic: (id) => sound.stopMusic(id),
    seekMusic: (id, seconds) => sound.seekMusic(id, seconds),
    setLevels: (music, sounds) => sound.setLevels(music, sounds),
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
  constructor() {
    this.game = null;
    this.painter = new Painter(canvas, (index) => this.game.picture(index), () => this.repaint());
    this.last = performance.now();
    this.stale = true;
    this.titleDrawn = false;
  }

  // Plays this game from the next frame on.
  play(game) {
    this.game = game;
    this.repaint();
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
    this.game?.tick((now - this.last) / 1000);
    this.last = now;
    this.paint();
  }

  paint() {
    if (!this.game || canvas.width === 0 || canvas.height === 0) return;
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

// The games of this page: a new one whenever this tab starts to save, so it
// always starts from the save as the last saving tab left it.
class Tab {
  constructor(module, sound, loop) {
    this.module = module;
    this.sound = sound;
    this.loop = loop;
    this.writer = new SaveWriter(() => this.moved());
    this.game = null;
    this.storage = null;
    this.askedToPersist = false;
  }

  // Starts the first game; what is wrong with the game's files, or null.
  async open() {
    const saves = await this.writer.start();
    const problem = this.begin(saves);
    if (!problem && !saves) this.game.showElsewhere(false);
    return problem;
  }

  begin(saves) {
    this.sound.stopAll();
    this.storage?.retire();
    this.game?.delete();
    this.storage = saves ? savedStorage(this.writer) : unsavedStorage;
    this.game = new this.module.Game(pageHost(this.sound, this.storage));
    const problem = this.game.start((navigator.languages || [navigator.language]).join(','));
    if (problem) return problem;
    this.loop.play(this.game);
    if (saves) this.persist();
    return null;
  }

  // After a tap: the player may have chosen to play here.
  async tapped() {
    if (!this.game.playHereChosen() || this.takingOver) return;
    this.takingOver = true;
    try {
      await this.writer.takeOver();
      const problem = this.begin(true);
      if (problem) cannotStart(problem);
    } finally {
      this.takingOver = false;
    }
  }

  moved() {
    this.sound.stopAll();
    this.game.showElsewhere(true);
    this.loop.repaint();
  }

  // Asks once that the browser keep the save when it clears storage to make room.
  persist() {
    if (this.askedToPersist || !navigator.storage?.persist) return;
    this.askedToPersist = true;
    navigator.storage.persisted().then((kept) => kept || navigator.storage.persist());
  }
}

function cannotStart(problem) {
  notice.textContent = `The game cannot start: ${problem}`;
}

async function boot() {
  const sound = new Sound();
  const module = await window.createYashiki();
  const loop = new Loop();
  const tab = new Tab(module, sound, loop);
  const problem = await tab.open();
  if (problem) return cannotStart(problem);
  trackSize(() => loop.repaint());
  listen(canvas, () => tab.game, sound, () => {
    loop.frame();
    tab.tapped();
  });
  document.addEventListener('visibilitychange', () => sound.setHidden(document.hidden));
  // What the browser tests look at; they tap through real touches.
  window.yashiki = {
    get game() {
      return tab.game;
    },
    sound,
    clientPoint,
  };
  loop.run();
}

boot().catch((problem) => {
  notice.textContent = 'This browser cannot run the game.';
  console.error(problem);
});
