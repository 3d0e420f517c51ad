// The save in the browser under the faults a player meets: the game open in
// two tabs, the browser's storage full during play or from the start, a
// damaged save. Each case that keeps progress prints "save fault: <case>:
// progress lost: N" from what it observed, and leaves screenshots of what
// the player is shown under docs/screenshots/web/.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { site } from './support/site.mjs';
import { serve } from './support/server.mjs';
import * as phone from './support/phone.mjs';
import * as play from './support/play.mjs';

const SAVE = 'yashiki.save';
const DISMISS = 'NoticeDismisser.Dismiss';

let server;
let browser;

before(async () => {
  server = await serve(site());
  browser = await phone.launch();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// Counts this page's writes of the save, from now on.
function countSaveWrites(page) {
  return page.evaluate((key) => {
    window.saveWrites = 0;
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (name, value) {
      if (name === key) window.saveWrites += 1;
      return setItem.call(this, name, value);
    };
  }, SAVE);
}

function notice(page) {
  return page.evaluate(() => window.yashiki.game.notice());
}

function elsewhere(page) {
  return page.evaluate(() => window.yashiki.game.elsewhere());
}

// Tabs in the background get no animation frames: the player looks at one at a time.
async function playHere(page) {
  await page.bringToFront();
  await page.waitForFunction(() => window.yashiki.game.reachable().includes('TabGuard.PlayHere'));
  await phone.tapHandler(page, 'TabGuard.PlayHere');
  await page.waitForFunction(
    () => window.yashiki.game.elsewhere() === '' && window.yashiki.game.sceneName() === 'TitleScene',
  );
}

// Where the Web Locks API is missing, a claim in local storage decides which tab saves.
const TAB_CASES = [
  { name: 'two tabs', locks: true },
  { name: 'two tabs without Web Locks', locks: false },
];

async function playInTwoTabs(name, locks) {
  const context = await browser.newContext(phone.PHONE);
  if (!locks) await context.addInitScript(() => delete Navigator.prototype.locks);
  const first = await phone.openGame(context, server.url);
  await play.newGame(first.page);
  const picked = await play.pickUpBehind(first.page, 'bamboo');

  const second = await phone.openGame(context, server.url);
  assert.equal(await elsewhere(second.page), 'open-elsewhere');
  await countSaveWrites(second.page);
  await phone.settle(second.page, 1000);
  const reachable = await phone.reachable(second.page);
  assert.deepEqual(reachable, ['TabGuard.PlayHere'], 'the game behind the card takes no tap');
  if (locks) await phone.screenshot(second.page, 'tabs-1-open-elsewhere');
  assert.equal(await second.page.evaluate(() => window.saveWrites), 0, 'the waiting tab writes nothing');

  await countSaveWrites(first.page);
  await playHere(second.page);
  await first.page.waitForFunction(() => window.yashiki.game.elsewhere() === 'moved-elsewhere');
  await first.page.bringToFront();
  await phone.settle(first.page, 500);
  if (locks) await phone.screenshot(first.page, 'tabs-2-moved-elsewhere');
  await second.page.bringToFront();
  await play.continueGame(second.page);
  const missing = await play.itemsLost(second.page, picked);
  assert.deepEqual(missing, [], 'the new tab continues with the first tab\'s items');
  picked.push(...(await play.pickUpBehind(second.page, 'safe')));
  await phone.settle(first.page, 500);
  assert.equal(await first.page.evaluate(() => window.saveWrites), 0, 'the first tab stopped writing');

  // And back: the first tab takes over again and finds the second tab's progress too.
  await playHere(first.page);
  await second.page.waitForFunction(() => window.yashiki.game.elsewhere() === 'moved-elsewhere');
  await first.page.reload();
  await play.continueGame(first.page);
  const lost = await play.itemsLost(first.page, picked);
  assert.deepEqual(lost, []);
  assert.deepEqual([...first.problems, ...second.problems], []);
  assert.equal(await first.page.evaluate(() => 'locks' in navigator), locks);
  play.reportLost(name, lost);
  await context.close();
}

for (const { name, locks } of TAB_CASES) {
  test(`${name}: the second waits, plays here on request, and the first stops saving`, () =>
    playInTwoTabs(name, locks));
}

// Local storage that refuses every write as a full one does, until freed.
function fillStorage(page) {
  return page.evaluate(() => {
    const setItem = Storage.prototype.setItem;
    window.freeStorage = () => {
      Storage.prototype.setItem = setItem;
    };
    Storage.prototype.setItem = () => {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    };
  });
}

function countPersistRequests(context) {
  return context.addInitScript(() => {
    window.persistRequests = 0;
    const persist = navigator.storage.persist.bind(navigator.storage);
    navigator.storage.persist = () => {
      window.persistRequests += 1;
      return persist();
    };
  });
}

test('storage full during play: progress waits in memory and is saved whole when space returns', async () => {
  const context = await browser.newContext(phone.PHONE);
  await countPersistRequests(context);
  const { page, problems } = await phone.openGame(context, server.url);
  await play.newGame(page);
  await fillStorage(page);
  const picked = await play.pickUpBehind(page, 'bamboo');
  const whileFull = await phone.savedValues(page);
  const stored = picked.filter((item) => whileFull[`KEY_HAVEITEM${item}`] === 1);
  assert.deepEqual(stored, [], 'nothing reached the full storage');
  assert.match(await notice(page), /not being saved: this browser has no room left/);
  await phone.screenshot(page, 'storage-1-full');

  await page.evaluate(() => window.freeStorage());
  await page.waitForFunction(
    ([key, items]) => {
      const { values } = JSON.parse(localStorage.getItem(key));
      return items.every((item) => values[`KEY_HAVEITEM${item}`] === 1);
    },
    [SAVE, picked],
  );
  await phone.settle(page, 300);
  assert.match(await notice(page), /saved again/);
  await phone.screenshot(page, 'storage-2-resumed');
  const warnings = problems.splice(0);
  assert.ok(warnings.some((m) => m.includes('exceeded')), warnings.join('\n'));
  await phone.tapHandler(page, DISMISS);
  await phone.settle(page);
  assert.equal(await notice(page), '', 'the notice closes when tapped');

  await page.reload();
  await play.continueGame(page);
  const lost = await play.itemsLost(page, picked);
  assert.deepEqual(lost, []);
  assert.equal(await page.evaluate(() => window.persistRequests), 1, 'persistent storage asked for once');
  assert.deepEqual(problems, []);
  play.reportLost('storage quota', lost);
  await context.close();
});

// Older Safari's private windows store nothing and lack Web Locks: the tab
// cannot even write its claim, yet it is the one that plays.
test('a browser that stores nothing: the game plays and says that it is not saved', async () => {
  const context = await browser.newContext(phone.PHONE);
  await context.addInitScript(() => {
    delete Navigator.prototype.locks;
    Storage.prototype.setItem = () => {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    };
  });
  const { page, problems } = await phone.openGame(context, server.url);
  await page.waitForFunction(() => window.yashiki.game.sceneName() === 'TitleScene');
  assert.equal(await elsewhere(page), '');
  await phone.settle(page, 1800);
  await phone.tapHandler(page, 'TitleManager.PushNewGame');
  await phone.waitForScene(page, 'GameScene', play.FIRST_VIEW_SECONDS);
  assert.match(await notice(page), /not being saved: this browser has no room left/);
  await phone.tapHandler(page, DISMISS);
  await play.closeAdvert(page);
  assert.equal(await elsewhere(page), '', 'a claim it could not write is not another tab\'s');
  assert.ok(problems.length > 0 && problems.every((m) => m.includes('exceeded')), problems.join('\n'));
  await context.close();
});

test('a damaged save is kept aside and a new game saves beside it', async () => {
  const damaged = '{"version":1,"values":{"KEY_DATE2":"one"}}';
  const context = await browser.newContext(phone.PHONE);
  await context.addInitScript(([key, text]) => {
    if (!sessionStorage.getItem('damaged')) {
      sessionStorage.setItem('damaged', 'yes');
      localStorage.setItem(key, text);
    }
  }, [SAVE, damaged]);
  const { page, problems } = await phone.openGame(context, server.url);
  await page.waitForFunction(() => window.yashiki.game.sceneName() === 'TitleScene');
  await phone.settle(page, 1800);
  assert.match(await notice(page), /damaged, so a new one has begun/);
  await phone.screenshot(page, 'damaged-1-kept-aside');
  const aside = await page.evaluate(
    (key) => Object.keys(localStorage).filter((k) => k.startsWith(`${key}.damaged.`)),
    SAVE,
  );
  assert.equal(aside.length, 1);
  const kept = await page.evaluate((key) => localStorage.getItem(key), aside[0]);
  assert.ok(problems.splice(0).some((m) => m.includes('damaged')));
  await phone.tapHandler(page, DISMISS);
  await play.newGame(page);
  const picked = await play.pickUpBehind(page, 'bamboo');
  await page.reload();
  await play.continueGame(page);
  const lost = await play.itemsLost(page, picked);
  if (kept !== damaged) lost.push('the damaged save');
  assert.deepEqual(lost, []);
  assert.deepEqual(problems, []);
  play.reportLost('damaged save', lost);
  await context.close();
});
