// A phone in Debian's chromium, driven through playwright-core: a portrait
// screen of 390 × 844 points at three pixels a point, with touch. Taps go
// through real touch events; the game is asked only where to tap and what
// it now shows.
import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const SCREENSHOTS = join(dirname(fileURLToPath(import.meta.url)), '../../../docs/screenshots/web');

export const PHONE = {
  viewport: { width: 390, height: 844 },
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
};

// The chromium on PATH; never a browser of playwright's own.
function chromiumPath() {
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

export function launch() {
  return chromium.launch({ executablePath: chromiumPath() });
}

export async function openGame(context, url) {
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error' || message.text().startsWith('yashiki:')) problems.push(message.text());
  });
  await page.goto(url);
  await page.waitForFunction(() => window.yashiki !== undefined);
  return { page, problems };
}

export function sceneName(page) {
  return page.evaluate(() => window.yashiki.game.sceneName());
}

export async function waitForScene(page, name, seconds) {
  await page.waitForFunction((wanted) => window.yashiki?.game.sceneName() === wanted, name, {
    timeout: seconds * 1000,
  });
}

// A field of a component as the game holds it (parsed from JSON), or null.
export async function field(page, component, name) {
  const json = await page.evaluate(([c, n]) => window.yashiki.game.field(c, n), [component, name]);
  return json === null ? null : JSON.parse(json);
}

export function reachable(page) {
  return page.evaluate(() => window.yashiki.game.reachable());
}

// The save as the browser keeps it.
export async function savedValues(page) {
  const text = await page.evaluate(() => localStorage.getItem('yashiki.save'));
  return text === null ? {} : JSON.parse(text).values;
}

// Touches the screen where a tap reaches a control bound to "Type.Handler".
export async function tapHandler(page, handler) {
  const point = await page.evaluate((reference) => {
    const at = window.yashiki.game.tapPoint(reference);
    return at && window.yashiki.clientPoint(at);
  }, handler);
  if (!point) throw new Error(`no control bound to ${handler} can be tapped now`);
  await page.touchscreen.tap(point[0], point[1]);
}

// Lets the game run some frames, so what a tap started shows.
export function settle(page, milliseconds = 250) {
  return page.waitForTimeout(milliseconds);
}

export async function screenshot(page, name) {
  mkdirSync(SCREENSHOTS, { recursive: true });
  await page.screenshot({ path: join(SCREENSHOTS, `${name}.png`) });
}
