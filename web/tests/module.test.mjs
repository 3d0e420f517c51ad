// The game's WebAssembly module under node, with a recording stand-in for the
// page: the packed frames, taps from presses, the save in local storage
// (damaged, full, kept aside), web addresses and Back. No browser needed.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { site } from './support/site.mjs';

// Emscripten 3.1.6 takes node's fetch for a browser's, and that cannot read files.
delete globalThis.fetch;
const createYashiki = createRequire(import.meta.url)(join(site(), 'yashiki.js'));
const yashiki = await createYashiki({ locateFile: (name) => join(site(), name) });

const WIDTH = 1170;
const HEIGHT = 2532;
const HEADER = 6;
const STRIDE = 13;
const SAVE = 'yashiki.save';
const CLOSE = 'HouseInterstitial.Close';
const SETTINGS = join(dirname(fileURLToPath(import.meta.url)), '../../assets/settings.json');

// Keeps texts as local storage would and records every call the game makes.
class RecordingPage {
  constructor(texts = {}) {
    this.texts = new Map(Object.entries(texts));
    this.calls = [];
    this.refuseWrites = null;
  }
  record(...call) {
    this.calls.push(call);
  }
  playOnce(key, volume) { this.record('playOnce', key, volume); }
  startMusic(id, key, volume, from) { this.record('startMusic', id, key, volume, from); }
  stopMusic(id) { this.record('stopMusic', id); }
  seekMusic(id, seconds) { this.record('seekMusic', id, seconds); }
  setLevels(music, sounds) { this.record('setLevels', music, sounds); }
  openAddress(address) { this.record('openAddress', address); }
  warn(message) { this.record('warn', message); }
  readText(key) {
    return this.texts.get(key) ?? null;
  }
  writeText(key, text) {
    if (this.refuseWrites) return this.refuseWrites;
    this.texts.set(key, text);
    return null;
  }
  called(name) {
    return this.calls.filter(([n]) => n === name).map(([, ...args]) => args);
  }
  saved() {
    return JSON.parse(this.texts.get(SAVE)).values;
  }
}

function startGame(page) {
  const game = new yashiki.Game(page);
  assert.equal(game.start('en-US'), '');
  game.frame(WIDTH, HEIGHT);
  return game;
}

function run(game, seconds) {
  for (let t = 0; t < seconds; t += 1 / 60) game.tick(1 / 60);
}

function touch(game, [x, y], [toX, toY] = [x, y]) {
  game.press(7, x, y);
  return game.release(7, toX, toY);
}

function tap(game, handler) {
  const point = game.tapPoint(handler);
  assert.ok(point, `${handler} can be tapped`);
  assert.equal(touch(game, point), true);
  game.tick(1 / 60);
}

// New game and continue bring up the house interstitial, which holds every
// tap until its close control is tapped.
function closeAdvert(game) {
  for (let t = 0; t < 2 && !game.reachable().includes(CLOSE); t += 1 / 60) game.tick(1 / 60);
  tap(game, CLOSE);
}

function items(game) {
  const packed = Array.from(game.items());
  const list = [];
  for (let i = HEADER; i < packed.length; i += STRIDE) list.push(packed.slice(i, i + STRIDE));
  return { header: packed.slice(0, HEADER), list };
}

test('the title is packed into a phone screen, letterboxed, and repacked only on change', () => {
  const game = new yashiki.Game(new RecordingPage());
  assert.equal(game.start('en-US'), '');
  assert.equal(game.frame(WIDTH, HEIGHT), true);
  const { header, list } = items(game);
  // 720 × 1280 scaled by 1170 / 720 is 1170 × 2080, centred in 2532.
  assert.deepEqual(header, [WIDTH, HEIGHT, 0, 226, 1170, 2080]);
  assert.ok(list.length > 0);
  for (const [, x, y, w, h, cx, cy, cw, ch, ...rgba] of list) {
    assert.ok(w > 0 && h > 0 && cw > 0 && ch > 0);
    assert.ok(cx >= 0 && cy >= 226 && cx + cw <= 1170 && cy + ch <= 226 + 2080);
    assert.ok(x < cx + cw && cx < x + w && y < cy + ch && cy < y + h, 'the item shows in its clip');
    assert.ok(rgba.every((v) => v >= 0 && v <= 1));
  }
  const keys = list.filter(([p]) => p >= 0).map(([p]) => game.picture(p).key);
  assert.ok(keys.includes('pictures/title/new-game.svg'));
  assert.equal(game.picture(10000), null);
  assert.equal(game.frame(WIDTH, HEIGHT), false);
  game.tick(1 / 60);
  assert.equal(game.frame(WIDTH, HEIGHT), true, 'the fade-in moved');
  run(game, 2);
  game.frame(WIDTH, HEIGHT);
  assert.equal(game.frame(WIDTH + 10, HEIGHT), true, 'a new screen size');
});

