// The game on a phone, end to end in Debian's chromium: the title, a new
// game, the house advert, the game scene, a hotspot, a pickup, continue after
// a reload, the two-finger tap that shows what can be tapped, the home-screen
// manifest, and opening again offline.
// Each step leaves a screenshot under docs/screenshots/web/.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { site } from './support/site.mjs';
import { serve } from './support/server.mjs';
import * as phone from './support/phone.mjs';
import { CLOSE, FIRST_VIEW_SECONDS, PICKUP, closeAdvert, openLock } from './support/play.mjs';

const HOTSPOT = /^MoveManager\.A/;
const NOT_A_VIEW = /Menu|Hint/;

let server;
let browser;
let context;
let page;
let problems;
let picked = null;

before(async () => {
  server = await serve(site());
  browser = await phone.launch();
  context = await browser.newContext(phone.PHONE);
  ({ page, problems } = await phone.openGame(context, server.url));
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// The slot an item shows in: items k, k + 10 and k + 20 share slot k.
function slotOf(item) {
  return ((item - 1) % 10) + 1;
}

async function slotIcon(item) {
  const icon = await phone.field(page, 'ItemManager', `Item${slotOf(item)}_Icon`);
  return page.evaluate((name) => window.yashiki.game.shownPicture(name), icon);
}

test('the title appears', async () => {
  await page.waitForFunction(() => performance.getEntriesByName('yashiki-title-drawn').length > 0);
  assert.equal(await phone.sceneName(page), 'TitleScene');
  assert.ok((await phone.reachable(page)).includes('TitleManager.PushNewGame'));
  await phone.settle(page, 1800);
  await phone.screenshot(page, '1-title');
});

test('new game opens the game scene after five seconds', async () => {
  await phone.tapHandler(page, 'TitleManager.PushNewGame');
  await phone.settle(page, 4000);
  assert.equal(await phone.sceneName(page), 'TitleScene', 'still fading out');
  assert.equal((await phone.savedValues(page)).KEY_DATE2, 1);
  await phone.waitForScene(page, 'GameScene', 3);
  assert.equal(await phone.field(page, 'MoveManager', 'wallNo'), 'MAE');
});

test('the house advert over the game closes with its close control', async () => {
  await closeAdvert(page, '2-advert');
  await phone.settle(page, 1000);
  await phone.screenshot(page, '3-game');
});

test('the first touch lets sound start, and the music of the house plays', async () => {
  assert.equal(await page.evaluate(() => window.yashiki.sound.context.state), 'running');
  await page.waitForFunction(() => [...window.yashiki.sound.music.values()].some((t) => t.node));
  const keys = await page.evaluate(() => [...window.yashiki.sound.music.values()].map((t) => t.key));
  assert.ok(keys.every((key) => key.startsWith('sounds/')), keys.join());
});

// Tries the start view's hotspots in turn, stepping back out of each close-up,
// until one leads to a view with something to pick up.
test('a tap on a hotspot changes the view', async () => {
  const start = await phone.field(page, 'MoveManager', 'wallNo');
  const hotspots = (await phone.reachable(page)).filter((h) => HOTSPOT.test(h) && !NOT_A_VIEW.test(h));
  assert.ok(hotspots.length > 0, 'the start view has hotspots');
  let changed = 0;
  for (const hotspot of hotspots) {
    await phone.tapHandler(page, hotspot);
    await phone.settle(page);
    const view = await phone.field(page, 'MoveManager', 'wallNo');
    if (view === start) continue;
    if (changed++ === 0) await phone.screenshot(page, '4-view');
    picked = (await phone.reachable(page)).find((h) => PICKUP.test(h)) ?? null;
    if (picked) break;
    await phone.tapHandler(page, 'MoveManager.PushButtonBack');
    await phone.settle(page);
    assert.equal(await phone.field(page, 'MoveManager', 'wallNo'), start, `Back out of ${view}`);
  }
  assert.ok(changed > 0, `one of ${hotspots.join(', ')} changes the view`);
});

test('a pickup lands in a slot', async () => {
  if (!picked) picked = (await openLock(page, 'bamboo'))[0] ?? null;
  assert.ok(picked, 'the opened bamboo panel holds an item');
  const item = Number(PICKUP.exec(picked)[1]);
  const before = await slotIcon(item);
  await phone.tapHandler(page, picked);
  await phone.settle(page, 500);
  assert.equal(await phone.field(page, 'ItemManager', `haveItem${item}`), 1);
  assert.equal((await phone.savedValues(page))[`KEY_HAVEITEM${item}`], 1);
  const after = await slotIcon(item);
  assert.ok(after && after !== before, `slot ${slotOf(item)} shows item ${item}`);
  await phone.screenshot(page, '5-pickup');
});

// The packed frame's items (see frame_packer.h): six header numbers, thirteen an item.
function itemCount() {
  return page.evaluate(() => (window.yashiki.game.items().length - 6) / 13);
}

// Two fingers laid on Back and on the menu button together and lifted: no tap
// reaches either, and the controls a tap can reach are outlined for two seconds.
test('a two-finger tap outlines what can be tapped and taps nothing', async () => {
  const view = await phone.field(page, 'MoveManager', 'wallNo');
  const [back, menu] = await page.evaluate(() =>
    ['MoveManager.PushButtonBack', 'MoveManager.AAAAMenu_open'].map((h) =>
      window.yashiki.clientPoint(window.yashiki.game.tapPoint(h))),
  );
  const plain = await itemCount();
  const cdp = await context.newCDPSession(page);
  const points = [back, menu].map(([x, y], id) => ({ x, y, id }));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await phone.settle(page, 300);
  assert.ok((await itemCount()) > plain, 'the outlines are drawn');
  await phone.screenshot(page, 'what-can-be-tapped');
  assert.equal(await phone.field(page, 'MoveManager', 'wallNo'), view, 'Back was not tapped');
  assert.equal(await page.evaluate(() => window.yashiki.game.shownPicture('Menu_Go')), null);
  await phone.settle(page, 2200);
  assert.equal(await itemCount(), plain, 'and gone after two seconds');
});

test('after a reload, continue restores the game', async () => {
  await page.reload();
  await page.waitForFunction(() => window.yashiki?.game.sceneName() === 'TitleScene');
  assert.equal(await phone.field(page, 'TitleManager', 'Date2'), 1);
  await phone.settle(page, 1800);
  await phone.tapHandler(page, 'TitleManager.PushLoadGame');
  await phone.waitForScene(page, 'GameScene', FIRST_VIEW_SECONDS);
  await closeAdvert(page);
  await phone.settle(page, 1000);
  if (picked) {
    const item = Number(PICKUP.exec(picked)[1]);
    assert.equal(await phone.field(page, 'ItemManager', `haveItem${item}`), 1);
    assert.ok(await slotIcon(item), `slot ${slotOf(item)} still shows item ${item}`);
  }
  await phone.screenshot(page, '6-continued');
});

test('the page can be added to the home screen', async () => {
  const cdp = await context.newCDPSession(page);
  const manifest = await cdp.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, []);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  // The test's browser profile is a private one, which no browser installs from.
  const ids = installabilityErrors.map((e) => e.errorId).filter((id) => id !== 'in-incognito');
  assert.deepEqual(ids, []);
});

test('once opened, the game opens again without a network', async () => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  try {
    await page.reload();
    await page.waitForFunction(() => performance.getEntriesByName('yashiki-title-drawn').length > 0);
    const statuses = await page.evaluate(() =>
      Promise.all(['assets/sounds/bgm-house.ogg', 'manifest.webmanifest'].map((f) => fetch(f).then((r) => r.status))),
    );
    assert.deepEqual(statuses, [200, 200]);
  } finally {
    await context.setOffline(false);
  }
});

test('nothing went wrong on the page', () => {
  assert.deepEqual(problems, []);
});
