// Playing through the game as a player would, for tests that need progress
// to keep: a new game, continue, the house advert, the first item.
import assert from 'node:assert/strict';

import * as phone from './phone.mjs';

export const CLOSE = 'HouseInterstitial.Close';
export const PICKUP = /^ItemManager\.Push_Item(\d+)Get$/;

// New game and continue bring up the house interstitial over the game.
export async function closeAdvert(page, shot = null) {
  await page.waitForFunction((close) => window.yashiki.game.reachable().includes(close), CLOSE);
  if (shot) await phone.screenshot(page, shot);
  await phone.tapHandler(page, CLOSE);
  await phone.settle(page);
  assert.equal((await phone.reachable(page)).includes(CLOSE), false);
}

// How long the title's 5 s to the first view may take: a busy machine's slow
// frames stretch it (each counts at most 0.1 s of game time).
export const FIRST_VIEW_SECONDS = 20;

export async function newGame(page) {
  await page.waitForFunction(() => window.yashiki?.game.sceneName() === 'TitleScene');
  await phone.tapHandler(page, 'TitleManager.PushNewGame');
  await phone.waitForScene(page, 'GameScene', FIRST_VIEW_SECONDS);
  await closeAdvert(page);
}

// The title takes taps once it has faded in.
export async function continueGame(page) {
  await page.waitForFunction(() => window.yashiki?.game.reachable().includes('TitleManager.PushLoadGame'));
  await phone.settle(page, 1800);
  await phone.tapHandler(page, 'TitleManager.PushLoadGame');
  await phone.waitForScene(page, 'GameScene', FIRST_VIEW_SECONDS);
  await closeAdvert(page);
}

// Two locks of the front room, solved as a player does, and what each holds:
// the bamboo panel (lamps 1, 4 and 5, then the latch) and the safe behind
// the room (studs 2, 6, 7 and 8, then the handle).
const LOCKS = {
  bamboo: {
    view: 'TAKEPASSOPEN',
    taps: ['MoveManager.AWaisu', 'MoveManager.ATakepass', 'ButtonPassManager.APush_Tentou1_1',
      'ButtonPassManager.APush_Tentou1_4', 'ButtonPassManager.APush_Tentou1_5',
      'MoveManager.AButton_Pass_Open3'],
  },
  safe: {
    view: '3X3PASSOPEN',
    taps: ['MoveManager.PushButtonBack', 'MoveManager.AAA3x3', 'ButtonPassManager.APush_Tika2_2',
      'ButtonPassManager.APush_Tika2_6', 'ButtonPassManager.APush_Tika2_7', 'ButtonPassManager.APush_Tika2_8',
      'MoveManager.AButton_Pass_Open2'],
  },
};

// Opens a lock from the start view; the pickups it then shows.
export async function openLock(page, name) {
  for (const handler of LOCKS[name].taps) {
    await phone.tapHandler(page, handler);
    await phone.settle(page, 300);
  }
  assert.equal(await phone.field(page, 'MoveManager', 'wallNo'), LOCKS[name].view);
  return (await phone.reachable(page)).filter((h) => PICKUP.test(h));
}

// Opens a lock and picks up everything it holds; the items' numbers.
export async function pickUpBehind(page, name) {
  const items = [];
  for (const pickup of await openLock(page, name)) {
    await phone.tapHandler(page, pickup);
    await phone.settle(page, 500);
    const item = Number(PICKUP.exec(pickup)[1]);
    assert.equal(await phone.field(page, 'ItemManager', `haveItem${item}`), 1, `item ${item} picked up`);
    items.push(item);
  }
  assert.ok(items.length > 0, `the ${name} lock holds an item`);
  return items;
}

// The items of `items` that the game on the page does not hold.
export async function itemsLost(page, items) {
  const lost = [];
  for (const item of items) {
    if ((await phone.field(page, 'ItemManager', `haveItem${item}`)) !== 1) lost.push(item);
  }
  return lost;
}

// One line of the table of save faults CI shows.
export function reportLost(name, lost) {
  console.log(`save fault: ${name}: progress lost: ${lost.length}`);
}