test("the browser's first language the game has picks the pictures; the keys stay the same", () => {
  const fileOf = (languages) => {
    const game = new yashiki.Game(new RecordingPage());
    assert.equal(game.start(languages), '');
    game.frame(WIDTH, HEIGHT);
    const { list } = items(game);
    const shown = list.filter(([p]) => p >= 0).map(([p]) => game.picture(p));
    return Object.fromEntries(shown.map(({ key, file }) => [key, file]));
  };
  const english = fileOf('en-GB,ja');
  const japanese = fileOf('fr-FR,ja-JP');
  assert.equal(english['pictures/title/new-game.svg'], 'lang/en/pictures/title/new-game.svg');
  assert.equal(japanese['pictures/title/new-game.svg'], 'lang/ja/pictures/title/new-game.svg');
  assert.equal(fileOf('de')['pictures/title/new-game.svg'], 'lang/en/pictures/title/new-game.svg');
  assert.deepEqual(Object.keys(japanese).sort(), Object.keys(english).sort());
  assert.equal(japanese['pictures/title/title.svg'], 'pictures/title/title.svg');
});

test('a press released where it began is a tap; a drag or a touch on the bars is not', () => {
  const page = new RecordingPage();
  const game = startGame(page);
  const point = game.tapPoint('TitleManager.PushNewGame');
  assert.equal(touch(game, point, [point[0] + 100, point[1]]), false);
  assert.equal(touch(game, [5, 5]), false);
  game.tick(1 / 60);
  assert.equal(page.texts.has(SAVE), false);
  assert.equal(touch(game, point, [point[0] + 10, point[1]]), true);
  game.tick(1 / 60);
  assert.deepEqual(page.saved(), { KEY_DATE2: 1 });
  assert.deepEqual(page.called('playOnce'), [['sounds/game-start.ogg', 1]]);
});

test('the save outlives the game and continue resumes it with its music', () => {
  const page = new RecordingPage();
  tap(startGame(page), 'TitleManager.PushNewGame');
  const game = startGame(page);
  assert.equal(game.field('TitleManager', 'Date2'), '1');
  tap(game, 'TitleManager.PushLoadGame');
  run(game, 5.1);
  assert.equal(game.sceneName(), 'GameScene');
  closeAdvert(game);
  assert.equal(page.saved().KEY_HAVEITEM1, 0);
  const music = page.called('startMusic');
  assert.ok(music.length > 0 && music.every(([, key]) => key.startsWith('sounds/')));
});

test('a damaged save is kept aside under a new key and a new one begins', () => {
  for (const damaged of ['not a save', '{"version":2,"values":{}}', '{"version":1,"values":{"A":0.5}}']) {
    const page = new RecordingPage({ [SAVE]: damaged });
    const game = startGame(page);
    const aside = [...page.texts.keys()].filter((key) => key.startsWith(`${SAVE}.damaged.`));
    assert.equal(aside.length, 1, damaged);
    assert.equal(page.texts.get(aside[0]), damaged);
    assert.match(page.called('warn')[0][0], /damaged/);
    assert.match(game.notice(), /damaged, so a new one has begun/);
    assert.equal(game.field('TitleManager', 'Date2'), '0');
    tap(game, 'TitleManager.PushNewGame');
    assert.deepEqual(page.saved(), { KEY_DATE2: 1 });
  }
});

test('a damaged save that cannot be kept aside is never written over', () => {
  const page = new RecordingPage({ [SAVE]: 'not a save' });
  page.refuseWrites = 'the storage is full';
  const game = startGame(page);
  page.refuseWrites = null;
  tap(game, 'TitleManager.PushNewGame');
  assert.equal(page.texts.get(SAVE), 'not a save');
  assert.match(page.called('warn')[0][0], /will not be saved/);
});

test('a full storage is told on screen, and saving catches up whole once there is room', () => {
  const page = new RecordingPage();
  const game = startGame(page);
  page.refuseWrites = { full: true, message: 'QuotaExceededError' };
  tap(game, 'TitleManager.PushNewGame');
  run(game, 5.1);
  assert.equal(game.sceneName(), 'GameScene');
  assert.match(game.notice(), /not being saved: this browser has no room left/);
  assert.ok(page.called('warn').some(([m]) => m.includes('QuotaExceededError')));
  assert.equal(page.texts.has(SAVE), false);
  page.refuseWrites = null;
  run(game, 3);
  assert.match(game.notice(), /saved again/);
  assert.equal(page.saved().KEY_DATE2, 1, 'the change made while full');
});

test('a tab that does not save is frozen under its card until Play here is tapped', () => {
  const page = new RecordingPage();
  const game = startGame(page);
  const privacy = game.tapPoint('TitleManager.AAPush_Puraibasi');
  game.showElsewhere(false);
  assert.equal(game.elsewhere(), 'open-elsewhere');
  assert.deepEqual(game.reachable(), ['TabGuard.PlayHere']);
  assert.equal(game.tapPoint('TitleManager.AAPush_Puraibasi'), null);
  const card = items(game).list.length;
  assert.equal(game.frame(WIDTH, HEIGHT), true, 'the card is drawn');
  assert.ok(items(game).list.length > card);
  run(game, 1);
  assert.equal(game.frame(WIDTH, HEIGHT), false, 'the fade-in behind the card stands still');
  assert.equal(touch(game, privacy), true);
  run(game, 1);
  assert.deepEqual(page.called('openAddress'), [], 'the tap did not reach the title');
  assert.equal(game.back(), false);
  assert.equal(game.playHereChosen(), false);
  assert.equal(touch(game, game.tapPoint('TabGuard.PlayHere')), true);
  assert.equal(game.playHereChosen(), true);
  game.showElsewhere(true);
  assert.equal(game.elsewhere(), 'moved-elsewhere');
});

test('the privacy link opens the address of the settings', () => {
  const settings = JSON.parse(readFileSync(SETTINGS, 'utf8'));
  const page = new RecordingPage();
  tap(startGame(page), 'TitleManager.AAPush_Puraibasi');
  assert.deepEqual(page.called('openAddress'), [[settings.privacy_policy_url]]);
});

test('Back taps the Back control of the game scene, and nothing on the title', () => {
  const page = new RecordingPage();
  const game = startGame(page);
  assert.equal(game.back(), false);
  tap(game, 'TitleManager.PushNewGame');
  run(game, 5.1);
  closeAdvert(game);
  const start = game.field('MoveManager', 'wallNo');
  assert.equal(game.back(), true);
  game.tick(1 / 60);
  assert.notEqual(game.field('MoveManager', 'wallNo'), start);
});

test("the menu's volume buttons reach the page's sound", () => {
  const page = new RecordingPage();
  const game = startGame(page);
  tap(game, 'TitleManager.PushNewGame');
  run(game, 5.1);
  closeAdvert(game);
  tap(game, 'MoveManager.AAAAMenu_open');
  tap(game, 'SoundSettings.MusicSofter');
  tap(game, 'SoundSettings.SoundSofter');
  tap(game, 'SoundSettings.SoundSofter');
  const [music, sounds] = page.called('setLevels').at(-1);
  assert.ok(music < 1 && sounds < music, `levels ${music}, ${sounds}`);
});

test('revealing the controls adds their outlines to the frame for two seconds', () => {
  const game = startGame(new RecordingPage());
  tap(game, 'TitleManager.PushNewGame');
  run(game, 5.1);
  closeAdvert(game);
  game.frame(WIDTH, HEIGHT);
  const plain = items(game).list.length;
  game.revealControls();
  game.tick(1 / 60);
  assert.equal(game.frame(WIDTH, HEIGHT), true);
  const outlined = items(game).list;
  assert.ok(outlined.length > plain, 'outlines are drawn');
  assert.ok(outlined.slice(plain).every(([picture]) => picture < 0), 'as plain rectangles');
  run(game, 2);
  game.frame(WIDTH, HEIGHT);
  assert.equal(items(game).list.length, plain);
});
